#include "player/desktop/MediaOpener.h"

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
                unreadable << item.path + u": "_s + contents.error;
            }
            result.entries << contents.entries;
            for (const QString& refused : contents.refused) {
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
        const QString heading = unreadable.size() == 1 ? u"This playlist could not be read:"_s
                                                       : u"These playlists could not be read:"_s;
        result.message += (result.message.isEmpty() ? QString() : u"\n\n"_s) + heading + u'\n' +
                          unreadable.join(u'\n');
    }
    return result;
}
