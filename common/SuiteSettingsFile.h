#pragma once

#include "common/CodePage.h"
#include "common/TagSource.h"

#include <optional>
#include <string>
#include <string_view>

namespace common {

// Where the suite keeps its settings. The windows reach them through Qt's settings store; the
// command lines, which have no Qt, read the same file with SuiteSettingsFile.
inline constexpr std::string_view kSuiteSettingsName = "Tarvish's Velmora98";
inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kCodePageKey = "CodePage";
inline constexpr std::string_view kTagSourceKey = "TagSource";

// The suite's settings file as Qt writes it on Linux: an INI file named after the suite in
// $XDG_CONFIG_HOME (else ~/.config), with one "[section]" line before its "key=value" lines.
// It is only read here, and read again at each call: a window may change it meanwhile.
class SuiteSettingsFile {
public:
    explicit SuiteSettingsFile(std::string path);

    // The user's file; nothing when neither XDG_CONFIG_HOME nor HOME says where it is.
    [[nodiscard]] static std::optional<SuiteSettingsFile> Default();

    [[nodiscard]] const std::string& Path() const { return m_path; }

    // Nothing when the file, the section or the key is missing.
    [[nodiscard]] std::optional<std::string> Value(std::string_view section,
                                                   std::string_view key) const;

    // The suite's code page: the stored one, else the default.
    [[nodiscard]] CodePage SavedCodePage() const;

    // The code page the windows would use now: the default file's page, else the default.
    [[nodiscard]] static CodePage CurrentCodePage();

    // The suite's tag source, the same way.
    [[nodiscard]] TagSource SavedTagSource() const;
    [[nodiscard]] static TagSource CurrentTagSource();

private:
    std::string m_path;
};

} // namespace common
