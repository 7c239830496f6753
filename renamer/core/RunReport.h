#pragma once

#include "renamer/core/FileResult.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet {

// Why a file kept its name, as the command line prints it beside the file; empty for a file
// that was renamed.
[[nodiscard]] std::string Reason(const FileResult& result);

// "1 file", "2 files".
[[nodiscard]] std::string CountOfFiles(std::size_t count);

// Kinds of reasons with their counts, in the order each first came.
using ReasonCounts = std::vector<std::pair<std::string, std::size_t>>;
void CountReason(ReasonCounts& counts, std::string kind);
// "3 files were left alone:" and a line per kind, such as "2 files: no tag".
[[nodiscard]] std::string LeftAloneText(std::size_t leftAlone, std::string_view ofWhat,
                                        const ReasonCounts& counts);

// The same without the new name, so that files left alone for one cause fall together.
[[nodiscard]] std::string ReasonKind(const FileResult& result);

// What a run did: how many files it renamed, and why the others kept their names.
class RunReport {
public:
    void Add(const FileResult& result);
    // The files of another part of the same run.
    void Add(const RunReport& other);
    // A directory of the run could not be read: its files, whatever they are, failed.
    void AddUnreadableDirectory() { m_failed = true; }

    [[nodiscard]] std::size_t Files() const { return m_files; }
    [[nodiscard]] std::size_t Renamed() const { return m_renamed; }
    [[nodiscard]] std::size_t LeftAlone() const { return m_files - m_renamed; }
    // Whether a file with a usable tag kept its name, or a directory could not be read.
    [[nodiscard]] bool Failed() const { return m_failed; }
    // Each kind of reason with its count, the most frequent first.
    [[nodiscard]] ReasonCounts Reasons() const;
    // "3 of 10 files were left alone:" and a line per kind of reason, such as "2 files: no
    // tag"; empty when every file was renamed.
    [[nodiscard]] std::string Summary() const;

private:
    std::size_t m_files = 0;
    std::size_t m_renamed = 0;
    bool m_failed = false;
    ReasonCounts m_reasons; // in the order each first came
};

} // namespace quillet
