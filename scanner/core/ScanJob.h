#pragma once

#include "scanner/core/TreeScan.h"

#include "common/CodePage.h"
#include "common/TagSource.h"

#include <string>

class ScanObserver;

// Whether `path` is an existing regular file named like an MP3 file: never a database.
[[nodiscard]] bool IsMp3File(const std::string& path);

// One run, from the window or the command line: refuses a database that would replace an MP3
// file, opens it, writes a line for every MP3 file of the tree but the database itself, and
// closes it. The two front ends differ only in how they show the Result.
struct ScanJob {
    std::string database;          // the file's bytes as the system names it
    bool toStandardOutput = false; // instead of `database`, descriptor 1 gets the lines
    bool appendMode = false;
    std::string directory;
    std::string templateText; // UTF-8
    bool useQuotes = false;
    unsigned threads = 1;
    common::CodePage codePage{}; // of the tags' text
    bool countFirst = false;     // list the whole tree before reading, for a progress bar
    bool followLinks = false;    // enter symbolic links to directories, each directory once
    common::TagSource tagSource = common::TagSource::Id3v1Only; // which tag gives the fields

    enum class Outcome {
        Written,
        DatabaseIsMp3, // nothing was opened
        NotCreated,    // the database could not be opened; nothing was scanned
        NotWritten,    // a write or the close failed; the old file stays as it was
    };

    struct Result {
        Outcome outcome = Outcome::Written;
        int error = 0; // the errno of NotCreated and NotWritten
        TreeScan::Result scanned;
    };

    // The observer hears RunStarted once the database is open, then the scan.
    [[nodiscard]] Result Run(ScanObserver& observer) const;
};
