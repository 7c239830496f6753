#pragma once

#include <QByteArray>
#include <QTest>

#include <fstream>
#include <iterator>

// File names as other systems and programs leave them on a disk: bytes that are no UTF-8, and
// one that is. Each test of a road that takes a path runs every one of them.
namespace filenamebytes {

inline void AddRows() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("Latin-1") << QByteArray("lat\xE9");
    QTest::newRow("Shift-JIS") << QByteArray("\x83\x65\x83\x58\x83\x67");
    QTest::newRow("lone 0x80") << QByteArray("a\x80z");
    QTest::newRow("UTF-8") << QByteArray("\xC3\xA9t\xC3\xA9");
}

// Written and read by the bytes themselves: Qt's file classes would turn them into UTF-8.
inline bool Write(const QByteArray& path, const QByteArray& bytes) {
    std::ofstream out(path.constData(), std::ios::binary);
    out.write(bytes.constData(), bytes.size());
    return bool(out.flush());
}

inline QByteArray Read(const QByteArray& path) {
    std::ifstream in(path.constData(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return QByteArray::fromStdString(bytes);
}

} // namespace filenamebytes
