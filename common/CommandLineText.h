#pragma once

#include <string>
#include <string_view>

namespace common {

// The command lines' texts, and the texts of common/ that the windows show, in the user's
// language: GNU gettext's catalogue share/locale/<language>/LC_MESSAGES/velmora-cli.mo, one for
// the whole suite (common/translations).
inline constexpr const char* kCommandLineTextDomain = "velmora-cli";

// `text` as the catalogue translates it, else `text` itself. xgettext collects every literal
// given to it, so wrap the literal where it is written.
[[nodiscard]] const char* Tr(const char* text);
// For a constant that holds a marked text (see TrNoop); the result is a copy.
[[nodiscard]] std::string Tr(std::string_view text);

// Marks a literal for the catalogue where it cannot be translated yet (a constant); the place
// that shows it passes it to Tr.
constexpr const char* TrNoop(const char* text) {
    return text;
}

// Once at start-up of a command line: messages in the language of LC_MESSAGES, from the
// catalogue beside the running program (the build tree) or in the installed locale directory.
// LC_CTYPE follows the user's too, or glibc's own reasons (strerror) lose their accents; the
// programs use no character classes and name both sides of every iconv conversion, so nothing
// else changes with it. Numbers and sorting stay in the C locale.
void StartCommandLineTexts();

} // namespace common
