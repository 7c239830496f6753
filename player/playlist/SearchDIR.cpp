/*
 * Takes files from a picker or a directory tree and passes them to the playlist commands. Picked
 * files are handed straight over. A directory goes through TreeSearch, which keeps the windows
 * running while it waits, so the entries are added in its callback and the counts are reported
 * once it has returned.
 */
#include "player/playlist/SearchDIR.h"

#include "common/services/FileDialogs.h"
#include "common/services/FolderBrowser.h"
#include "common/services/MessageBoxes.h"
#include "player/core/PlayerTitle.h"
#include "player/core/PlaylistCommands.h"
#include "player/playlist/TreeSearch.h"

SearchDIR::SearchDIR(PlaylistCommands& commands, TreeSearch& trees, MessageBoxes& messages,
                     FileDialogs& files, FolderBrowser& folders, QObject* parent)
    : QObject(parent)
    , m_commands(commands)
    , m_trees(trees)
    , m_messages(messages)
    , m_files(files)
    , m_folders(folders) {}

void SearchDIR::AddFiles() {
    FileDialogs::Options options;
    options.title = tr("Choose files to add to playlist (multiselect support):");
    options.filters = {
        {tr("Multimedia Files (*.avi,*.mpg,*.wav,*.mid,*.mod)"),
         QStringLiteral("*.avi;*.mpg;*.wav;*.mid;*.mod")},
        {tr("MPEG1 Layer 3 Files (*.mp3)"), QStringLiteral("*.mp3")},
    };
    options.selectedFilter = 1;
    const QStringList chosen = m_files.OpenFiles(options);
    m_commands.Add(chosen, PlaylistCommands::Caption::FileName,
                   PlaylistCommands::LoadOrder::LoadThenAppend);
}

void SearchDIR::AddDirectory() {
    // Events still run during a search, so this can be called again from inside Search; the second
    // call ends here.
    if (m_trees.Searching()) {
        return;
    }
    const QString base =
        m_folders.ChooseFolder(tr("Subdirectories will be automatically searched for MP3s!!!"));
    if (base.isEmpty()) {
        return;
    }
    // Search returns only after the callback has run, so capturing this local by reference holds,
    // and its counts are still there for the message.
    TreeSearch::Found found;
    m_trees.Search(base, [this, &found](const TreeSearch::Found& result) {
        found = result;
        m_commands.Add(found.files, PlaylistCommands::Caption::TreeTitle,
                       PlaylistCommands::LoadOrder::LoadThenAppendKeepingTrack);
    });
    m_messages.Show(MessageBoxes::Icon::Information, kPlayerTitle,
                    CountMessage(found.directories, static_cast<int>(found.files.size())));
}

// The first arg fills %1 and the second %2, so 3 and 12 report 3 directories and 12 files.
QString SearchDIR::CountMessage(int directories, int files) {
    // Each number after a blank, where a sign would go; line feed before carriage return.
    return tr(" %1 directories has(ve) been searched.\n\r %2 file(s) has(ve) been found.")
        .arg(directories)
        .arg(files);
}
