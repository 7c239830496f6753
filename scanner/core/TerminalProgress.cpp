/*
 * Rewrites one terminal line in place, first with a directory count, then with a bar of files
 * done. Events update the counters at once but draw only when Due agrees, which takes an enabled
 * stream and 100 ms since the last redraw. m_drawn records that the line is occupied, so ClearLine
 * and the destructor end it only then.
 */
#include "scanner/core/TerminalProgress.h"

#include <string>

namespace {

constexpr int kBarWidth = 40;
constexpr auto kRedraw = std::chrono::milliseconds(100);

} // namespace

TerminalProgress::TerminalProgress(std::ostream& stream, bool enabled)
    : m_stream(stream)
    , m_enabled(enabled) {}

TerminalProgress::~TerminalProgress() {
    if (m_drawn) {
        m_done = m_total;
        Draw();
        m_stream << '\n' << std::flush;
    }
}

void TerminalProgress::ClearLine() {
    if (m_drawn) {
        m_stream << '\n';
        m_drawn = false;
    }
}

bool TerminalProgress::Due() {
    if (!m_enabled) {
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - m_last < kRedraw) {
        return false;
    }
    m_last = now;
    return true;
}

void TerminalProgress::DirectoryEntered(std::string_view) {
    ++m_directories;
    if (Due()) {
        m_stream << "\rWalking: " << m_directories << " directories" << std::flush;
        m_drawn = true;
    }
}

void TerminalProgress::FilesCounted(std::uint64_t total) {
    m_total = total;
    // Forgets the last redraw, so the bar need not wait out an interval begun by the walking line.
    m_last = {};
    if (Due()) {
        Draw();
    }
}

void TerminalProgress::FileReached(std::string_view) {
    ++m_done;
    // The clock is read only every few hundred files: a run can pass a million files a second.
    if ((m_done & 255U) == 0 && Due()) {
        Draw();
    }
}

void TerminalProgress::Draw() {
    // Multiplying first keeps the fraction: 256 of 1000 files fill 10 places. A zero total fills
    // the bar instead of dividing by zero.
    const int filled = m_total == 0 ? kBarWidth : static_cast<int>(m_done * kBarWidth / m_total);
    const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                            std::string(static_cast<std::size_t>(kBarWidth - filled), '.');
    m_stream << "\r[" << bar << "] " << m_done << '/' << m_total << " files   " << std::flush;
    m_drawn = true;
}
