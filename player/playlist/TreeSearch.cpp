#include "player/playlist/TreeSearch.h"

#include "common/DirectoryReader.h"
#include "common/DirectoryWalk.h"
#include "common/PathText.h"
#include "common/services/Waiter.h"
#include "player/core/paths/PathBytes.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <thread>

TreeSearch::TreeSearch(Waiter& waiter, QObject* parent)
    : QObject(parent)
    , m_waiter(waiter) {}

void TreeSearch::Search(const QString& base, const Take& take) {
    Found found;
    Run([&found, &base] { found = CollectMp3Files(base); }, [&found, &take] { take(found); });
}

void TreeSearch::Run(const std::function<void()>& work, const std::function<void()>& then) {
    if (m_running++ == 0) {
        Q_EMIT SearchingChanged(true);
    }
    // A large tree on a slow disk, or a large playlist, takes seconds: the windows keep
    // repainting meanwhile. `work` has ended when the thread is joined.
    bool done = false;
    std::thread worker([this, &work, &done] {
        work();
        QMetaObject::invokeMethod(
            this, [&done] { done = true; }, Qt::QueuedConnection);
    });
    m_waiter.WaitFor([&done] { return done; });
    worker.join();
    if (!done) {
        // The end of the program cut the wait short: the news is posted by now, and it must
        // arrive while `done` still exists.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
    then();
    if (--m_running == 0) {
        Q_EMIT SearchingChanged(false);
    }
}

TreeSearch::Found TreeSearch::CollectMp3Files(const QString& base) {
    Found found;
    common::DirectoryWalk::Callbacks callbacks;
    callbacks.directory = [&found](const common::DirectoryWalk::Directory& directory) {
        ++found.directories;
        for (const common::DirectoryEntry& entry : directory.entries) {
            if (!common::IsMp3Name(entry.name)) {
                continue;
            }
            const bool file =
                entry.type == common::EntryType::File ||
                (entry.type == common::EntryType::Symlink &&
                 common::FollowedType(directory.fd, entry) == common::EntryType::File);
            if (file) {
                found.files << PathFromBytes(
                    QByteArray::fromStdString(directory.path + entry.name));
            }
        }
        return common::DirectoryWalk::Next::Continue;
    };
    // A directory that cannot be listed is still one that was searched.
    callbacks.unreadable = [&found](const std::string&, int) {
        ++found.directories;
        return common::DirectoryWalk::Next::Continue;
    };
    (void)common::DirectoryWalk().Walk(PathToBytes(base).toStdString(), callbacks);
    return found;
}
