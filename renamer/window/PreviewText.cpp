/*
 * Turns a rename plan of file system bytes into the text the preview shows. PreviewOf sorts each
 * entry into the renames or the files left alone, and ShownName decodes the bytes.
 */
#include "renamer/window/PreviewText.h"

#include "renamer/core/RunReport.h"

#include <QFile>

QString ShownName(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

QString LeftAloneLine(const std::string& path, const quillet::FileResult& result) {
    return ShownName(path) + QStringLiteral(": ") + ShownName(quillet::Reason(result));
}

RenamePreview::Plan PreviewOf(const quillet::RenamePlan& plan, const QString& directory,
                              const std::string& top) {
    RenamePreview::Plan shown{.directory = directory,
                              .counts = QString::fromStdString(plan.Counts()),
                              .renames = {},
                              .leftAlone = {}};
    for (const auto& entry : plan.Entries()) {
        // Cuts the top folder off: with top "/m/", an entry in "/m/a/" is shown from "a/". A
        // directory that doesn't start with top keeps its full path.
        const std::string where =
            entry.directory.starts_with(top) ? entry.directory.substr(top.size()) : entry.directory;
        if (entry.result.outcome == quillet::FileOutcome::Renamed) {
            shown.renames.append(ShownName(where + entry.name) + QStringLiteral(" \u2192 ") +
                                 ShownName(entry.result.newName));
        } else {
            shown.leftAlone.append(LeftAloneLine(where + entry.name, entry.result));
        }
    }
    return shown;
}
