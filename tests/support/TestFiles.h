#pragma once

#include <QByteArray>
#include <QString>

// Byte-exact files for the tests' fixtures.
namespace testfiles {

// Audio-like bytes: digits and 0xFF only, so never a marker in any letter case and never a NUL.
[[nodiscard]] QByteArray AudioBytes(int size);

// Writes `bytes` to `path`, creating its parent directories; a fixture that cannot be written
// ends the test run.
QString Write(const QString& path, const QByteArray& bytes);

// The whole file, or nothing when it cannot be read.
[[nodiscard]] QByteArray Read(const QString& path);

} // namespace testfiles
