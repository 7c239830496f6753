#pragma once

#include <QListWidget>

// The directory list: the chain of directories from the root down to the current one, then
// the current one's subdirectories. Opening an entry (double click or Enter) goes there.
class DirListBox : public QListWidget {
    Q_OBJECT

public:
    explicit DirListBox(QWidget* parent = nullptr);

    [[nodiscard]] QString path() const { return m_path; }
    // Shows `path` without telling anyone.
    void setPath(const QString& path);

Q_SIGNALS:
    // The user went to another directory.
    void changed();

private:
    void open(QListWidgetItem* item);

    QString m_path;
};
