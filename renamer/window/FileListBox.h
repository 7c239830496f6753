#pragma once

#include <QListWidget>

#include <string>
#include <vector>

// The MP3 files of one directory, matched without regard to letter case, several selectable.
class FileListBox : public QListWidget {
    Q_OBJECT

public:
    explicit FileListBox(QWidget* parent = nullptr);

    [[nodiscard]] QString Path() const { return m_path; }
    void SetPath(const QString& path);
    // Reads the directory again.
    void Refresh();

    // File names as the file system spells them.
    [[nodiscard]] std::vector<std::string> Names() const;
    [[nodiscard]] std::vector<std::string> SelectedNames() const;

private:
    QString m_path;
    std::vector<std::string> m_names;
};
