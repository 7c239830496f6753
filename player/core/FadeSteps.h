#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The steps of a fade of the volume bar. A fade makes 80 timed steps of 50 volume units; step k
// is due k * fadeTime / 80 milliseconds after the fade began (a real division, so 1000 ms gives
// steps of 12.5 ms). Due times count from the start rather than from the previous step, so the
// lateness of one step never adds up over the fade.
namespace FadeSteps {

inline constexpr int kStepCount = 80;
inline constexpr int kStepSize = 50;
// The volume bar's range: 0 is full volume, -4000 the quietest level the player uses.
inline constexpr int kLoudest = 0;
inline constexpr int kQuietest = -4000;

enum class Direction { In, Out };

// Milliseconds from the fade's start until step `step` (1 to 80) is due: the first whole
// millisecond that is not before step * fadeTime / 80. A time of 0 or less makes every step due
// at once.
[[nodiscard]] std::int64_t DueMs(int step, std::int32_t fadeTime);

// The bar's value after a step that finds it at `value`, or nothing when the step would reach or
// pass the end of the bar's range: then the fade ends without moving the bar.
[[nodiscard]] std::optional<int> NextValue(Direction direction, int value);

struct Step {
    std::int64_t dueMs = 0;
    std::optional<int> value; // nothing: the fade ends at this step

    friend bool operator==(const Step&, const Step&) = default;
};

// The whole fade from `start` when nobody moves the bar meanwhile: every step up to and
// including the one that ends it.
[[nodiscard]] std::vector<Step> Sequence(Direction direction, int start, std::int32_t fadeTime);

} // namespace FadeSteps
