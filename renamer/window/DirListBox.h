#pragma once

#include <QListWidget>

// The directory list: the chain of directories from the root down to the current one, then
// the current one's subdirectories. Opening an entry (double click or Enter) goes there.
class DirListBox : public QListWidget {
    Q_OBJECT

public:
    explicit DirListBox(QWidget* parent = nullptr);

    [[nodiscard]] QString Path() const { return m_path; }
    // Shows `path` without telling anyone.
    void SetPath(const QString& path);

Q_SIGNALS:
    // The user went to another directory.
    void Changed();

private:
    void Open(QListWidgetItem* item);

    QString m_path;
};
