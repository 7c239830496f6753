#pragma once

#include <QString>

#include <cstdint>

// What the main window shows of a run: its caption, its progress bar, its cursor.
class ScanDisplay {
public:
    virtual ~ScanDisplay() = default;

    virtual void ShowCaption(const QString& text) = 0;
    // Back to the program's title.
    virtual void RestoreCaption() = 0;
    virtual void SetProgressMaximum(std::uint64_t total) = 0;
    virtual void StepProgress() = 0;
    virtual void ResetProgress() = 0;
    // The wait cursor, and the window refusing input, while a run works.
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
};
