/*
 * Gives a tag editor access to the player through one object, forwarding each call to the
 * navigator, media player, playlist or waiter. It keeps no copies, so answers reflect the state at
 * the time of the call. Only Pause adds logic of its own.
 */
#include "player/tags/PlayerTagEditorHost.h"

#include "common/services/Clock.h"
#include "common/services/Waiter.h"
#include "player/core/Navigator.h"
#include "player/core/media/MediaPlayer.h"
#include "player/core/playlist/PlaylistModel.h"

// The first four arguments are held by reference and must outlive this object. The function must
// not be empty, since CodePage calls it unchecked.
PlayerTagEditorHost::PlayerTagEditorHost(Navigator& navigator, MediaPlayer& media,
                                         const PlaylistModel& playlist, Waiter& waiter,
                                         std::function<common::CodePage()> codePage)
    : m_navigator(navigator)
    , m_media(media)
    , m_playlist(playlist)
    , m_waiter(waiter)
    , m_codePage(std::move(codePage)) {}

QString PlayerTagEditorHost::MediaPath() const {
    return m_media.MediaPath();
}

void PlayerTagEditorHost::SetMediaPath(const QString& path) {
    m_media.SetMediaPath(path);
}

int PlayerTagEditorHost::EntryCount() const {
    return m_playlist.Count();
}

QString PlayerTagEditorHost::Entry(int index) const {
    return m_playlist.TextAt(index);
}

bool PlayerTagEditorHost::IsSelected(int index) const {
    return m_playlist.IsSelected(index);
}

qint32 PlayerTagEditorHost::CurrentTrack() const {
    return m_navigator.CurrentTrack();
}

void PlayerTagEditorHost::SetCurrentTrack(qint32 track) {
    m_navigator.SetCurrentTrack(track);
}

void PlayerTagEditorHost::NextTrack() {
    m_navigator.NextTrack();
}

void PlayerTagEditorHost::SetPlayer1Caption(const QString& caption) {
    m_navigator.AnnounceCaption(caption);
}

bool PlayerTagEditorHost::WaitUntil(const std::function<bool()>& done) {
    return m_waiter.WaitFor(done);
}

// The condition is never true, so the wait lasts until the due time unless it is cut short. A
// negative length counts as 0: at time 1000, 250 is due at 1250 and -5 at 1000. The result is
// false once the waiter has ended, telling the caller to stop.
bool PlayerTagEditorHost::Pause(int ms) {
    const quint32 due = m_waiter.Time().NowMs() + static_cast<quint32>(qMax(ms, 0));
    (void)m_waiter.WaitUntil([] { return false; }, due);
    return !m_waiter.Ended();
}

common::CodePage PlayerTagEditorHost::CodePage() const {
    // Asked at each use: the setting is the suite's, and the renamer or the scanner may have
    // changed it.
    return m_codePage();
}
