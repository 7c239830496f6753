#include "scanner/window/ScanRunner.h"

#include "common/services/ScannerDialogs.h"
#include "scanner/core/CommandLine.h"
#include "scanner/core/DatabaseFile.h"
#include "scanner/core/LineTemplate.h"
#include "scanner/core/ScanObserver.h"
#include "scanner/core/ScanTree.h"
#include "scanner/core/ScanWriter.h"
#include "scanner/window/DatabaseViewer.h"
#include "scanner/window/ScanDisplay.h"

#include "common/services/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
        m_display.ShowCaption(
            QFile::decodeName(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()))));
    }

    ScanDisplay& m_display;
};

} // namespace

ScanRunner::ScanRunner(ScannerDialogs& dialogs, MessageBoxes& messages, ProcessStarter& starter,
                       ScanDisplay& display)
    : m_dialogs(dialogs)
    , m_messages(messages)
    , m_starter(starter)
    , m_display(display)
    , m_databaseName(QDir::current().filePath(u"Database.txt"_s)) {}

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

    const std::string databasePath = QFile::encodeName(m_databaseName).toStdString();
    if (IsMp3File(databasePath)) {
        m_messages.Show(MessageBoxes::Icon::Exclamation, u"Error"_s,
                        u"%1: will not write the database over an MP3 file"_s.arg(m_databaseName));
        return false;
    }
    DatabaseFile database;
    if (!database.Open(databasePath, settings.appendMode)) {
        m_messages.Show(MessageBoxes::Icon::Exclamation, u"Error"_s,
                        u"Error creating database..."_s);
        return false;
    }

    m_display.BeginBusy();
    DisplayObserver observer(m_display);
    ScanTree tree;
    const ScanTree::Excluded excluded{
        QFile::encodeName(QFileInfo(m_databaseName).fileName()).toStdString(), database.Device(),
        database.Inode()};
    tree.WalkDirs(QFile::encodeName(directory).toStdString(), observer, &excluded);
    observer.FilesCounted(tree.FileTotal());
    const LineTemplate lineTemplate(settings.templateText.toUtf8().toStdString());
    const ScanWriter writer{lineTemplate, settings.useQuotes, settings.threads, settings.codePage};
    writer.Write(tree, database, observer);
    const bool written = database.Close();
    m_display.RestoreCaption();
    m_display.ResetProgress();
    m_display.EndBusy();

    if (!written) {
        m_messages.Show(MessageBoxes::Icon::Exclamation, u"Error"_s,
                        u"Error writing database..."_s);
        return false;
    }
    if (m_messages.AskYesNo(MessageBoxes::Icon::Question, u"Finished searching."_s,
                            u"Would you like to view the database ?"_s) &&
        !OpenDatabaseViewer(m_starter, m_databaseName)) {
        // The database is written all the same: say where it is.
        m_messages.Show(
            MessageBoxes::Icon::Exclamation, u"Error"_s,
            u"No viewer could be started. The database is %1"_s.arg(
                QDir::toNativeSeparators(QFileInfo(m_databaseName).absoluteFilePath())));
    }
    return true;
}
