#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Files with exact bytes in a temporary directory, for round trips with byte-level checks.
class TagFixture {
public:
    TagFixture();

    [[nodiscard]] QString write(const char* name, const QByteArray& bytes) const;
    [[nodiscard]] static QByteArray contents(const QString& path);
    [[nodiscard]] QString path(const QString& name) const { return m_dir.filePath(name); }

    // Audio-like bytes that hold no "tag" in any letter case.
    [[nodiscard]] static QByteArray audio(int size);
    // A 128-byte record with the fields placed as given (the marker as given, too).
    [[nodiscard]] static QByteArray record(const QByteArray& marker, const QByteArray& title,
                                           const QByteArray& artist, char filler = ' ');

private:
    QTemporaryDir m_dir;
};
