/*
 * Carries out one scan for the user: it asks for the database name and the folder, walks the tree,
 * writes the lines and offers to show the result. DisplayObserver passes the progress of both the
 * walk and the writing on to the ScanDisplay. The chosen name stays in m_databaseName, where the
 * next run's save dialog starts.
 */
#include "scanner/ScanRunner.h"

#include "scanner/DatabaseFile.h"
#include "scanner/DatabaseViewer.h"
#include "scanner/LineTemplate.h"
#include "scanner/ScanDisplay.h"
#include "scanner/ScanObserver.h"
#include "scanner/ScanTree.h"
#include "scanner/ScanWriter.h"
#include "scanner/ScannerDialogs.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Path and file names are the file system's bytes; the caption shows them as text.
class DisplayObserver : public ScanObserver {
public:
    explicit DisplayObserver(ScanDisplay& display)
        : m_display(display) {}

    void DirectoryEntered(std::string_view path) override { Show(path); }
    void FilesCounted(std::uint64_t total) override { m_display.SetProgressMaximum(total); }
    void FileReached(std::string_view name) override {
        m_display.StepProgress();
        Show(name);
    }

private:
    void Show(std::string_view bytes) {
        // fromRawData wraps the bytes without copying them; decodeName builds its own QString
        // while `bytes` is still valid.
        m_display.ShowCaption(
            QFile::decodeName(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()))));
    }

    ScanDisplay& m_display;
};

} // namespace

ScanRunner::ScanRunner(ScannerDialogs& dialogs, DesktopServices& desktop, ScanDisplay& display)
    : m_dialogs(dialogs)
    , m_desktop(desktop)
    , m_display(display)
    , m_databaseName(QDir::current().filePath(u"Database.txt"_s)) {}

// True means that Close reported the whole database as written, whatever the user answers about
// viewing it.
bool ScanRunner::RunScan(const ScanSettings& settings) {
    // A cancelled save dialog keeps the previous name and the run goes on.
    if (const auto chosen = m_dialogs.SaveDatabaseName(m_databaseName, !settings.appendMode)) {
        m_databaseName = *chosen;
    }
    QString directory = m_dialogs.ScanDirectory();
    if (directory.isEmpty()) {
        return false;
    }
    if (!directory.endsWith(u'/')) {
        directory += u'/';
    }

    // Opened only after the folder is chosen: without appendMode Open empties the file, so a
    // cancelled folder dialog must return first.
    DatabaseFile database;
    if (!database.Open(QFile::encodeName(m_databaseName).toStdString(), settings.appendMode)) {
        m_dialogs.Warning(u"Error"_s, u"Error creating database..."_s);
        return false;
    }

    m_display.BeginBusy();
    DisplayObserver observer(m_display);
    ScanTree tree;
    tree.WalkDirs(QFile::encodeName(directory).toStdString(), observer);
    // The walk has ended, so the progress maximum is set before the first file steps the progress.
    observer.FilesCounted(tree.fileTotal());
    const LineTemplate lineTemplate(settings.templateText.toUtf8().toStdString());
    const ScanWriter writer{lineTemplate, settings.useQuotes, settings.threads};
    writer.Write(tree, database, observer);
    // The last buffered lines reach the file here, so success is known only now. The display is
    // restored before either message box appears.
    const bool written = database.Close();
    m_display.RestoreCaption();
    m_display.ResetProgress();
    m_display.EndBusy();

    if (!written) {
        m_dialogs.Warning(u"Error"_s, u"Error writing database..."_s);
        return false;
    }
    if (m_dialogs.Question(u"Finished searching."_s, u"Would you like to view the database ?"_s)) {
        OpenDatabaseViewer(m_desktop, m_databaseName);
    }
    return true;
}
