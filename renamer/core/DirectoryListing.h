#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace quillet {

// Which MP3 entries a listing keeps.
enum class Mp3Entries {
    AllFiles,          // every regular file whose name ends in ".mp3", in any letter case
    UpToFirstDirectory // the same, but a directory of such a name ends the list
};

// One directory read completely before anything in it is renamed, so that a renamed file is
// never met again under its new name, and the new names can be checked before any rename.
class DirectoryListing {
public:
    // Reads `directory` (a path that ends in "/"); an unreadable one lists nothing.
    DirectoryListing(const std::string& directory, Mp3Entries entries);

    [[nodiscard]] const std::string& directory() const { return m_directory; }
    [[nodiscard]] bool readable() const { return m_readable; }
    // Bare names, sorted by their bytes.
    [[nodiscard]] const std::vector<std::string>& mp3Files() const { return m_mp3Files; }

    // Whether any entry, of whatever kind, bears the name.
    [[nodiscard]] bool isTaken(const std::string& name) const;
    void recordRename(const std::string& from, const std::string& to);

private:
    std::string m_directory;
    bool m_readable = false;
    std::vector<std::string> m_mp3Files;
    std::unordered_set<std::string> m_names;
};

// Case does not count, as in the platform's "*.mp3" pattern.
[[nodiscard]] bool HasMp3Extension(const std::string& name);

} // namespace quillet
