#pragma once

#include <QObject>
#include <QStringList>

class MessageBoxes;
class Navigator;
class PlaylistModel;

// The playlist's commands that are more than one model operation: the removals, a new
// playlist, and adding entries, which every way of adding goes through.
class PlaylistCommands : public QObject {
    Q_OBJECT

public:
    // What the player's frame shows for a first entry that loads: its file name, or the title
    // of a tree (see MediaFileName).
    enum class Caption { FileName, TreeTitle };
    // Whether and when the first new entry loads.
    enum class LoadOrder {
        // Files picked in the dialog: into an empty playlist the first loads before any goes
        // in, and becomes the current track.
        LoadThenAppend,
        // A searched tree: the same, with the current track left where it was.
        LoadThenAppendKeepingTrack,
        // From outside (the command line, a drop, the desktop's media controls): in before
        // `position`, or at the end for -1; an entry put in before the current track moves it
        // on with it. Into an empty playlist the first then becomes the current track and loads
        // (always by its file name).
        InsertThenLoad,
        // A playlist file: the entries take the playlist's place and the first loads; the
        // current track is left where it was.
        ReplaceThenLoad,
    };

    PlaylistCommands(PlaylistModel& playlist, Navigator& navigator, MessageBoxes& messages,
                     QObject* parent = nullptr);

    // Whether the playlist has a file, so that saving asks for no name.
    [[nodiscard]] bool PlaylistFileKnown() const { return m_playlistFileKnown; }
    void SetPlaylistFileKnown(bool known);

    void NewPlaylist();
    void RemoveSelected();
    void RemoveAll();
    void RemoveAllButSelected();
    void RemoveDeadFiles();

    // A path holding a NUL is left out and reported; the rest go in.
    void Add(const QStringList& paths, Caption caption, LoadOrder order, int position = -1);

private:
    [[nodiscard]] bool RemovalFindsNoItems();
    void AddEntries(const QStringList& paths, Caption caption, LoadOrder order, int position);
    void ReportNul(const QStringList& paths);
    void LoadFirst(const QString& path, Caption caption);
    void Insert(const QStringList& paths, int position);

    PlaylistModel& m_playlist;
    Navigator& m_navigator;
    MessageBoxes& m_messages;
    bool m_playlistFileKnown = false;
};
