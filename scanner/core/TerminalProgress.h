#pragma once

#include "scanner/core/ScanObserver.h"

#include <chrono>
#include <cstdint>
#include <ostream>

// A progress bar on a terminal: redrawn a few times a second, and silent when the stream is not
// a terminal (`enabled` false), so redirected output stays clean. Problems with single files
// are printed on their own lines above the bar.
class TerminalProgress : public ScanObserver {
public:
    TerminalProgress(std::ostream& stream, bool enabled);
    ~TerminalProgress() override;
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void DirectoryEntered(std::string_view path) override;
    void FilesCounted(std::uint64_t total) override;
    void FileReached(std::string_view name) override;
    // Moves to a fresh line when the bar stands on the current one.
    void ClearLine();

private:
    [[nodiscard]] bool Due();
    void Draw();

    std::ostream& m_stream;
    bool m_enabled;
    bool m_drawn = false;
    std::uint64_t m_directories = 0;
    std::uint64_t m_total = 0;
    std::uint64_t m_done = 0;
    std::chrono::steady_clock::time_point m_last{};
};
