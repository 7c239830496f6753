/*
 * Turns the words of a command line into options and items to open, and words the message about
 * those that cannot be opened. Parse only sorts the arguments and never looks at the disk;
 * Classify then makes each one a clean absolute path and asks the file system what lies there.
 * NotOpenedMessage picks the missing and remote items out of the classified list. Everything is
 * static and keeps no state between calls.
 */
#include "player/desktop/PlayerCommandLine.h"

#include "common/CommandLineText.h"
#include "player/core/paths/PathBytes.h"
#include "player/core/paths/PathOnDisk.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// A message box is no place for hundreds of lines.
constexpr qsizetype kListedAtMost = 15;

// Adds one section to `text`, set off by a blank line from an earlier one, or nothing at all for
// an empty list. With 17 lines, 15 are shown and "... and 2 more" follows.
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

// The terminal's texts come from the command lines' catalogue: --help answers before Qt starts.
QString PlayerCommandLine::Usage() {
    // The help as written, one line of source for each line of output.
    // clang-format off
    return QString::fromUtf8(common::Tr(
           "Usage: velmora [FILE | DIRECTORY | PLAYLIST]...\n"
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
           "Paths may also be given as file:// URIs.\n"));
    // clang-format on
}

QString PlayerCommandLine::Version() {
    return u"velmora " SUITE_VERSION "\n"_s;
}

// Goes on to the end even after an error, so the other fields are filled in all the same. For
// example, "--next -- -h" gives the command "next" and the argument "-h", with help left false.
PlayerCommandLine::Parsed PlayerCommandLine::Parse(const QStringList& arguments) {
    Parsed parsed;
    // True until the first "--"; from then on every argument is an item, so that a file named
    // "-x.mp3" can be opened. A second "--" is an item as well.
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
            // Drops the two dashes: "--play-pause" becomes "play-pause".
            parsed.commands << argument.mid(2);
        } else if (options && argument.size() > 1 && argument.startsWith(u'-')) {
            // The first unknown option is the one reported; later ones do not replace it.
            if (parsed.error.isEmpty()) {
                parsed.error =
                    u"velmora: "_s + QString::fromUtf8(common::Tr("unknown option ")) + argument;
            }
        } else {
            parsed.arguments << argument;
        }
    }
    // A new player has no track to step or pause yet.
    if (parsed.error.isEmpty() && parsed.newInstance && !parsed.commands.isEmpty()) {
        // Names the first command given. An unknown option found above takes precedence over this
        // error.
        parsed.error =
            u"velmora: "_s +
            QString::fromUtf8(common::Tr("--%1 is for the running player, not with --new-instance"))
                .arg(parsed.commands.first());
    }
    return parsed;
}

// Uses the same "--" as Parse: for "-a b -- -c" the answer is 2, and without a "--" it is the full
// count.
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

// A URI has to stay untouched here, since joining it to the directory would make a path of it that
// Classify could no longer recognise.
QString PlayerCommandLine::Absolute(const QString& argument, const QString& workingDirectory) {
    return IsUri(argument) ? argument : AbsolutePath(argument, workingDirectory);
}

// Looks at the disk at the moment of the call, so the answer can be out of date by the time the
// item is opened.
PlayerCommandLine::Item PlayerCommandLine::Classify(const QString& argument,
                                                    const QString& workingDirectory) {
    QString path;
    if (IsUri(argument)) {
        // Percent-encoded bytes are the name's bytes, UTF-8 or not.
        const std::optional<QString> local = PathFromFileUri(QUrl(argument));
        if (!local) {
            // Returned before any look at the disk, with the text as the user gave it for the
            // message.
            return {argument, Kind::Remote};
        }
        // No file has a NUL in its name; the system would look up the name cut at it.
        if (PathHoldsNul(*local)) {
            // Keeps the argument as given, not the decoded name.
            return {argument, Kind::Missing};
        }
        // Works on the text alone: "/music/../a.mp3" becomes "/a.mp3" without following links.
        path = QDir::cleanPath(*local);
    } else {
        path = Absolute(argument, workingDirectory);
    }

    switch (PathOnDisk::TypeOf(path)) {
    case PathOnDisk::Type::Missing:
        return {path, Kind::Missing};
    case PathOnDisk::Type::Directory:
        return {path, Kind::Directory};
    case PathOnDisk::Type::File:
    case PathOnDisk::Type::Other:
        break;
    }
    // Only the name tells a playlist from a media file; the content is not read. A directory named
    // "mix.m3u" has already returned above as a directory.
    return {path, IsPlaylistName(path) ? Kind::Playlist : Kind::File};
}

// One item for each argument, in the given order, duplicates included.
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
        // The second test keeps a bare ".m3u" from counting as a playlist; "Mix.M3U8" does count.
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
    // The 1 is the ellipsis: 80 + 1 + 159 makes exactly 240, so a path of 250 characters loses 11
    // from its middle.
    constexpr qsizetype kTail = kShownAtMost - kHead - 1;
    return path.left(kHead) + u'\u2026' + path.right(kTail);
}

// Items of the other kinds are passed over, so a list without missing or remote items leaves the
// text empty. The missing ones come first, each group in the order of `items`.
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
