#include "renamer/core/RunPrinter.h"

#include "common/CommandLineText.h"
#include "common/PrintableText.h"

#include <cstring>
#include <ostream>

namespace quillet {
namespace {

// A control character in a name would break the line it is printed on.
std::string Shown(std::string_view text) {
    return common::WithoutControls(text);
}

} // namespace

RunPrinter::RunPrinter(std::ostream& out, std::ostream& err, bool progress, bool dryRun)
    : m_out(out)
    , m_err(err)
    , m_progress(err, progress, dryRun ? common::Tr("Dry run") : common::Tr("Renaming")) {}

void RunPrinter::FileDone(const std::string& directory, const std::string& name,
                          const FileResult& result) {
    m_progress.FileReached();
    const std::string shownDir = Shown(directory);
    if (!result.tagProblem.empty()) {
        m_errLines += shownDir + Shown(name) + ": " + result.tagProblem + '\n';
    }
    if (result.outcome == FileOutcome::Renamed) {
        m_outLines += shownDir + Shown(name) + " -> " + shownDir + Shown(result.newName) + '\n';
        return;
    }
    m_errLines += shownDir + Shown(name) + ": " + Reason(result) + '\n';
}

void RunPrinter::DirectoryUnreadable(const std::string& directory, int error) {
    m_errLines += Shown(directory) + common::Tr(": cannot read the directory: ") +
                  std::strerror(error) + '\n';
}

void RunPrinter::LinkNotFollowed(const std::string& path) {
    m_errLines += Shown(path) + common::Tr(": symbolic link to a directory, not followed\n");
}

void RunPrinter::DirectoryDone() {
    m_progress.DirectoryEntered();
    PrintLines();
}

void RunPrinter::PrintLines() {
    if (m_progress.Enabled() && !(m_outLines.empty() && m_errLines.empty())) {
        // Standard output may show on the same terminal: off with the bar, out with the
        // lines, then the bar below them.
        m_progress.Clear();
        m_out << m_outLines << std::flush;
        m_progress.PrintAbove(m_errLines);
        m_outLines.clear();
        m_errLines.clear();
        return;
    }
    // The error stream writes at once: one write for the directory, not one for each line.
    m_out << m_outLines;
    m_err << m_errLines;
    m_outLines.clear();
    m_errLines.clear();
}

int RunPrinter::Finish(const RunReport& report, bool dryRun) {
    PrintLines();
    m_progress.Finish();
    m_out << report.Renamed() << common::Tr(" of ") << report.Files() << common::Tr(" files ")
          << (dryRun ? common::Tr("would be renamed") : common::Tr("renamed")) << ", "
          << report.LeftAlone() << common::Tr(" left alone\n");
    m_out.flush();
    return report.Failed() ? 1 : 0;
}

} // namespace quillet

namespace quillet {

void RunPrinter::NothingDirectly(const std::string& directory) {
    m_err << "quillet: " << Shown(directory)
          << common::Tr(" holds no MP3 files directly; --recurse walks its subdirectories\n");
}

} // namespace quillet
