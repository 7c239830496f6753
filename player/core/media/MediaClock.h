#pragma once

#include <QElapsedTimer>

// Media time as the wall clock carries it on: running or held, at a speed, moved by seeks.
// What an engine waits by when its output does not say how far it has played.
class MediaClock {
public:
    // Seconds of media time.
    [[nodiscard]] double Position() const;
    void SetPosition(double seconds);
    void SetRunning(bool running);
    void SetSpeed(double speed);

private:
    void Fold();

    double m_base = 0;
    bool m_running = false;
    double m_speed = 1.0;
    QElapsedTimer m_since;
};
