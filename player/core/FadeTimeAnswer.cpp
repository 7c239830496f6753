/*
 * Marks off the number at the start of the answer by hand, converts just that stretch, then
 * applies the sign, clamps and rounds. Text after the number is ignored, so "250 ms" gives 250.
 */
#include "player/core/FadeTimeAnswer.h"

#include "player/core/RoundHalfEven.h"

#include <charconv>
#include <limits>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::int32_t FadeTimeFromAnswer(std::string_view answer) {
    std::size_t pos = 0;
    while (pos < answer.size() && (answer[pos] == ' ' || answer[pos] == '\t')) {
        ++pos;
    }
    bool negative = false;
    if (pos < answer.size() && (answer[pos] == '-' || answer[pos] == '+')) {
        negative = answer[pos] == '-';
        ++pos;
    }
    // The sign stays outside the stretch, since from_chars accepts no leading plus.
    const std::size_t begin = pos;
    while (pos < answer.size() && IsDigit(answer[pos])) {
        ++pos;
    }
    if (pos < answer.size() && answer[pos] == '.') {
        ++pos;
        while (pos < answer.size() && IsDigit(answer[pos])) {
            ++pos;
        }
    }
    double magnitude = 0;
    const std::string_view number = answer.substr(begin, pos - begin);
    // No digit was found: "-" leaves an empty stretch, "-." a lone point.
    if (number.empty() || number == ".") {
        return 0;
    }
    // from_chars reads the C locale's decimal point whatever the user's locale is.
    std::from_chars(number.data(), number.data() + number.size(), magnitude,
                    std::chars_format::fixed);
    const double value = negative ? -magnitude : magnitude;
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // Clamped before the cast, because converting a double outside the 32-bit range is undefined.
    if (value >= static_cast<double>(kMax)) {
        return kMax;
    }
    if (value <= static_cast<double>(kMin)) {
        return kMin;
    }
    // 2.5 gives 2 and 3.5 gives 4; rounding a value just below the maximum can reach it but not
    // pass it.
    return static_cast<std::int32_t>(RoundHalfEven(value));
}
