/*
 * Draws a progress line that rewrites itself in place. The counting calls update the totals and
 * ask Due whether enough time has passed to draw; FilesCounted switches Draw from plain counts to
 * a bar. m_shown remembers that a line was ever drawn, m_onLine that one stands there now, and
 * together they let Clear, Redraw and Finish do nothing where there is nothing to erase or
 * restore.
 */
#include "common/TerminalProgress.h"

#include "common/CommandLineText.h"

namespace common {
namespace {

constexpr int kBarWidth = 40;
constexpr auto kRedraw = std::chrono::milliseconds(100);
// Back to the line's start and erase it: the next text stands where the bar stood.
constexpr std::string_view kEraseLine = "\r\x1b[K";

std::string Counted(std::uint64_t n, std::string_view one, std::string_view many) {
    return std::to_string(n) + ' ' + std::string(n == 1 ? one : many);
}

} // namespace

TerminalProgress::TerminalProgress(std::ostream& stream, bool enabled, std::string label)
    : m_stream(stream)
    , m_enabled(enabled)
    , m_label(std::move(label)) {}

TerminalProgress::~TerminalProgress() {
    Finish();
}

void TerminalProgress::Finish() {
    if (m_finished) {
        return;
    }
    m_finished = true;
    if (m_shown) {
        // FileReached draws only now and then, so the last line seen may lag; the closing one
        // shows the full total.
        if (m_counted) {
            m_done = m_total;
        }
        Draw();
        m_stream << '\n' << std::flush;
        m_onLine = false;
    }
}

// A true answer also restarts the interval, so the caller is expected to draw.
bool TerminalProgress::Due() {
    if (!m_enabled || m_finished) {
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - m_last < kRedraw) {
        return false;
    }
    m_last = now;
    return true;
}

void TerminalProgress::DirectoryEntered() {
    ++m_directories;
    if (Due()) {
        Draw();
    }
}

void TerminalProgress::FilesCounted(std::uint64_t total) {
    m_total = total;
    m_counted = true;
    // Forgets the last draw, so that the bar replaces the counts without waiting out the interval.
    m_last = {};
    if (Due()) {
        Draw();
    }
}

void TerminalProgress::FileReached() {
    ++m_done;
    // The clock is read only every few hundred files: a run can pass a million files a second.
    if ((m_done & 255U) == 0 && Due()) {
        Draw();
    }
}

// `lines` should end with a newline: Draw starts by erasing the current line and would wipe an
// unfinished one.
void TerminalProgress::PrintAbove(std::string_view lines) {
    Clear();
    m_stream << lines;
    Redraw();
}

void TerminalProgress::Clear() {
    if (m_onLine) {
        m_stream << kEraseLine;
        m_onLine = false;
    }
}

void TerminalProgress::Redraw() {
    if (m_shown && !m_finished) {
        Draw();
    }
}

void TerminalProgress::Draw() {
    m_shown = true;
    m_onLine = true;
    if (!m_counted) {
        // No bar until the total is known.
        m_stream << kEraseLine << m_label << ": "
                 << Counted(m_directories, Tr("directory"), Tr("directories")) << ", "
                 << Counted(m_done, Tr("file"), Tr("files")) << std::flush;
        return;
    }
    // An empty run shows a full bar and avoids dividing by zero. For 30 of 120 files, 30 * 40 /
    // 120 gives 10 signs and 30 dots.
    const int filled = m_total == 0 ? kBarWidth : static_cast<int>(m_done * kBarWidth / m_total);
    const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                            std::string(static_cast<std::size_t>(kBarWidth - filled), '.');
    m_stream << kEraseLine << '[' << bar << "] " << m_done << '/' << m_total << Tr(" files")
             << std::flush;
}

} // namespace common
