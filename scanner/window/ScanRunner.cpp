/*
 * Carries one scan from the first dialog to the offer to view the result. RunScan turns the chosen
 * names and the settings into a ScanJob and runs it, while DisplayObserver passes the job's
 * callbacks on to the ScanDisplay. The outcome then decides which message appears and whether the
 * caller gets true. The database name is what one run leaves behind for the next.
 */
#include "scanner/window/ScanRunner.h"

#include "common/services/ScannerDialogs.h"
#include "scanner/core/ScanJob.h"

#include "scanner/core/ScanObserver.h"
#include "scanner/window/DatabaseViewer.h"
#include "scanner/window/ScanDisplay.h"
#include <QCoreApplication>

#include "common/services/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Path and file names are the file system's bytes; the caption shows them as text.
class DisplayObserver : public ScanObserver {
public:
    explicit DisplayObserver(ScanDisplay& display)
        : m_display(display) {}

    void RunStarted() override { m_display.BeginBusy(); }
    void DirectoryEntered(std::string_view path) override { Show(path); }
    void FilesCounted(std::uint64_t total) override { m_display.SetProgressMaximum(total); }
    void FileReached(std::string_view name) override {
        m_display.StepProgress();
        Show(name);
    }

private:
    // fromRawData wraps the bytes without copying them. That is enough here, because decodeName
    // makes a QString of its own before the call ends.
    void Show(std::string_view bytes) {
        m_display.ShowCaption(
            QFile::decodeName(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()))));
    }

    ScanDisplay& m_display;
};

} // namespace

// The first name offered is Database.txt in the directory that is current at construction; a later
// change of directory does not move it.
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
        // Stored before the directory is asked for, so the choice survives a run that is given up
        // at the next dialog.
        m_databaseName = *chosen;
    }
    QString directory = m_dialogs.ScanDirectory();
    if (directory.isEmpty()) {
        return false;
    }
    // The job gets the directory with a closing slash: /music becomes /music/, while the root /
    // stays as it is.
    if (!directory.endsWith(u'/')) {
        directory += u'/';
    }

    // The two paths go back to the file system's own encoding, so that they name the same files,
    // whereas the template is text and goes as UTF-8.
    const ScanJob job{.database = QFile::encodeName(m_databaseName).toStdString(),
                      .appendMode = settings.appendMode,
                      .directory = QFile::encodeName(directory).toStdString(),
                      .templateText = settings.templateText.toUtf8().toStdString(),
                      .useQuotes = settings.useQuotes,
                      .threads = settings.threads,
                      .codePage = settings.codePage,
                      .countFirst = true,
                      .tagSource = settings.tagSource};
    DisplayObserver observer(m_display);
    const ScanJob::Result result = job.Run(observer);
    if (result.outcome == ScanJob::Outcome::DatabaseIsMp3) {
        m_messages.Show(MessageBoxes::Icon::Exclamation,
                        QCoreApplication::translate("ScanRunner", "Error"),
                        QCoreApplication::translate(
                            "ScanRunner", "%1: will not write the database over an MP3 file")
                            .arg(m_databaseName));
        return false;
    }
    // Path and reason go into a single arg call. Chained calls would take a %2 inside the path for
    // the place of the reason.
    if (result.outcome == ScanJob::Outcome::NotCreated) {
        // Which file, and why: the user can choose another place at once.
        m_messages.Show(
            MessageBoxes::Icon::Exclamation, QCoreApplication::translate("ScanRunner", "Error"),
            QCoreApplication::translate("ScanRunner", "Error creating database...\n%1: %2")
                .arg(QDir::toNativeSeparators(QFileInfo(m_databaseName).absoluteFilePath()),
                     QString::fromLocal8Bit(std::strerror(result.error))));
        return false;
    }
    // The run went through its database, written or not.
    m_display.RestoreCaption();
    m_display.ResetProgress();
    // The wait cursor has to go before the boxes below, or the user would have to answer them
    // under it.
    m_display.EndBusy();

    if (result.outcome == ScanJob::Outcome::NotWritten) {
        m_messages.Show(MessageBoxes::Icon::Exclamation,
                        QCoreApplication::translate("ScanRunner", "Error"),
                        QCoreApplication::translate("ScanRunner", "Error writing database..."));
        return false;
    }
    if (m_messages.AskYesNo(
            MessageBoxes::Icon::Question,
            QCoreApplication::translate("ScanRunner", "Finished searching."),
            QCoreApplication::translate("ScanRunner", "Would you like to view the database ?")) &&
        !OpenDatabaseViewer(m_starter, m_databaseName)) {
        // The database is written all the same: say where it is.
        m_messages.Show(
            MessageBoxes::Icon::Exclamation, QCoreApplication::translate("ScanRunner", "Error"),
            QCoreApplication::translate("ScanRunner",
                                        "No viewer could be started. The database is %1")
                .arg(QDir::toNativeSeparators(QFileInfo(m_databaseName).absoluteFilePath())));
    }
    // Declining to view, or a viewer that fails to start, still counts as success, so
    // MainDialog::Run adds no error box of its own.
    return true;
}
