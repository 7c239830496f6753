#pragma once

#include "renamer/core/FileResult.h"
#include "renamer/core/RenameRun.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quillet {

// What a plan run found, file by file: shown to the user first, then applied as it stands.
class RenamePlan {
public:
    struct Entry {
        std::string directory; // ends in "/"
        std::string name;
        FileResult result; // Renamed with the name the file would get, or why it would not
    };

    void Add(const std::string& directory, const std::string& name, const FileResult& result);

    [[nodiscard]] const std::vector<Entry>& Entries() const { return m_entries; }
    [[nodiscard]] std::size_t Renames() const { return m_renames; }
    [[nodiscard]] std::size_t LeftAlone() const { return m_entries.size() - m_renames; }
    // "3 files to rename, 2 left alone".
    [[nodiscard]] std::string Counts() const;
    // The renames alone, for a run that makes them, acting on `directory`.
    [[nodiscard]] PlannedFiles ToApply(const std::string& directory) const;

private:
    std::vector<Entry> m_entries;
    std::size_t m_renames = 0;
};

} // namespace quillet
