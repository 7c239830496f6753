#include "player/playlist/SearchDIR.h"

#include "common/DirectoryReader.h"
#include "common/DirectoryWalk.h"
#include "common/PathText.h"
#include "common/services/FileDialogs.h"
#include "common/services/FolderBrowser.h"
#include "common/services/MessageBoxes.h"
#include "common/services/Waiter.h"
#include "player/core/PlayerTitle.h"
#include "player/core/PlaylistCommands.h"
#include "player/playlist/PathBytes.h"

#include <QMetaObject>

#include <thread>

SearchDIR::SearchDIR(PlaylistCommands& commands, MessageBoxes& messages, FileDialogs& files,
                     FolderBrowser& folders, Waiter& waiter, QObject* parent)
    : QObject(parent)
    , m_commands(commands)
    , m_messages(messages)
    , m_files(files)
    , m_folders(folders)
    , m_waiter(waiter) {}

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
    m_commands.Add(chosen, PlaylistCommands::Caption::FileName,
                   PlaylistCommands::LoadOrder::LoadThenAppend);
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
    m_waiter.WaitFor([&done] { return done; });
    walker.join();

    m_commands.Add(found.files, PlaylistCommands::Caption::TreeTitle,
                   PlaylistCommands::LoadOrder::LoadThenAppendKeepingTrack);
    m_searching = false;
    Q_EMIT Busy(false);
    m_messages.Show(MessageBoxes::Icon::Information, kPlayerTitle,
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
