#include "player/desktop/PlayerCommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// A message box is no place for hundreds of lines.
constexpr qsizetype kListedAtMost = 15;

void AppendList(QString& text, const QString& heading, const QStringList& lines) {
    if (lines.isEmpty()) {
        return;
    }
    if (!text.isEmpty()) {
        text += u"\n\n"_s;
    }
    text += heading;
    for (qsizetype i = 0; i < std::min(lines.size(), kListedAtMost); ++i) {
        text += u'\n' + PlayerCommandLine::Elided(lines[i]);
    }
    if (lines.size() > kListedAtMost) {
        text += u'\n' + PlayerCommandLine::tr("... and %1 more").arg(lines.size() - kListedAtMost);
    }
}

} // namespace

QString PlayerCommandLine::Usage() {
    return u"Usage: velmora [FILE | DIRECTORY | PLAYLIST]...\n"
           "Plays MP3, WAV, MIDI, MOD, AVI and MPEG files from a playlist.\n"
           "Files are added to the playlist in the given order, directories with all their\n"
           "subdirectories, and .pl3, .m3u and .m3u8 files are loaded as playlists. When the\n"
           "playlist was empty, the first entry plays.\n"
           "\n"
           "When a player already runs on this desktop, the items go to its playlist and this\n"
           "command ends at once.\n"
           "\n"
           "      --new-instance  start a player of its own even when one runs\n"
           "      --play-pause    pause the running player, or play it\n"
           "      --next          step the running player to its next track\n"
           "      --previous      step the running player to its previous track\n"
           "  -h, --help          print this help\n"
           "      --version       print the version\n"
           "\n"
           "Paths may also be given as file:// URIs.\n"_s;
}

QString PlayerCommandLine::Version() {
    return u"velmora " SUITE_VERSION "\n"_s;
}

PlayerCommandLine::Parsed PlayerCommandLine::Parse(const QStringList& arguments) {
    Parsed parsed;
    bool options = true;
    for (const QString& argument : arguments) {
        if (options && argument == u"--"_s) {
            options = false;
        } else if (options && (argument == u"-h"_s || argument == u"--help"_s)) {
            parsed.help = true;
        } else if (options && argument == u"--version"_s) {
            parsed.version = true;
        } else if (options && argument == u"--new-instance"_s) {
            parsed.newInstance = true;
        } else if (options && (argument == u"--play-pause"_s || argument == u"--next"_s ||
                               argument == u"--previous"_s)) {
            parsed.commands << argument.mid(2);
        } else if (options && argument.size() > 1 && argument.startsWith(u'-')) {
            if (parsed.error.isEmpty()) {
                parsed.error = u"velmora: unknown option %1"_s.arg(argument);
            }
        } else {
            parsed.arguments << argument;
        }
    }
    // A new player has no track to step or pause yet.
    if (parsed.error.isEmpty() && parsed.newInstance && !parsed.commands.isEmpty()) {
        parsed.error = u"velmora: --%1 is for the running player, not with --new-instance"_s.arg(
            parsed.commands.first());
    }
    return parsed;
}

qsizetype PlayerCommandLine::ToolkitArgumentsEnd(const QStringList& arguments) {
    const qsizetype dash = arguments.indexOf(u"--"_s);
    return dash < 0 ? arguments.size() : dash;
}

namespace {

bool IsUri(const QString& argument) {
    static const QRegularExpression uri(u"^[A-Za-z][A-Za-z0-9+.-]+://"_s);
    return uri.match(argument).hasMatch();
}

} // namespace

QString PlayerCommandLine::Absolute(const QString& argument, const QString& workingDirectory) {
    return IsUri(argument) ? argument
                           : QDir::cleanPath(QDir(workingDirectory).absoluteFilePath(argument));
}

PlayerCommandLine::Item PlayerCommandLine::Classify(const QString& argument,
                                                    const QString& workingDirectory) {
    QString path;
    if (IsUri(argument)) {
        QUrl url(argument);
        const bool local = url.scheme().compare(u"file"_s, Qt::CaseInsensitive) == 0 &&
                           (url.host().isEmpty() || url.host() == u"localhost"_s);
        if (!url.isValid() || !local) {
            return {argument, Kind::Remote};
        }
        url.setHost(QString());
        path = QDir::cleanPath(url.toLocalFile());
    } else {
        path = Absolute(argument, workingDirectory);
    }

    const QFileInfo info(path);
    if (!info.exists()) {
        return {path, Kind::Missing};
    }
    if (info.isDir()) {
        return {path, Kind::Directory};
    }
    return {path, IsPlaylistName(path) ? Kind::Playlist : Kind::File};
}

QList<PlayerCommandLine::Item> PlayerCommandLine::ClassifyAll(const QStringList& arguments,
                                                              const QString& workingDirectory) {
    QList<Item> items;
    items.reserve(arguments.size());
    for (const QString& argument : arguments) {
        items << Classify(argument, workingDirectory);
    }
    return items;
}

bool PlayerCommandLine::IsPlaylistName(const QString& path) {
    for (const QString& suffix : {u".pl3"_s, u".m3u"_s, u".m3u8"_s}) {
        if (path.endsWith(suffix, Qt::CaseInsensitive) && path.size() > suffix.size()) {
            return true;
        }
    }
    return false;
}

QString PlayerCommandLine::Elided(const QString& path) {
    if (path.size() <= kShownAtMost) {
        return path;
    }
    // The end names the file, the start where it lies; the middle is what a reader skips.
    constexpr qsizetype kHead = kShownAtMost / 3;
    constexpr qsizetype kTail = kShownAtMost - kHead - 1;
    return path.left(kHead) + u'\u2026' + path.right(kTail);
}

QString PlayerCommandLine::NotOpenedMessage(const QList<Item>& items) {
    QStringList missing;
    QStringList remote;
    for (const Item& item : items) {
        if (item.kind == Kind::Missing) {
            missing << item.path;
        } else if (item.kind == Kind::Remote) {
            remote << item.path;
        }
    }
    QString text;
    AppendList(text,
               missing.size() == 1 ? tr("This file or folder does not exist:")
                                   : tr("These files or folders do not exist:"),
               missing);
    AppendList(text, tr("Only files on this computer can be played, not:"), remote);
    return text;
}
