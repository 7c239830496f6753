#include "scanner/window/ScanProgress.h"

#include <QProgressBar>

#include <algorithm>
#include <limits>

namespace {

constexpr std::uint64_t kBarLimit = std::numeric_limits<int>::max();

} // namespace

void ScanProgress::Attach(QProgressBar* bar) {
    m_bar = bar;
}

void ScanProgress::Reset() {
    m_position = 0;
    Show();
}

void ScanProgress::SetMaximum(std::uint64_t total) {
    m_maximum = total;
    m_position = 0;
    // A range of 0 to 0 would make the bar spin as if busy; an empty run shows an empty bar.
    m_scaledMaximum = static_cast<int>(std::clamp<std::uint64_t>(total, 1, kBarLimit));
    if (m_bar != nullptr) {
        m_bar->setRange(0, m_scaledMaximum);
    }
    Show();
}

void ScanProgress::Step() {
    if (m_position < m_maximum) {
        ++m_position;
    }
    Show();
}

void ScanProgress::Show() {
    if (m_bar == nullptr) {
        return;
    }
    const auto value = m_maximum <= kBarLimit
                           ? m_position
                           : static_cast<std::uint64_t>(static_cast<double>(m_position) /
                                                        static_cast<double>(m_maximum) *
                                                        static_cast<double>(m_scaledMaximum));
    // setValue repaints at once whenever the bar's look changes: a run lets no events through.
    m_bar->setValue(static_cast<int>(value));
}
