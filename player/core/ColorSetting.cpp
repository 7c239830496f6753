/*
 * Writes a colour as decimal text and reads it back digit by digit up to the first other
 * character, so " 255abc" gives 255.
 */
#include "player/core/ColorSetting.h"

namespace {

constexpr qint64 kLargestColor = 0x00FFFFFF;

} // namespace

QString FormatColorSetting(quint32 bgr) {
    return QLatin1Char(' ') + QString::number(bgr);
}

quint32 ParseColorSetting(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    // isDigit also accepts digits of other scripts, for which subtracting u'0' gives no digit
    // value; the bound of 128 leaves 0 to 9.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        // Tested after each digit, so `value` cannot overflow however long the text is.
        if (value > kLargestColor) {
            return 0; // too large for a colour value: no setting
        }
    }
    if (negative) {
        return 0;
    }
    return static_cast<quint32>(value);
}
