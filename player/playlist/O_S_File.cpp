/*
 * Carries out the playlist file commands by joining the dialogs, the playlist and the two file
 * formats. Opening reads the chosen file completely before the playlist is replaced; saving first
 * makes sure a name is known, then writes the playlist's texts under it. The name is kept here,
 * but whether it counts is a flag held by PlaylistCommands, so the two have to be changed
 * together. Reading and writing are static and choose the format by the file name.
 */
#include "player/playlist/O_S_File.h"

#include "common/services/FileDialogs.h"
#include "common/services/MessageBoxes.h"
#include "player/core/PlayerTitle.h"
#include "player/core/PlaylistCommands.h"
#include "player/core/playlist/PlaylistModel.h"
#include "player/playlist/M3uFile.h"
#include "player/playlist/PlaylistBytes.h"
#include "player/playlist/PlaylistFile.h"
#include "player/playlist/TreeSearch.h"

#include <QSaveFile>

namespace {

// Translated where shown: these exist before the translator is loaded.
const char* const kLoadFailed =
    QT_TRANSLATE_NOOP("O_S_File", "An error occured during loading playlist");
const char* const kSaveFailed =
    QT_TRANSLATE_NOOP("O_S_File", "An error occured during saving playlist");
const char* const kNothingToSave = QT_TRANSLATE_NOOP("O_S_File", "Error: No files in the playlist");

} // namespace

// Keeps references to its five collaborators, so each must outlive this object.
O_S_File::O_S_File(PlaylistCommands& commands, const PlaylistModel& playlist,
                   MessageBoxes& messages, FileDialogs& dialogs, TreeSearch& trees, QObject* parent)
    : QObject(parent)
    , m_commands(commands)
    , m_playlist(playlist)
    , m_messages(messages)
    , m_dialogs(dialogs)
    , m_trees(trees) {}

QString O_S_File::Ask(const QString& title, bool save) {
    FileDialogs::Options options;
    options.title = title;
    options.filters = {{tr("All files (*.*)"), QStringLiteral("*.*")},
                       {tr("Playlist Files (*.pl3)"), QStringLiteral("*.pl3")},
                       {tr("M3U Playlists (*.m3u;*.m3u8)"), QStringLiteral("*.m3u;*.m3u8")}};
    options.selectedFilter = 1;
    options.defaultSuffix = m_defaultSuffix;
    return save ? m_dialogs.SaveFile(options) : m_dialogs.OpenFile(options);
}

void O_S_File::OpenPlaylist() {
    if (m_trees.Searching()) {
        return;
    }
    const QString path = Ask(tr("Tarvish 98 - Choose playlist to load:"), false);
    std::optional<QStringList> entries;
    // Both lambdas capture locals of this function by reference, and the result is tested right
    // below, so this relies on Run returning only after they have finished.
    if (!path.isEmpty()) {
        // A large file takes seconds to read and parse: off the window thread, as a tree is
        // searched, and the entries go in before anything else may change the playlist.
        m_trees.Run([&entries, &path] { entries = ReadPlaylist(path); },
                    [this, &entries, &path] {
                        if (entries) {
                            Replace(path, *entries);
                        }
                    });
    }
    // Still unset when no file was chosen and when reading failed. A valid playlist without
    // entries is set but empty, so it does not come here: it replaces the playlist.
    if (!entries) {
        // A bad file never empties a good playlist.
        m_messages.Show(MessageBoxes::Icon::Critical, kPlayerTitle, tr(kLoadFailed));
        m_commands.SetPlaylistFileKnown(false);
    }
}

// Name and flag change together, so the next SavePlaylist writes to this file without asking.
void O_S_File::Replace(const QString& path, const QStringList& entries) {
    m_fileName = path;
    m_commands.SetPlaylistFileKnown(true);
    m_commands.Add(entries, PlaylistCommands::Caption::FileName,
                   PlaylistCommands::LoadOrder::ReplaceThenLoad);
}

// Settles the name only and writes nothing. A true result says there was something to save, not
// that a name was chosen; for that, callers look at PlaylistFileKnown.
bool O_S_File::SavePlaylistAs() {
    if (m_playlist.Count() == 0) {
        m_messages.Show(MessageBoxes::Icon::Critical, kPlayerTitle, tr(kNothingToSave));
        return false;
    }
    m_defaultSuffix = QStringLiteral("pl3");
    const QString path = Ask(tr("Tarvish 98 - Choose playlist name to save:"), true);
    if (path.isEmpty()) {
        m_messages.Show(MessageBoxes::Icon::Critical, kPlayerTitle, tr(kSaveFailed));
        m_commands.SetPlaylistFileKnown(false);
    } else {
        m_fileName = path;
        m_commands.SetPlaylistFileKnown(true);
    }
    return true;
}

void O_S_File::SavePlaylist() {
    if (!m_commands.PlaylistFileKnown()) {
        (void)SavePlaylistAs();
    }
    // The flag is read again because SavePlaylistAs may have left it false, and m_fileName must
    // not be written to then.
    if (!m_commands.PlaylistFileKnown()) {
        return;
    }
    // Calling an empty std::function would throw, so the default reading stands in until
    // SetTagReading has been called.
    if (!WritePlaylist(m_fileName, m_playlist.Texts(),
                       m_tagReading ? m_tagReading() : TagReading{})) {
        m_messages.Show(MessageBoxes::Icon::Critical, kPlayerTitle, tr(kSaveFailed));
    }
}

void O_S_File::SaveAsCommand() {
    if (SavePlaylistAs()) {
        SavePlaylist();
    }
}

// Static and free of member state, so OpenPlaylist can run it off the window thread.
std::optional<QStringList> O_S_File::ReadPlaylist(const QString& path, QString* why) {
    // Other players' lists, told by their names. Entries that name no local file (streams)
    // are left out: the player plays files.
    if (M3uFile::IsM3u(path)) {
        const M3uFile::ReadResult m3u = M3uFile::Read(path);
        if (!m3u.opened) {
            if (why != nullptr) {
                *why = m3u.error;
            }
            return std::nullopt;
        }
        // Only the paths are kept; lengths and titles from the file are dropped. A list that names
        // nothing but streams gives an empty list, which still counts as read.
        QStringList entries;
        for (const M3uEntry& entry : m3u.contents.entries) {
            entries << entry.path;
        }
        return entries;
    }
    PlaylistBytes file;
    if (!file.Read(path)) {
        if (why != nullptr) {
            *why = file.Error();
        }
        return std::nullopt;
    }
    std::optional<QStringList> entries = PlaylistFile::Parse(file.Take());
    // `entries` is tested first, so `why` is left untouched when the reading succeeds.
    if (!entries && why != nullptr) {
        *why = tr("not a playlist");
    }
    return entries;
}

bool O_S_File::WritePlaylist(const QString& path, const QStringList& entries,
                             const TagReading& reading) {
    if (M3uFile::IsM3u(path)) {
        // The playlist supplies texts alone, so each length is written as -1, unknown, and each
        // title is looked up anew through EntryFor.
        QList<M3uEntry> described;
        described.reserve(entries.size());
        for (const QString& entry : entries) {
            described << M3uFile::EntryFor(entry, -1, reading);
        }
        return M3uFile::Write(path, described).isEmpty();
    }
    // Formatted before the file is opened, so an entry that is too long fails without anything
    // being written.
    const std::optional<QByteArray> bytes = PlaylistFile::Format(entries);
    if (!bytes) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(*bytes) != bytes->size()) {
        file.cancelWriting();
        return false;
    }
    // The old file is replaced at this point and not before; its result is the last chance to
    // learn of a failure.
    return file.commit();
}
