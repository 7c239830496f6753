#pragma once

#include <QProgressBar>

// A progress bar that moves by a set step, as the renamer's runs drive it.
class StepProgressBar : public QProgressBar {
    Q_OBJECT

public:
    using QProgressBar::QProgressBar;

    void SetStep(int step) { m_step = step; }
    [[nodiscard]] int Step() const { return m_step; }
    // Stops at the maximum: a run may handle one file more than it counted.
    void StepIt() { setValue(std::min(value() + m_step, maximum())); }

private:
    int m_step = 10;
};
