#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// MP3-like files with exact tag bytes in a temporary directory.
class Mp3Fixture {
public:
    struct Tag {
        QByteArray title{};
        QByteArray artist{};
        QByteArray album{};
        QByteArray year{};
        QByteArray comment{};
        QByteArray marker = "TAG";
        char filler = ' ';
    };

    // Audio-like bytes without "tag" in any case, then the 128-byte record.
    [[nodiscard]] static QByteArray Tagged(const Tag& tag);
    [[nodiscard]] static QByteArray Untagged() { return Audio(300); }
    [[nodiscard]] static QByteArray Audio(int size);

    [[nodiscard]] QString root() const { return m_dir.path(); }
    [[nodiscard]] QString path(const QString& relative) const;
    // Writes the file, making its directories first.
    QString write(const QString& relative, const QByteArray& bytes) const;
    void makeDir(const QString& relative) const;

    // The names in a directory, sorted.
    [[nodiscard]] QStringList entries(const QString& relative = {}) const;
    // The sorted checksums of all files below a directory: the same set means nothing lost.
    [[nodiscard]] QList<QByteArray> checksums(const QString& relative = {}) const;

private:
    QTemporaryDir m_dir;
};
