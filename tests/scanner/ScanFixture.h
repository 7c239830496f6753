#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary tree of MP3 files with exact bytes.
class ScanFixture {
public:
    // A 128-byte record: "TAG" and the fields blank-padded (or padded with `filler`).
    [[nodiscard]] static QByteArray Tag(const QByteArray& title, const QByteArray& artist,
                                        const QByteArray& album = {}, const QByteArray& year = {},
                                        const QByteArray& comment = {}, char filler = ' ');
    // Audio-like bytes without a capital "TAG" and without NULs.
    [[nodiscard]] static QByteArray Audio(int size = 600);

    // Writes `bytes` to `relative` below the root, creating its directories.
    QString File(const QString& relative, const QByteArray& bytes) const;
    QString Dir(const QString& relative) const;
    void Link(const QString& target, const QString& relative) const;

    [[nodiscard]] QString root() const { return m_dir.path() + QLatin1Char('/'); }
    [[nodiscard]] QString path(const QString& relative) const { return m_dir.filePath(relative); }
    [[nodiscard]] static QByteArray Contents(const QString& path);

private:
    QTemporaryDir m_dir;
};
