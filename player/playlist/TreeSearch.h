#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class Waiter;

// Every MP3 file of a directory tree, for "&Add Directory..." and for the folders the desktop
// hands the player, and the reading of playlist files. The tree is walked on a thread of its own
// while the windows go on; while a search runs, nothing else may change the playlist (see
// SearchingChanged).
class TreeSearch : public QObject {
    Q_OBJECT

public:
    // What a walk of a tree found: every directory searched (the chosen one included, and
    // those that could not be read), and the MP3 files, directory by directory in depth-first
    // order. Paths are kept exactly as the file system gives them.
    struct Found {
        int directories = 0;
        QStringList files;
    };
    using Take = std::function<void(const Found& found)>;

    explicit TreeSearch(Waiter& waiter, QObject* parent = nullptr);

    // Walks `base`, waiting through the waiter, and hands what it found to `take` while the
    // search still counts as running, so the playlist changes before anything else may.
    void Search(const QString& base, const Take& take);
    // Any other slow work on the playlist's files (reading a playlist file) the same way: `work`
    // on a thread of its own while the windows go on, then `then` on the calling thread while
    // the search still counts as running.
    void Run(const std::function<void()>& work, const std::function<void()>& then);
    [[nodiscard]] bool Searching() const { return m_running > 0; }

    // The walk itself, on the calling thread. Directories whose names begin with "." are left
    // out with all below them; links to directories are not followed; links to files count as
    // files.
    [[nodiscard]] static Found CollectMp3Files(const QString& base);

Q_SIGNALS:
    // A search starts (true) or the last running one has ended (false).
    void SearchingChanged(bool searching);

private:
    Waiter& m_waiter;
    int m_running = 0;
};
