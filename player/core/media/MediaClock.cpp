/*
 * Adds the wall time since the last change, scaled by speed, to a stored base.
 */
#include "player/core/media/MediaClock.h"

double MediaClock::Position() const {
    if (!m_running || !m_since.isValid()) {
        return m_base;
    }
    return m_base + static_cast<double>(m_since.elapsed()) / 1000.0 * m_speed;
}

void MediaClock::SetPosition(double seconds) {
    m_base = seconds;
    m_since.start();
}

void MediaClock::SetRunning(bool running) {
    Fold();
    m_running = running;
}

void MediaClock::SetSpeed(double speed) {
    Fold();
    m_speed = speed;
}

// Banks time at the old setting before a change: base 10 plus 4 seconds at speed 1.5 becomes 16.
void MediaClock::Fold() {
    m_base = Position();
    m_since.start();
}
