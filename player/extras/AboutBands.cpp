#include "player/extras/AboutBands.h"

#include <algorithm>
#include <map>

namespace AboutBands {

namespace {

// The points covered an odd number of times by `spans`, clipped to [0, limit).
std::vector<Span> XorClipped(const std::vector<Span>& spans, int limit) {
    std::map<int, int> edges;
    for (const Span& s : spans) {
        if (s.begin < s.end) {
            ++edges[s.begin];
            ++edges[s.end];
        }
    }
    std::vector<int> odd;
    for (const auto& [point, count] : edges) {
        if (count % 2 != 0) {
            odd.push_back(point);
        }
    }
    std::vector<Span> result;
    for (std::size_t i = 0; i + 1 < odd.size(); i += 2) {
        const int begin = std::max(odd[i], 0);
        const int end = std::min(odd[i + 1], limit);
        if (begin < end) {
            result.push_back({begin, end});
        }
    }
    return result;
}

} // namespace

Frame AfterSteps(qint64 steps) {
    // A whole cycle inverts every line twice and so restores the picture.
    const auto s = static_cast<int>(std::max<qint64>(steps, 0) % kStepsPerCycle);
    const int forward = std::min(s, kSweep);  // steps a = 1 .. forward done
    const int back = std::max(0, s - kSweep); // steps a = kSweep .. kSweep - back + 1 done
    const int backFirst = kSweep - back + 1;

    // Step a inverts column a and column a - kBand; on even a, row a/2 and row a/2 - kBand.
    std::vector<Span> columns = {{1, forward + 1},
                                 {1 - kBand, forward + 1 - kBand},
                                 {backFirst, kSweep + 1},
                                 {backFirst - kBand, kSweep + 1 - kBand}};
    const int rowsForward = forward / 2;           // rows 1 .. rowsForward
    const int rowsBackFirst = (backFirst + 1) / 2; // first even a of the backward steps, halved
    std::vector<Span> rows = {{1, rowsForward + 1},
                              {1 - kBand, rowsForward + 1 - kBand},
                              {rowsBackFirst, kSweep / 2 + 1},
                              {rowsBackFirst - kBand, kSweep / 2 + 1 - kBand}};
    return {XorClipped(columns, kWidth), XorClipped(rows, kHeight)};
}

} // namespace AboutBands
