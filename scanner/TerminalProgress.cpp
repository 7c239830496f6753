/*
 * Shows progress on a terminal and stays silent when the stream is not one. During the walk it
 * prints a count of directories; once FilesCounted supplies the total, Draw puts a bar in its
 * place. Due limits these updates to one per kRedraw, and m_drawn tells the destructor whether
 * there is a line to complete and end.
 */
#include "scanner/TerminalProgress.h"

#include <string>
#include <unistd.h>

namespace {

constexpr int kBarWidth = 40;
constexpr auto kRedraw = std::chrono::milliseconds(100);

} // namespace

TerminalProgress::TerminalProgress(std::FILE* stream)
    : m_stream(stream)
    , m_enabled(::isatty(::fileno(stream)) == 1) {}

TerminalProgress::~TerminalProgress() {
    if (m_drawn) {
        m_done = m_total;
        Draw();
        std::fputc('\n', m_stream);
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
        std::fprintf(m_stream, "\rWalking: %llu directories",
                     static_cast<unsigned long long>(m_directories));
        std::fflush(m_stream);
        m_drawn = true;
    }
}

void TerminalProgress::FilesCounted(std::uint64_t total) {
    m_total = total;
    // Back to the clock's epoch, so that Due does not hold the first bar back because a directory
    // count was just printed.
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
    // A total of zero draws a full bar and avoids the division. Multiplying first keeps the
    // fraction: 300 of 1200 files give 300 * 40 / 1200 = 10 marks. m_done must not exceed a
    // nonzero m_total, or the count of dots turns negative.
    const int filled = m_total == 0 ? kBarWidth : static_cast<int>(m_done * kBarWidth / m_total);
    const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                            std::string(static_cast<std::size_t>(kBarWidth - filled), '.');
    std::fprintf(m_stream, "\r[%s] %llu/%llu files   ", bar.c_str(),
                 static_cast<unsigned long long>(m_done), static_cast<unsigned long long>(m_total));
    std::fflush(m_stream);
    m_drawn = true;
}
