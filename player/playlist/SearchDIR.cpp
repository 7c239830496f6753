#include "player/playlist/SearchDIR.h"

#include "common/DirectoryReader.h"
#include "common/DirectoryWalk.h"
#include "common/PathText.h"
#include "common/services/FileDialogs.h"
#include "common/services/FolderBrowser.h"
#include "common/services/Waiter.h"
#include "player/core/Main_Module.h"
#include "player/core/media/MediaFileName.h"
#include "player/core/playlist/PlaylistModel.h"
#include "player/playlist/PathBytes.h"

#include <QMetaObject>

#include <thread>

SearchDIR::SearchDIR(Main_Module& module, FileDialogs& files, FolderBrowser& folders,
                     QObject* parent)
    : QObject(parent)
    , m_module(module)
    , m_files(files)
    , m_folders(folders) {}

void SearchDIR::AddFiles() {
    FileDialogs::Options options;
    options.title = QStringLiteral("Choose files to add to playlist (multiselect support):");
    options.filters = {
        {QStringLiteral("Multimedia Files (*.avi,*.mpg,*.wav,*.mid,*.mod)"),
         QStringLiteral("*.avi;*.mpg;*.wav;*.mid;*.mod")},
        {QStringLiteral("MPEG1 Layer 3 Files (*.mp3)"), QStringLiteral("*.mp3")},
    };
    options.selectedFilter = 1;
    const QStringList chosen = m_files.OpenFiles(options);
    if (chosen.isEmpty()) {
        return;
    }
    PlaylistModel& playlist = m_module.Playlist();
    if (playlist.Count() == 0) {
        m_module.LoadIntoPlayer(chosen.first(), MediaFileName::Caption(chosen.first()));
        m_module.SetCurrentTrack(0);
    }
    playlist.AppendAll(chosen);
    m_module.SetTrackButtons(true);
}

void SearchDIR::AddDirectory() {
    if (m_searching) {
        return;
    }
    const QString base =
        m_folders.ChooseFolder(QStringLiteral("Subdirectories will be automatically searched for "
                                              "MP3s!!!"));
    if (base.isEmpty()) {
        return;
    }
    m_searching = true;
    Q_EMIT Busy(true);
    // A large tree on a slow disk takes seconds: the windows keep repainting meanwhile.
    Found found;
    bool done = false;
    std::thread walker([this, &base, &found, &done] {
        Found result = CollectMp3Files(base);
        QMetaObject::invokeMethod(
            this,
            [&found, &done, result = std::move(result)]() mutable {
                found = std::move(result);
                done = true;
            },
            Qt::QueuedConnection);
    });
    m_module.Waits().WaitFor([&done] { return done; });
    walker.join();

    PlaylistModel& playlist = m_module.Playlist();
    if (!found.files.isEmpty()) {
        if (playlist.Count() == 0) {
            m_module.LoadIntoPlayer(found.files.first(),
                                    MediaFileName::TreeTitle(found.files.first()));
        }
        playlist.AppendAll(found.files);
        m_module.SetTrackButtons(true);
    }
    m_searching = false;
    Q_EMIT Busy(false);
    m_module.Announce(Main_Module::Notice::Information,
                      CountMessage(found.directories, static_cast<int>(found.files.size())));
}

SearchDIR::Found SearchDIR::CollectMp3Files(const QString& base) {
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

QString SearchDIR::CountMessage(int directories, int files) {
    // Each number after a blank, where a sign would go; line feed before carriage return.
    return QStringLiteral(" %1 directories has(ve) been searched.\n\r %2 file(s) has(ve) been "
                          "found.")
        .arg(directories)
        .arg(files);
}
