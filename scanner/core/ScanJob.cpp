/*
 * Carries one run from opening the output to its Result: the lines go to standard output or to the
 * named database, and TreeScan does the work in between. A failed open ends the run before the
 * observer hears anything. Open and close failures pass on the errno that DatabaseFile kept.
 */
#include "scanner/core/ScanJob.h"

#include "scanner/core/DatabaseFile.h"
#include "scanner/core/LineTemplate.h"
#include "scanner/core/ScanObserver.h"

#include "common/PathText.h"

#include <sys/stat.h>
#include <unistd.h>

bool IsMp3File(const std::string& path) {
    struct stat st {};
    const auto slash = path.rfind('/');
    return common::IsMp3Name(slash == std::string::npos ? path : path.substr(slash + 1)) &&
           ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

ScanJob::Result ScanJob::Run(ScanObserver& observer) const {
    Result result;
    // Tested before Open, so a refused run leaves the file untouched, in append mode too.
    if (!toStandardOutput && IsMp3File(database)) {
        result.outcome = Outcome::DatabaseIsMp3;
        return result;
    }
    DatabaseFile file;
    if (!(toStandardOutput ? file.OpenDescriptor(STDOUT_FILENO)
                           : file.Open(database, appendMode))) {
        result.outcome = Outcome::NotCreated;
        result.error = file.Error();
        return result;
    }
    observer.RunStarted();
    const LineTemplate lineTemplate(templateText);
    const TreeScan scan{lineTemplate, useQuotes,   threads,  codePage,
                        countFirst,   followLinks, tagSource};
    // The database may lie inside the tree; it is known by its name, device and inode.
    const auto slash = database.rfind('/');
    // For "out/list.mp3" the name is "list.mp3"; without a slash the whole string is the name.
    const ScanWalk::Excluded excluded{slash == std::string::npos ? database
                                                                 : database.substr(slash + 1),
                                      file.Device(), file.Inode()};
    result.scanned = scan.Run(directory, file, observer, &excluded);
    // The scan's result stays in `scanned` even when the close fails.
    if (!file.Close()) {
        result.outcome = Outcome::NotWritten;
        result.error = file.Error();
    }
    return result;
}
