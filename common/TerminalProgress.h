#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace common {

// A progress line on a terminal: "LABEL: 3 directories, 120 files" while the total is unknown,
// a bar once it is. Redrawn a few times a second, and silent when the stream is not a terminal
// (`enabled` false), so redirected output stays clean. Lines printed through PrintAbove take
// the bar's place and the bar is drawn again below them.
class TerminalProgress {
public:
    TerminalProgress(std::ostream& stream, bool enabled, std::string label);
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    [[nodiscard]] bool Enabled() const { return m_enabled; }

    void DirectoryEntered();
    // The whole count is known: from now on a bar.
    void FilesCounted(std::uint64_t total);
    void FileReached();

    // Whole lines for the same stream, above the bar.
    void PrintAbove(std::string_view lines);
    // Takes the bar off its line, for output to the same terminal through another stream;
    // Redraw puts it back.
    void Clear();
    void Redraw();
    // The last state on its own line; nothing more is drawn. Also on destruction.
    void Finish();

private:
    [[nodiscard]] bool Due();
    void Draw();

    std::ostream& m_stream;
    bool m_enabled;
    std::string m_label;
    bool m_shown = false;  // drawn at least once: the end draws the final state
    bool m_onLine = false; // the bar stands on the current line
    bool m_finished = false;
    std::uint64_t m_directories = 0;
    std::uint64_t m_total = 0;
    bool m_counted = false; // m_total is known
    std::uint64_t m_done = 0;
    std::chrono::steady_clock::time_point m_last{};
};

} // namespace common
