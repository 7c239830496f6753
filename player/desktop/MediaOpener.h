#pragma once

#include "player/desktop/PlayerCommandLine.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// Turns what the user opened from outside (the command line, a drop from a file manager, a
// media controller) into playlist entries, in the order given: files as they are, directories
// walked as "&Add Directory..." walks them, playlists read. What could not be opened is
// gathered into one message, so the rest still opens.
class MediaOpener {
public:
    struct PlaylistContents {
        bool read = false;
        QString error;
        QStringList entries;
        QStringList refused; // entries that name no local file
    };
    using WalkDirectory = std::function<QStringList(const QString& directory)>;
    using ReadPlaylist = std::function<PlaylistContents(const QString& playlist)>;

    struct Result {
        QStringList entries;
        QString message; // empty when everything opened
    };

    // Dropped or sent URLs, as the command line would classify them.
    [[nodiscard]] static QList<PlayerCommandLine::Item> ClassifyUrls(const QList<QUrl>& urls);

    // An M3U playlist, or a ".pl3" file.
    [[nodiscard]] static PlaylistContents ReadPlaylistFile(const QString& playlist);

    [[nodiscard]] static Result Expand(const QList<PlayerCommandLine::Item>& items,
                                       const WalkDirectory& walk, const ReadPlaylist& read);
};
