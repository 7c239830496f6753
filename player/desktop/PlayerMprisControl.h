#pragma once

#include "player/desktop/MprisControl.h"
#include "player/playlist/TrackTags.h"

#include <QObject>

#include <functional>

class MediaPlayer;
class MprisWindowSide;
class Navigator;
class PlaybackLevels;
class PlaylistModel;
class TrackSteps;
class Transport;

// The media controls' commands done with the player's own: Next and Previous are the track
// buttons, Volume and Rate move the bars' values, play, pause, stop and seeks are the
// transport's, as the component's buttons and the keys. OpenUri appends a local file and plays
// it, as a double-click on its entry does.
class PlayerMprisControl : public QObject, public MprisControl {
    Q_OBJECT

public:
    PlayerMprisControl(Navigator& navigator, Transport& transport, MediaPlayer& media,
                       const PlaylistModel& playlist, PlaybackLevels& levels,
                       MprisWindowSide& window, QObject* parent = nullptr);

    // How the track's tags are read; "ID3v1 only" until told.
    void SetTagReading(std::function<TagReading()> reading) { m_tagReading = std::move(reading); }

    [[nodiscard]] State CurrentState() const override;
    void Play() override;
    void Pause() override;
    void PlayPause() override;
    void Stop() override;
    void Seek(qint64 microseconds) override;
    bool SetPosition(int track, qint64 microseconds) override;
    void Next() override;
    void Previous() override;
    // Next and Previous in a row, loading once; nothing while the track buttons are off.
    void Step(const TrackSteps& steps);
    void SetVolumeBar(int value) override;
    void SetRate(double rate) override;
    [[nodiscard]] QString OpenUri(const QString& uri) override;
    // Files given by OpenUri in a row, opened together: added at the end, and the last one
    // plays. Those that went meanwhile are left out, as the opener leaves them out.
    void OpenUris(const QStringList& uris);
    // Why OpenUri would refuse `uri`, or an empty text; asks nothing of the player.
    [[nodiscard]] static QString UriRefusal(const QString& uri);
    void Raise() override;
    void Quit() override;

Q_SIGNALS:
    // Something the media controls show may have changed.
    void Changed();
    // The place was moved by a seek, in microseconds.
    void Seeked(qint64 position);

private:
    [[nodiscard]] const TrackTags& TagsOf(const QString& path) const;

    Navigator& m_navigator;
    Transport& m_transport;
    MediaPlayer& m_media;
    const PlaylistModel& m_playlist;
    PlaybackLevels& m_levels;
    MprisWindowSide& m_window;
    // The tag of the loaded file, read once per file.
    mutable QString m_tagsPath;
    mutable TrackTags m_tags;
    mutable common::TagSource m_tagsSource = common::TagSource::Id3v1Only;
    std::function<TagReading()> m_tagReading;
};
