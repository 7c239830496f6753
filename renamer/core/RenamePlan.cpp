/*
 * Gathers the results of a plan run in the order they are added, then sums them up or picks out
 * the renames to be made.
 */
#include "renamer/core/RenamePlan.h"

#include "common/CommandLineText.h"

#include "renamer/core/RunReport.h"

namespace quillet {

void RenamePlan::Add(const std::string& directory, const std::string& name,
                     const FileResult& result) {
    m_entries.push_back({.directory = directory, .name = name, .result = result});
    // LeftAlone() subtracts this count from the number of entries, so it must rise only together
    // with a stored Renamed entry.
    if (result.outcome == FileOutcome::Renamed) {
        ++m_renames;
    }
}

std::string RenamePlan::Counts() const {
    return CountOfFiles(m_renames) + common::Tr(" to rename, ") + std::to_string(LeftAlone()) +
           common::Tr(" left alone");
}

PlannedFiles RenamePlan::ToApply(const std::string& directory) const {
    PlannedFiles planned{.directory = directory, .files = {}};
    planned.files.reserve(m_renames);
    // Keeps the order of the entries; with five entries of which three are Renamed, three files
    // come out.
    for (const auto& entry : m_entries) {
        if (entry.result.outcome == FileOutcome::Renamed) {
            planned.files.push_back({.directory = entry.directory,
                                     .name = entry.name,
                                     .newName = entry.result.newName});
        }
    }
    return planned;
}

} // namespace quillet
