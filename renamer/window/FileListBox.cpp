#include "renamer/window/FileListBox.h"

#include "renamer/core/DirectoryListing.h"
#include "renamer/core/MainModule.h"

#include <QFile>

FileListBox::FileListBox(QWidget* parent)
    : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void FileListBox::setPath(const QString& path) {
    m_path = path;
    refresh();
}

void FileListBox::refresh() {
    clear();
    const quillet::DirectoryListing listing(
        quillet::WithTrailingSlash(QFile::encodeName(m_path).toStdString()),
        quillet::Mp3Entries::AllFiles);
    m_names = listing.mp3Files();
    for (const auto& name : m_names) {
        addItem(QFile::decodeName(QByteArray::fromStdString(name)));
    }
}

std::vector<std::string> FileListBox::names() const {
    return m_names;
}

std::vector<std::string> FileListBox::selectedNames() const {
    std::vector<std::string> selected;
    for (int i = 0; i < count() && i < static_cast<int>(m_names.size()); ++i) {
        if (item(i)->isSelected()) {
            selected.push_back(m_names[static_cast<std::size_t>(i)]);
        }
    }
    return selected;
}
