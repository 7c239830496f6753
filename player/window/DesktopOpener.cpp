#include "player/window/DesktopOpener.h"

#include "common/services/MessageBoxes.h"
#include "player/core/CommandQueue.h"
#include "player/core/PlaylistCommands.h"
#include "player/desktop/MediaOpener.h"
#include "player/playlist/TreeSearch.h"
#include "player/playlist/window/Playlist.h"
#include "player/playlist/window/PlaylistView.h"
#include "player/window/DropTarget.h"
#include "player/window/MainForm.h"

using namespace Qt::StringLiterals;

DesktopOpener::DesktopOpener(PlaylistCommands& commands, TreeSearch& trees, MessageBoxes& messages,
                             QObject* parent)
    : QObject(parent)
    , m_commands(commands)
    , m_trees(trees)
    , m_messages(messages) {
    connect(&m_trees, &TreeSearch::SearchingChanged, this, [this](bool searching) {
        if (!searching) {
            OpenWaiting();
        }
    });
}

void DesktopOpener::ConnectTo(MainForm& window) {
    // A drop may come while a load or a search waits: it opens in its turn, never inside.
    CommandQueue* queue = &window.Queue();
    const auto inTurn = [this, queue](const QList<QUrl>& urls, int position) {
        queue->Post([this, urls, position] { OpenUrls(urls, position); });
    };
    const auto atEnd = [inTurn](const QList<QUrl>& urls, int) { inTurn(urls, -1); };
    connect(DropTarget::OnWindow(window), &DropTarget::Dropped, this, atEnd);
    if (Playlist* playlist = window.PlaylistWindow()) {
        connect(DropTarget::OnWindow(*playlist), &DropTarget::Dropped, this, atEnd);
        connect(DropTarget::OnList(*playlist->List1()), &DropTarget::Dropped, this, inTurn);
    }
}

void DesktopOpener::OpenArguments(const QStringList& arguments, const QString& workingDirectory) {
    Open(PlayerCommandLine::ClassifyAll(arguments, workingDirectory), -1);
}

void DesktopOpener::OpenUrls(const QList<QUrl>& urls, int position) {
    Open(MediaOpener::ClassifyUrls(urls), position);
}

void DesktopOpener::Open(const QList<PlayerCommandLine::Item>& items, int position) {
    if (Busy()) {
        m_waiting.push_back({items, position});
        return;
    }
    // Folders are walked as "&Add Directory..." walks them and playlists read, with the windows
    // going on.
    const auto walk = [this](const QString& directory) {
        QStringList files;
        m_trees.Search(directory,
                       [&files](const TreeSearch::Found& found) { files = found.files; });
        return files;
    };
    const auto read = [this](const QString& playlist) {
        MediaOpener::PlaylistContents contents;
        m_trees.Run([&contents, &playlist] { contents = MediaOpener::ReadPlaylistFile(playlist); },
                    [] {});
        return contents;
    };
    m_expanding = true;
    const MediaOpener::Result result = MediaOpener::Expand(items, walk, read);
    m_expanding = false;
    // The rest opens first: the first track plays while the message waits for its answer.
    m_commands.Add(result.entries, PlaylistCommands::Caption::FileName,
                   PlaylistCommands::LoadOrder::InsertThenLoad, position);
    if (!result.message.isEmpty()) {
        m_messages.Show(MessageBoxes::Icon::Exclamation, u"Velmora98"_s, result.message);
    }
    // What came during this opening's walks goes in after it.
    OpenWaiting();
}

bool DesktopOpener::Busy() const {
    return m_expanding || m_trees.Searching();
}

void DesktopOpener::OpenWaiting() {
    // Each may run nested waits (a load, a message), inside which more can arrive.
    while (!m_waiting.isEmpty() && !Busy()) {
        const auto [items, position] = m_waiting.takeFirst();
        Open(items, position);
    }
}
