#include "player/window/DesktopOpener.h"

#include "common/services/MessageBoxes.h"
#include "player/core/PlaylistCommands.h"
#include "player/desktop/MediaOpener.h"
#include "player/playlist/window/Playlist.h"
#include "player/playlist/window/PlaylistView.h"
#include "player/window/DropTarget.h"
#include "player/window/MainForm.h"

#include <QAction>

using namespace Qt::StringLiterals;

DesktopOpener::DesktopOpener(PlaylistCommands& commands, MessageBoxes& messages, QObject* parent)
    : QObject(parent)
    , m_commands(commands)
    , m_messages(messages) {}

void DesktopOpener::ConnectTo(MainForm& window) {
    m_adding = window.Menu().MP_AF;
    connect(m_adding, &QAction::enabledChanged, this, [this](bool enabled) {
        if (enabled) {
            OpenWaiting();
        }
    });
    const auto atEnd = [this](const QList<QUrl>& urls, int) { OpenUrls(urls, -1); };
    connect(DropTarget::OnWindow(window), &DropTarget::Dropped, this, atEnd);
    if (Playlist* playlist = window.PlaylistWindow()) {
        connect(DropTarget::OnWindow(*playlist), &DropTarget::Dropped, this, atEnd);
        connect(DropTarget::OnList(*playlist->List1()), &DropTarget::Dropped, this,
                &DesktopOpener::OpenUrls);
    }
}

void DesktopOpener::OpenArguments(const QStringList& arguments, const QString& workingDirectory) {
    Open(PlayerCommandLine::ClassifyAll(arguments, workingDirectory), -1);
}

void DesktopOpener::OpenUrls(const QList<QUrl>& urls, int position) {
    Open(MediaOpener::ClassifyUrls(urls), position);
}

void DesktopOpener::Open(const QList<PlayerCommandLine::Item>& items, int position) {
    if (m_adding && !m_adding->isEnabled()) {
        m_waiting.push_back({items, position});
        return;
    }
    const MediaOpener::Result result =
        MediaOpener::Expand(items, MediaOpener::WalkMp3Files, MediaOpener::ReadPlaylistFile);
    // The rest opens first: the first track plays while the message waits for its answer.
    m_commands.Add(result.entries, PlaylistCommands::Caption::FileName,
                   PlaylistCommands::LoadOrder::InsertThenLoad, position);
    if (!result.message.isEmpty()) {
        m_messages.Show(MessageBoxes::Icon::Exclamation, u"Velmora98"_s, result.message);
    }
}

void DesktopOpener::OpenWaiting() {
    // Each may run nested waits (a load, a message), inside which more can arrive.
    while (!m_waiting.isEmpty() && (!m_adding || m_adding->isEnabled())) {
        const auto [items, position] = m_waiting.takeFirst();
        Open(items, position);
    }
}
