/*
 * Puts the outcome of a rename into words and adds the outcomes of a run up to a report. The text
 * from ReasonKind serves as the wording and also as the key under which RunReport::Add counts a
 * file left alone, so a changed wording changes which files fall together. Reports of parts of a
 * run merge through the second Add, and Summary hands the sorted counts to LeftAloneText.
 */
#include "renamer/core/RunReport.h"

#include "common/CommandLineText.h"
#include "common/PrintableText.h"

#include <algorithm>
#include <cstring>

namespace quillet {
namespace {

// Error 0 means that no system call gave a cause, so the text stands alone rather than with the
// system's words for success behind it.
std::string WithError(const char* text, int error) {
    return error == 0 ? std::string(text) : std::string(text) + ": " + std::strerror(error);
}

} // namespace

// Failed alone leaves the switch by break and gets its text from the last line. The system's error
// is part of the kind, so two files that cannot be opened for different causes count as two kinds.
std::string ReasonKind(const FileResult& result) {
    switch (result.outcome) {
    case FileOutcome::Renamed:
        return {};
    case FileOutcome::NoTag:
        return common::Tr("no tag");
    case FileOutcome::NoFieldValue:
        return common::Tr("empty fields");
    case FileOutcome::Separator:
        return common::Tr("separator in the new name");
    case FileOutcome::Control:
        return common::Tr("control character in the new name");
    case FileOutcome::Hidden:
        return common::Tr("the new name would hide the file");
    case FileOutcome::CannotOpen:
        return WithError(common::Tr("cannot open"), result.error);
    case FileOutcome::NotRegular:
        return common::Tr("not a regular file");
    case FileOutcome::NotMp3:
        return common::Tr("not an MP3 file");
    case FileOutcome::SameName:
        return common::Tr("name unchanged");
    case FileOutcome::NameTaken:
        return common::Tr("name taken");
    case FileOutcome::TooLong:
        return common::Tr("new name too long");
    case FileOutcome::Unsafe:
        return common::Tr("the file system cannot rename without the risk of replacing a file");
    case FileOutcome::NoJournal:
        return WithError(common::Tr("cannot write the undo journal"), result.error);
    case FileOutcome::Changed:
        return common::Tr("changed since the preview");
    case FileOutcome::Failed:
        break;
    }
    return WithError(common::Tr("cannot rename"), result.error);
}

std::string Reason(const FileResult& result) {
    const std::string kind = ReasonKind(result);
    switch (result.outcome) {
    case FileOutcome::Separator:
    case FileOutcome::NameTaken:
    case FileOutcome::TooLong:
        return kind + ": " + common::WithoutControls(result.newName);
    default:
        return kind;
    }
}

// Keeps the counts in m_reasons adding up to LeftAlone(): a file enters either m_renamed or one
// reason. m_failed, once set, stays set.
void RunReport::Add(const FileResult& result) {
    ++m_files;
    m_failed = m_failed || IsFailure(result.outcome);
    if (result.outcome == FileOutcome::Renamed) {
        ++m_renamed;
        return;
    }
    CountReason(m_reasons, ReasonKind(result));
}

// With "no tag" 2 here and "no tag" 1, "name taken" 1 in the other, the result is "no tag" 3,
// "name taken" 1. A kind new to this report goes to the end.
void RunReport::Add(const RunReport& other) {
    m_files += other.m_files;
    m_renamed += other.m_renamed;
    m_failed = m_failed || other.m_failed;
    for (const auto& [kind, count] : other.m_reasons) {
        const auto known = std::find_if(m_reasons.begin(), m_reasons.end(),
                                        [&](const auto& reason) { return reason.first == kind; });
        if (known != m_reasons.end()) {
            known->second += count;
        } else {
            m_reasons.emplace_back(kind, count);
        }
    }
}

std::string CountOfFiles(std::size_t count) {
    return std::to_string(count) + (count == 1 ? common::Tr(" file") : common::Tr(" files"));
}

void CountReason(ReasonCounts& counts, std::string kind) {
    const auto known = std::find_if(counts.begin(), counts.end(),
                                    [&](const auto& count) { return count.first == kind; });
    if (known != counts.end()) {
        ++known->second;
    } else {
        counts.emplace_back(std::move(kind), 1);
    }
}

// An empty `ofWhat` gives "3 files were left alone:", while " of 10 files" gives "3 of 10 files
// were left alone:". The verb follows `leftAlone`, not the total.
std::string LeftAloneText(std::size_t leftAlone, std::string_view ofWhat,
                          const ReasonCounts& counts) {
    std::string text = (ofWhat.empty() ? CountOfFiles(leftAlone) : std::to_string(leftAlone)) +
                       std::string(ofWhat) +
                       (leftAlone == 1 ? common::Tr(" was") : common::Tr(" were")) +
                       common::Tr(" left alone:\n");
    for (const auto& [reason, count] : counts) {
        text += '\n' + CountOfFiles(count) + ": " + reason;
    }
    return text;
}

std::string RunReport::Summary() const {
    if (LeftAlone() == 0) {
        return {};
    }
    return LeftAloneText(LeftAlone(), common::Tr(" of ") + CountOfFiles(m_files), Reasons());
}

ReasonCounts RunReport::Reasons() const {
    // Sorts a copy, so m_reasons keeps the order of arrival. The stable sort leaves kinds of equal
    // count in that order.
    auto reasons = m_reasons;
    std::stable_sort(reasons.begin(), reasons.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return reasons;
}

} // namespace quillet
