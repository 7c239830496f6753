#pragma once

#include "player/tags/TagEditorHost.h"

#include <functional>

class MediaPlayer;
class Navigator;
class PlaylistModel;
class Waiter;

// The tag editor's player: the media component, the playlist and the track steps of the
// Navigator, with every wait through the waiter, whose end (the main window has closed) cuts
// the editor's waits short.
class PlayerTagEditorHost final : public TagEditorHost {
public:
    PlayerTagEditorHost(Navigator& navigator, MediaPlayer& media, const PlaylistModel& playlist,
                        Waiter& waiter, std::function<common::CodePage()> codePage);

    [[nodiscard]] QString MediaPath() const override;
    void SetMediaPath(const QString& path) override;
    [[nodiscard]] int EntryCount() const override;
    [[nodiscard]] QString Entry(int index) const override;
    [[nodiscard]] bool IsSelected(int index) const override;
    [[nodiscard]] qint32 CurrentTrack() const override;
    void SetCurrentTrack(qint32 track) override;
    void NextTrack() override;
    void SetPlayer1Caption(const QString& caption) override;
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done) override;
    [[nodiscard]] bool Pause(int ms) override;
    [[nodiscard]] common::CodePage CodePage() const override;

private:
    Navigator& m_navigator;
    MediaPlayer& m_media;
    const PlaylistModel& m_playlist;
    Waiter& m_waiter;
    std::function<common::CodePage()> m_codePage;
};
