/*
 * Reads single values from the suite's INI file and turns the stored names into a code page or a
 * tag source. Each lookup opens the file anew and scans it from the top, so no state is kept but
 * the path. A missing file, key or known name ends in the default, never in an error.
 */
#include "common/SuiteSettingsFile.h"

#include <cstdlib>
#include <fstream>

namespace common {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Qt puts a value between double quotes when its ends are blank or it holds a separator, and
// escapes quotes and backslashes inside; the names kept here are plain, this is for safety.
std::string Unquoted(std::string_view value) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
        return std::string(value);
    }
    std::string out;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        // A backslash is dropped and the character after it kept as it stands: "a\"b" gives a"b.
        // The bound leaves out the closing quote, so a backslash right before that quote stays in
        // the value.
        if (value[i] == '\\' && i + 2 < value.size()) {
            ++i;
        }
        out.push_back(value[i]);
    }
    return out;
}

} // namespace

SuiteSettingsFile::SuiteSettingsFile(std::string path)
    : m_path(std::move(path)) {}

std::optional<SuiteSettingsFile> SuiteSettingsFile::Default() {
    std::string directory;
    // A variable that is set but empty counts as unset.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config) {
        directory = config;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home) {
        directory = std::string(home) + "/.config";
    } else {
        return std::nullopt;
    }
    return SuiteSettingsFile(directory + '/' + std::string(kSuiteSettingsName) + ".conf");
}

std::optional<std::string> SuiteSettingsFile::Value(std::string_view section,
                                                    std::string_view key) const {
    std::ifstream file(m_path);
    std::string line;
    bool inSection = false;
    while (std::getline(file, line)) {
        const std::string_view text = Trimmed(line);
        if (text.starts_with('[') && text.ends_with(']')) {
            // Both brackets are present here, so the text has at least two characters and the
            // subtraction cannot wrap. Any other section's line switches the flag off again.
            inSection = text.substr(1, text.size() - 2) == section;
            continue;
        }
        const auto equals = text.find('=');
        // The first "=" splits the line, so a value may hold more of them; the first matching key
        // wins.
        if (inSection && equals != std::string_view::npos &&
            Trimmed(text.substr(0, equals)) == key) {
            return Unquoted(Trimmed(text.substr(equals + 1)));
        }
    }
    return std::nullopt;
}

CodePage SuiteSettingsFile::SavedCodePage() const {
    const auto name = Value(kSettingsSection, kCodePageKey);
    // The default also covers a stored name that FromName does not know.
    return name ? CodePage::FromName(*name).value_or(CodePage()) : CodePage();
}

CodePage SuiteSettingsFile::CurrentCodePage() {
    const auto file = Default();
    return file ? file->SavedCodePage() : CodePage();
}

TagSource SuiteSettingsFile::SavedTagSource() const {
    const auto name = Value(kSettingsSection, kTagSourceKey);
    return name ? TagSourceFromName(*name).value_or(TagSource::Id3v1Only) : TagSource::Id3v1Only;
}

TagSource SuiteSettingsFile::CurrentTagSource() {
    const auto file = Default();
    return file ? file->SavedTagSource() : TagSource::Id3v1Only;
}

} // namespace common
