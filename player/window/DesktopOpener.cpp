#include "player/window/DesktopOpener.h"

#include "common/desktop/MessageBoxes.h"
#include "player/core/Main_Module.h"
#include "player/desktop/MediaOpener.h"
#include "player/playlist/window/Playlist.h"
#include "player/playlist/window/PlaylistView.h"
#include "player/window/DropTarget.h"
#include "player/window/MainForm.h"

using namespace Qt::StringLiterals;

namespace {

void Open(Main_Module& module, MessageBoxes& messages, const QList<PlayerCommandLine::Item>& items,
          int position) {
    const MediaOpener::Result result =
        MediaOpener::Expand(items, MediaOpener::WalkMp3Files, MediaOpener::ReadPlaylistFile);
    // The rest opens first: the first track plays while the message waits for its answer.
    module.AddEntries(result.entries, position);
    if (!result.message.isEmpty()) {
        messages.Show(MessageBoxes::Icon::Exclamation, u"Velmora98"_s, result.message);
    }
}

} // namespace

DesktopOpener::DesktopOpener(Main_Module& module, MessageBoxes& messages, QObject* parent)
    : QObject(parent)
    , m_module(module)
    , m_messages(messages) {}

void DesktopOpener::AcceptDrops(MainForm& window) {
    const auto atEnd = [this](const QList<QUrl>& urls, int) { OpenUrls(urls, -1); };
    connect(DropTarget::OnWindow(window), &DropTarget::Dropped, this, atEnd);
    if (Playlist* playlist = window.PlaylistWindow()) {
        connect(DropTarget::OnWindow(*playlist), &DropTarget::Dropped, this, atEnd);
        connect(DropTarget::OnList(*playlist->List1()), &DropTarget::Dropped, this,
                &DesktopOpener::OpenUrls);
    }
}

void DesktopOpener::OpenArguments(const QStringList& arguments, const QString& workingDirectory) {
    Open(m_module, m_messages, PlayerCommandLine::ClassifyAll(arguments, workingDirectory), -1);
}

void DesktopOpener::OpenUrls(const QList<QUrl>& urls, int position) {
    Open(m_module, m_messages, MediaOpener::ClassifyUrls(urls), position);
}
