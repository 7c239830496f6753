#pragma once

#include <cstdint>

class QProgressBar;

// The progress bar of a run. It keeps the whole count: a range beyond what the bar can hold
// is scaled, never cut.
class ScanProgress {
public:
    void Attach(QProgressBar* bar);
    void Reset();
    void SetMaximum(std::uint64_t total);
    void Step();

    [[nodiscard]] std::uint64_t Maximum() const { return m_maximum; }
    [[nodiscard]] std::uint64_t Position() const { return m_position; }

private:
    void Show();

    QProgressBar* m_bar = nullptr;
    std::uint64_t m_maximum = 0;
    std::uint64_t m_position = 0;
    int m_scaledMaximum = 1;
};
