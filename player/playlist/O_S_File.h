#pragma once

#include "player/playlist/TrackTags.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class FileDialogs;
class MessageBoxes;
class PlaylistCommands;
class PlaylistModel;
class TreeSearch;

// The playlist file commands: open, save, save as, and the name of the current file. Whether
// that name is known (so that saving asks for none) is PlaylistCommands' PlaylistFileKnown.
class O_S_File : public QObject {
    Q_OBJECT

public:
    O_S_File(PlaylistCommands& commands, const PlaylistModel& playlist, MessageBoxes& messages,
             FileDialogs& dialogs, TreeSearch& trees, QObject* parent = nullptr);

    // The file is read off the window thread while the playlist's commands wait (see
    // TreeSearch); nothing starts while a search or another reading runs.
    void OpenPlaylist();
    void SavePlaylist();
    // Asks for the name to save under; false, without asking, when the playlist is empty.
    bool SavePlaylistAs();
    // "Save Playlist &As...": the name, then the save.
    void SaveAsCommand();

    [[nodiscard]] const QString& PlaylistFileName() const { return m_fileName; }

    // The whole file, checked, before anything else changes; nothing when it cannot be read or
    // is no playlist, and then `why` (when given) says which. A name ending in ".m3u" or
    // ".m3u8" is read as an M3U playlist. Only regular files are read, up to PlaylistBytes'
    // bound.
    [[nodiscard]] static std::optional<QStringList> ReadPlaylist(const QString& path,
                                                                 QString* why = nullptr);
    // Written beside the old file and renamed over it, so a failure leaves the old file as it
    // was. False on any failure, an entry too long for the format included. A name ending in
    // ".m3u" or ".m3u8" is written as an M3U playlist (see M3uFile::Form).
    [[nodiscard]] static bool WritePlaylist(const QString& path, const QStringList& entries,
                                            const TagReading& reading = {});

    // How the titles of an M3U playlist are read; "ID3v1 only" until told.
    void SetTagReading(std::function<TagReading()> reading) { m_tagReading = std::move(reading); }

private:
    [[nodiscard]] QString Ask(const QString& title, bool save);
    // The playlist becomes the entries of the file at `path`.
    void Replace(const QString& path, const QStringList& entries);

    PlaylistCommands& m_commands;
    const PlaylistModel& m_playlist;
    MessageBoxes& m_messages;
    FileDialogs& m_dialogs;
    TreeSearch& m_trees;
    QString m_fileName;
    std::function<TagReading()> m_tagReading;
    // Empty until the first save-as; from then on every dialog of these commands uses it.
    QString m_defaultSuffix;
};
