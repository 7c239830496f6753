#pragma once

#include "renamer/core/RenameObserver.h"
#include "renamer/core/RunReport.h"

#include "common/TerminalProgress.h"

#include <iosfwd>
#include <string>

namespace quillet {

// The command line's view of a rename run: a line on `out` for each file renamed (or, in a dry
// run, to be renamed), a line on `err` for each file left alone with the reason, and a summary.
// Each directory's lines reach each stream in one piece. With `progress`, a progress line on
// `err` (a terminal) counts the directories and files told, kept below every line printed.
class RunPrinter : public RenameObserver {
public:
    RunPrinter(std::ostream& out, std::ostream& err, bool progress = false, bool dryRun = false);

    void FileDone(const std::string& directory, const std::string& name,
                  const FileResult& result) override;
    void DirectoryUnreadable(const std::string& directory, int error) override;
    void LinkNotFollowed(const std::string& path) override;
    void DirectoryDone() override;

    // Prints the summary of the run; returns its exit status.
    [[nodiscard]] int Finish(const RunReport& report, bool dryRun);
    // After a run over `directory` alone that met no MP3 file, where they may be.
    void NothingDirectly(const std::string& directory);

private:
    // The lines of the directory being told.
    void PrintLines();

    std::ostream& m_out;
    std::ostream& m_err;
    std::string m_outLines; // of the directory being told
    std::string m_errLines;
    common::TerminalProgress m_progress;
};

} // namespace quillet
