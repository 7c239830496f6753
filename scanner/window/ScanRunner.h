#pragma once

#include "common/CodePage.h"
#include "common/TagSource.h"

#include <QString>

class MessageBoxes;
class ProcessStarter;
class ScanDisplay;
class ScannerDialogs;

struct ScanSettings {
    QString templateText;
    bool useQuotes = false;
    bool appendMode = false;
    unsigned threads = 1;
    common::CodePage codePage;                                  // of the tags' text
    common::TagSource tagSource = common::TagSource::Id3v1Only; // which tag gives the fields
};

// The work behind the Run button: asks for the database and the directory, walks the tree,
// writes one line per MP3 file and offers to show the database. It keeps the database's name
// for the next run.
class ScanRunner {
public:
    ScanRunner(ScannerDialogs& dialogs, MessageBoxes& messages, ProcessStarter& starter,
               ScanDisplay& display);

    // True when the run went through; false when it ended early (no folder, no database).
    [[nodiscard]] bool RunScan(const ScanSettings& settings);

    [[nodiscard]] const QString& DatabaseName() const { return m_databaseName; }

private:
    ScannerDialogs& m_dialogs;
    MessageBoxes& m_messages;
    ProcessStarter& m_starter;
    ScanDisplay& m_display;
    QString m_databaseName;
};
