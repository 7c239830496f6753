/*
 * Carries out the playlist commands by changing the model and then bringing the navigator's
 * current track, buttons and loaded file into line with it. Adding runs from Add, which sorts out
 * unusable names, to AddEntries, where the load order decides whether the first entry loads before
 * or after the model changes. Loading waits while events run, so what the playlist holds at that
 * moment is visible to other commands.
 */
#include "player/core/PlaylistCommands.h"

#include "common/services/MessageBoxes.h"
#include "player/core/Navigator.h"
#include "player/core/PlayerTitle.h"
#include "player/core/media/MediaFileName.h"
#include "player/core/paths/PathBytes.h"
#include "player/core/playlist/DeadEntry.h"
#include "player/core/playlist/PlaylistModel.h"

#include <algorithm>

namespace {

// Translated where shown: this exists before the translator is loaded.
const char* const kNoItems = QT_TRANSLATE_NOOP("PlaylistCommands", "No items in the playlist !!");

// A message box is no place for hundreds of lines.
constexpr qsizetype kListedAtMost = 15;

} // namespace

PlaylistCommands::PlaylistCommands(PlaylistModel& playlist, Navigator& navigator,
                                   MessageBoxes& messages, QObject* parent)
    : QObject(parent)
    , m_playlist(playlist)
    , m_navigator(navigator)
    , m_messages(messages) {}

void PlaylistCommands::SetPlaylistFileKnown(bool known) {
    m_playlistFileKnown = known;
}

// Leaves the current track and the track buttons alone, which RemoveAll resets.
void PlaylistCommands::NewPlaylist() {
    m_playlist.DeleteAll();
    SetPlaylistFileKnown(false);
}

// True means the caller has to stop: the playlist was empty and the user has been told.
bool PlaylistCommands::RemovalFindsNoItems() {
    if (m_playlist.Count() > 0) {
        return false;
    }
    m_messages.Show(MessageBoxes::Icon::None, kPlayerTitle, tr(kNoItems));
    return true;
}

void PlaylistCommands::RemoveSelected() {
    if (RemovalFindsNoItems()) {
        return;
    }
    (void)m_playlist.RemoveSelected();
    // Counted after the removal, as it may have taken the last entry. The current track's number
    // is not adjusted.
    m_navigator.SetTrackButtons(m_playlist.Count() > 0);
}

void PlaylistCommands::RemoveAll() {
    m_playlist.DeleteAll();
    SetPlaylistFileKnown(false);
    m_navigator.SetCurrentTrack(0);
    m_navigator.SetTrackButtons(false);
}

void PlaylistCommands::RemoveAllButSelected() {
    if (RemovalFindsNoItems()) {
        return;
    }
    (void)m_playlist.RemoveUnselected();
    m_navigator.SetTrackButtons(m_playlist.Count() > 0);
}

void PlaylistCommands::RemoveDeadFiles() {
    (void)m_playlist.RemoveWhere(EntryIsDead);
    // Also true if the playlist was empty to begin with; no message appears in that case. While
    // entries remain, the loaded file, the buttons and the current track stay as they are.
    if (m_playlist.Count() == 0) {
        m_navigator.Unload();
        m_navigator.SetTrackButtons(false);
        m_navigator.SetCurrentTrack(0);
    }
}

void PlaylistCommands::Add(const QStringList& given, Caption caption, LoadOrder order,
                           int position) {
    // Every call to the system would cut such a name at its NUL and reach another file.
    QStringList paths;
    QStringList withNul;
    // Both lists keep the given order, so the first usable path is the one that may load.
    for (const QString& path : given) {
        (PathHoldsNul(path) ? withNul : paths) << path;
    }
    // The usable entries go in before the message is shown.
    AddEntries(paths, caption, order, position);
    if (!withNul.isEmpty()) {
        ReportNul(withNul);
    }
}

void PlaylistCommands::ReportNul(const QStringList& paths) {
    QString text = paths.size() == 1
                       ? tr("This name holds a NUL byte, which no file name can; it was left out:")
                       : tr("These names hold a NUL byte, which no file name can; they were left "
                            "out:");
    // As URIs, where the NUL shows as %00.
    for (qsizetype i = 0; i < std::min(paths.size(), kListedAtMost); ++i) {
        text += u'\n' + QString::fromLatin1(FileUriFromPath(paths[i]));
    }
    // With 17 names, 15 are listed and the last line counts the other 2.
    if (paths.size() > kListedAtMost) {
        text += u'\n' + tr("... and %1 more").arg(paths.size() - kListedAtMost);
    }
    m_messages.Show(MessageBoxes::Icon::Exclamation, kPlayerTitle, text);
}

void PlaylistCommands::AddEntries(const QStringList& paths, Caption caption, LoadOrder order,
                                  int position) {
    switch (order) {
    case LoadOrder::LoadThenAppend:
    case LoadOrder::LoadThenAppendKeepingTrack:
        if (paths.isEmpty()) {
            return;
        }
        // Only an empty playlist loads anything; otherwise the new entries are just appended.
        // During this load the playlist is still empty, so a step arriving then turns the buttons
        // off; they are turned on after the append.
        if (m_playlist.Count() == 0) {
            LoadFirst(paths.first(), caption);
            if (order == LoadOrder::LoadThenAppend) {
                m_navigator.SetCurrentTrack(0);
            }
        }
        m_playlist.AppendAll(paths);
        m_navigator.SetTrackButtons(true);
        return;
    case LoadOrder::InsertThenLoad: {
        if (paths.isEmpty()) {
            return;
        }
        // Taken before the insert, since afterwards the count no longer tells whether the playlist
        // was empty.
        const int count = m_playlist.Count();
        Insert(paths, position);
        m_navigator.SetTrackButtons(true);
        if (count == 0) {
            // LoadTrack reads the path from the model, so the entry has to be in by now.
            m_navigator.LoadTrack(0);
        }
        return;
    }
    case LoadOrder::ReplaceThenLoad:
        // An empty file empties the playlist as well.
        m_playlist.SetTexts(paths);
        // With nothing to load, the buttons and the component's file stay as they were.
        if (paths.isEmpty()) {
            return;
        }
        m_navigator.SetTrackButtons(true);
        LoadFirst(paths.first(), caption);
        return;
    }
}

void PlaylistCommands::LoadFirst(const QString& path, Caption caption) {
    m_navigator.LoadIntoPlayer(path, caption == Caption::TreeTitle ? MediaFileName::TreeTitle(path)
                                                                   : MediaFileName::Caption(path));
}

void PlaylistCommands::Insert(const QStringList& paths, int position) {
    const int count = m_playlist.Count();
    // Anything outside 0 to count - 1 means the end, where no existing entry shifts and the
    // current track keeps its number.
    if (position < 0 || position >= count) {
        m_playlist.AppendAll(paths);
        return;
    }
    for (int i = 0; i < paths.size(); ++i) {
        // Adding i keeps the given order; a fixed position would reverse it.
        m_playlist.InsertAt(position + i, paths[i]);
    }
    const qint32 current = m_navigator.CurrentTrack();
    // An insert at the current track's own position pushes it down too, hence <=. With track 2
    // current, three paths put in at 1 make it track 5. Only the number changes; nothing is
    // loaded.
    if (count > 0 && position <= current) {
        m_navigator.SetCurrentTrack(current + static_cast<qint32>(paths.size()));
    }
}
