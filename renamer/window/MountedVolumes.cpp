/*
 * Picks the mount points offered to the user. Mounted walks the volumes Qt reports and keeps the
 * valid roots that IsUserPlace accepts.
 */
#include "renamer/window/MountedVolumes.h"

#include <QDir>
#include <QStorageInfo>

namespace {

bool IsUserPlace(const QString& root) {
    // "/home" has no closing slash, so a file system mounted at /home itself matches too.
    static const QStringList kPrefixes = {QStringLiteral("/home"), QStringLiteral("/media/"),
                                          QStringLiteral("/run/media/"), QStringLiteral("/mnt/")};
    if (root == QLatin1StringView("/")) {
        return true;
    }
    for (const auto& prefix : kPrefixes) {
        if (root.startsWith(prefix)) {
            return true;
        }
    }
    return false;
}

} // namespace

QStringList MountedVolumes::Mounted() const {
    QStringList roots;
    for (const auto& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (volume.isValid() && IsUserPlace(root) && !roots.contains(root)) {
            roots.append(root);
        }
    }
    // Keeps the list from being empty; as the shortest path, "/" also sorts first.
    if (!roots.contains(QStringLiteral("/"))) {
        roots.append(QStringLiteral("/"));
    }
    roots.sort();
    return roots;
}
