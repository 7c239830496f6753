/*
 * Turns opened items into one flat list of entries and one message about what failed. ClassifyUrls
 * makes items out of URLs; Expand goes through items in order and gets directory and playlist
 * contents from its two callbacks. ReadPlaylistFile has the form of the playlist callback. A
 * failure is noted and the loop carries on.
 */
#include "player/desktop/MediaOpener.h"

#include "player/playlist/M3uFile.h"
#include "player/playlist/O_S_File.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

QList<PlayerCommandLine::Item> MediaOpener::ClassifyUrls(const QList<QUrl>& urls) {
    QList<PlayerCommandLine::Item> items;
    items.reserve(urls.size());
    for (const QUrl& url : urls) {
        // Classify reads a file URI the way a desktop entry passes it on.
        items << PlayerCommandLine::Classify(url.toString(QUrl::FullyEncoded), QDir::rootPath());
    }
    return items;
}

MediaOpener::PlaylistContents MediaOpener::ReadPlaylistFile(const QString& playlist) {
    // Whatever is not M3U goes to the other reader. If that gives no value, the entries are empty,
    // `read` is false and `error` holds what the reader put in `why`.
    if (!M3uFile::IsM3u(playlist)) {
        QString why;
        const std::optional<QStringList> entries = O_S_File::ReadPlaylist(playlist, &why);
        return {.read = entries.has_value(),
                .error = why,
                .entries = entries.value_or(QStringList{}),
                .refused = {}};
    }
    const M3uFile::ReadResult m3u = M3uFile::Read(playlist);
    PlaylistContents contents{
        .read = m3u.opened, .error = m3u.error, .entries = {}, .refused = m3u.contents.refused};
    for (const M3uEntry& entry : m3u.contents.entries) {
        contents.entries << entry.path;
    }
    return contents;
}

MediaOpener::Result MediaOpener::Expand(const QList<PlayerCommandLine::Item>& items,
                                        const WalkDirectory& walk, const ReadPlaylist& read) {
    using Kind = PlayerCommandLine::Kind;
    Result result;
    QList<PlayerCommandLine::Item> notOpened;
    QStringList unreadable;
    for (const PlayerCommandLine::Item& item : items) {
        switch (item.kind) {
        case Kind::File:
            result.entries << item.path;
            break;
        case Kind::Directory:
            result.entries << walk(item.path);
            break;
        case Kind::Playlist: {
            const PlaylistContents contents = read(item.path);
            if (!contents.read) {
                // There is no early exit after noting the failure: any entries that came with the
                // contents are still added below.
                unreadable << PlayerCommandLine::Elided(item.path) + u": "_s + contents.error;
            }
            // Shared, not copied, when it is all there is: a playlist may hold millions.
            if (result.entries.isEmpty()) {
                result.entries = contents.entries;
            } else {
                result.entries << contents.entries;
            }
            for (const QString& refused : contents.refused) {
                // Marked as Remote so that refused playlist lines end up in the same message as
                // refused arguments.
                notOpened << PlayerCommandLine::Item{refused, Kind::Remote};
            }
            break;
        }
        case Kind::Missing:
        case Kind::Remote:
            notOpened << item;
            break;
        }
    }
    result.message = PlayerCommandLine::NotOpenedMessage(notOpened);
    if (!unreadable.isEmpty()) {
        // Each form is translated as a whole sentence, chosen by the number of playlists.
        const QString heading =
            unreadable.size() == 1
                ? QCoreApplication::translate("MediaOpener", "This playlist could not be read:")
                : QCoreApplication::translate("MediaOpener", "These playlists could not be read:");
        // The blank line appears only when a message about unopened items comes first. With one
        // unreadable playlist and nothing else, the text is the heading and one line below it.
        result.message += (result.message.isEmpty() ? QString() : u"\n\n"_s) + heading + u'\n' +
                          unreadable.join(u'\n');
    }
    return result;
}
