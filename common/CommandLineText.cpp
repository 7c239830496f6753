#include "common/CommandLineText.h"

#include "common/SiblingProgram.h"

#include <clocale>
#include <filesystem>
#include <libintl.h>

namespace common {

const char* Tr(const char* text) {
    return ::dgettext(kCommandLineTextDomain, text);
}

std::string Tr(std::string_view text) {
    const std::string key(text);
    // gettext answers with `key` itself when nothing is translated.
    return std::string(::dgettext(kCommandLineTextDomain, key.c_str()));
}

void StartCommandLineTexts() {
    if (std::setlocale(LC_MESSAGES, "") == nullptr) {
        return; // a locale the system lacks: English, as written
    }
    std::setlocale(LC_CTYPE, "");
    // The build tree mirrors the installed tree here, so one relative path serves both.
    const std::filesystem::path directory = RunningProgramDirectory();
    if (!directory.empty()) {
        const std::filesystem::path locales =
            (directory / SUITE_LOCALE_DIRECTORY).lexically_normal();
        ::bindtextdomain(kCommandLineTextDomain, locales.c_str());
    }
    // The texts are written as UTF-8, like the tags' text the programs print beside them.
    ::bind_textdomain_codeset(kCommandLineTextDomain, "UTF-8");
}

} // namespace common
