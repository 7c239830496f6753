/*
 * Lists a directory's MP3 files and hands back their names as bytes. Refresh keeps the bytes in
 * m_names and shows decoded text, so row i and m_names[i] must stay the same file: sorting or
 * removing rows alone would make SelectedNames return other files.
 */
#include "renamer/window/FileListBox.h"

#include "renamer/core/DirectoryListing.h"

#include "common/PathText.h"

#include <QFile>

FileListBox::FileListBox(QWidget* parent)
    : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void FileListBox::SetPath(const QString& path) {
    m_path = path;
    Refresh();
}

void FileListBox::Refresh() {
    clear();
    const quillet::DirectoryListing listing(
        common::WithTrailingSlash(QFile::encodeName(m_path).toStdString()),
        quillet::Mp3Entries::AllFiles);
    m_names = listing.Mp3Files();
    for (const auto& name : m_names) {
        addItem(QFile::decodeName(QByteArray::fromStdString(name)));
    }
}

std::vector<std::string> FileListBox::Names() const {
    return m_names;
}

std::vector<std::string> FileListBox::SelectedNames() const {
    std::vector<std::string> selected;
    for (int i = 0; i < count() && i < static_cast<int>(m_names.size()); ++i) {
        if (item(i)->isSelected()) {
            // The stored bytes, not the row's text: decoding can lose a name that does not fit the
            // locale's encoding.
            selected.push_back(m_names[static_cast<std::size_t>(i)]);
        }
    }
    return selected;
}
