/*
 * Fills the list for one directory and moves it when an entry is activated. SetPath rebuilds the
 * rows and stores each one's full path under kPathRole; Open reads that path back, calls SetPath
 * and then emits Changed, which SetPath itself does not.
 */
#include "renamer/window/DirListBox.h"

#include <QDir>

namespace {

constexpr int kPathRole = Qt::UserRole;

QString Indent(int level) {
    return QString(level * 2, QLatin1Char(' '));
}

} // namespace

DirListBox::DirListBox(QWidget* parent)
    : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this, &DirListBox::Open);
}

void DirListBox::SetPath(const QString& path) {
    m_path = QDir::cleanPath(path);
    clear();

    QStringList chain;
    // Walks up and prepends, so the root comes first: /srv/mp3 gives /, /srv and /srv/mp3 at
    // levels 0 to 2, and its subdirectories go to level 3.
    for (QDir dir(m_path);;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp()) {
            break;
        }
    }
    int level = 0;
    QListWidgetItem* current = nullptr;
    for (const auto& dirPath : chain) {
        const QString name = QDir(dirPath).isRoot() ? dirPath : QDir(dirPath).dirName();
        auto* item = new QListWidgetItem(Indent(level++) + name, this);
        item->setData(kPathRole, dirPath);
        current = item;
    }
    // Hidden directories stay hidden, as the tree walk leaves them out too.
    const auto subdirs = QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const auto& name : subdirs) {
        auto* item = new QListWidgetItem(Indent(level) + name, this);
        item->setData(kPathRole, QDir(m_path).filePath(name));
    }
    setCurrentItem(current);
}

void DirListBox::Open(QListWidgetItem* item) {
    // Copied out before SetPath, whose clear() deletes the item.
    const QString target = item->data(kPathRole).toString();
    if (target.isEmpty() || target == m_path) {
        return;
    }
    SetPath(target);
    Q_EMIT Changed();
}
