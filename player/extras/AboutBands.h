#pragma once

#include <QtGlobal>

#include <vector>

// The About window's band animation: a vertical band 25 pixels wide sweeps from the left
// edge to beyond the right edge and back, one pixel per step, while a horizontal band sweeps
// down and back at half that speed. Each step inverts one column at each end of the vertical
// band and, on even steps, one row at each end of the horizontal band; the bands are what
// stays inverted.
namespace AboutBands {

inline constexpr int kWidth = 520;
inline constexpr int kHeight = 252;
inline constexpr int kSweep = 570;
inline constexpr int kBand = 25;
inline constexpr int kStepsPerCycle = 2 * kSweep;

// Pixels [begin, end) of one axis.
struct Span {
    int begin = 0;
    int end = 0;
    friend bool operator==(const Span&, const Span&) = default;
};

struct Frame {
    std::vector<Span> columns; // inverted columns, inside 0..kWidth
    std::vector<Span> rows;    // inverted rows, inside 0..kHeight
    friend bool operator==(const Frame&, const Frame&) = default;
};

// The inverted columns and rows once `steps` steps have run since the window showed.
[[nodiscard]] Frame AfterSteps(qint64 steps);

} // namespace AboutBands
