#pragma once

#include "scanner/ScanObserver.h"

#include <chrono>
#include <cstdint>
#include <cstdio>

// A progress bar on a terminal: redrawn a few times a second, and silent when the stream is not
// a terminal, so redirected output stays clean.
class TerminalProgress : public ScanObserver {
public:
    explicit TerminalProgress(std::FILE* stream);
    ~TerminalProgress() override;
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void DirectoryEntered(std::string_view path) override;
    void FilesCounted(std::uint64_t total) override;
    void FileReached(std::string_view name) override;

private:
    [[nodiscard]] bool Due();
    void Draw();

    std::FILE* m_stream;
    bool m_enabled;
    bool m_drawn = false;
    std::uint64_t m_directories = 0;
    std::uint64_t m_total = 0;
    std::uint64_t m_done = 0;
    std::chrono::steady_clock::time_point m_last{};
};
