#pragma once

#include <QListWidget>

#include <string>
#include <vector>

// The MP3 files of one directory, matched without regard to letter case, several selectable.
class FileListBox : public QListWidget {
    Q_OBJECT

public:
    explicit FileListBox(QWidget* parent = nullptr);

    [[nodiscard]] QString path() const { return m_path; }
    void setPath(const QString& path);
    // Reads the directory again.
    void refresh();

    // File names as the file system spells them.
    [[nodiscard]] std::vector<std::string> names() const;
    [[nodiscard]] std::vector<std::string> selectedNames() const;

private:
    QString m_path;
    std::vector<std::string> m_names;
};
