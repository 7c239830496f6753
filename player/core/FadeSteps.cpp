/*
 * Works out a fade's due times and bar values by arithmetic alone; Sequence chains them by feeding
 * each value into the next step.
 */
#include "player/core/FadeSteps.h"

namespace FadeSteps {

std::int64_t DueMs(int step, std::int32_t fadeTime) {
    if (fadeTime <= 0) {
        return 0;
    }
    // Widened to 64 bits because 80 times a large `fadeTime` does not fit in 32.
    const std::int64_t exact = std::int64_t{step} * fadeTime;
    // Adding 79 rounds up: step 1 of 1000 ms gives 1079 / 80 = 13.
    return (exact + kStepCount - 1) / kStepCount;
}

std::optional<int> NextValue(Direction direction, int value) {
    if (direction == Direction::In) {
        // Fading in from -4000, step 79 gives -50; step 80 would reach 0 and so ends the fade.
        if (value + kStepSize >= kLoudest) {
            return std::nullopt;
        }
        return value + kStepSize;
    }
    if (value - kStepSize <= kQuietest) {
        return std::nullopt;
    }
    return value - kStepSize;
}

std::vector<Step> Sequence(Direction direction, int start, std::int32_t fadeTime) {
    std::vector<Step> steps;
    int value = start;
    for (int step = 1; step <= kStepCount; ++step) {
        const std::optional<int> next = NextValue(direction, value);
        steps.push_back({DueMs(step, fadeTime), next});
        if (!next) {
            break;
        }
        value = *next;
    }
    return steps;
}

} // namespace FadeSteps
