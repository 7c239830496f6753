/*
 * Captions are kept in call order, while the other calls leave only counters or the last maximum,
 * so a test checks the totals of a run afterwards and not how the calls interleaved.
 */
#pragma once

#include "scanner/window/ScanDisplay.h"

#include <QStringList>

// Records what a run shows.
class RecordingDisplay : public ScanDisplay {
public:
    QStringList captions;
    std::uint64_t maximum = 0;
    std::uint64_t steps = 0;
    int restored = 0;
    int resets = 0;
    int busy = 0; // BeginBusy minus EndBusy

    void ShowCaption(const QString& text) override { captions << text; }
    void RestoreCaption() override { ++restored; }
    void SetProgressMaximum(std::uint64_t total) override { maximum = total; }
    void StepProgress() override { ++steps; }
    void ResetProgress() override { ++resets; }
    void BeginBusy() override { ++busy; }
    void EndBusy() override { --busy; }
};
