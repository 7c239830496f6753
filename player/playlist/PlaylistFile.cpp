/*
 * Converts between a list of entries and a file of fixed-width records. The width stands in the
 * header, so writing has to measure all entries before it can lay out the first one, and reading
 * can step from record to record without separators. Neither direction keeps state between calls.
 */
#include "player/playlist/PlaylistFile.h"

#include "player/core/paths/PathBytes.h"

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

namespace PlaylistFile {

std::optional<QByteArray> Format(const QStringList& entries) {
    std::vector<QByteArray> records;
    records.reserve(static_cast<std::size_t>(entries.size()));
    // Starting from the minimum means entries of 5 and 9 bytes still give records of 12.
    qsizetype length = kShortestRecord;
    for (const QString& entry : entries) {
        records.push_back(PathToBytes(entry));
        length = std::max(length, records.back().size());
    }
    if (length > kLongestRecord) {
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.reserve(kHeaderBytes + static_cast<qsizetype>(records.size()) * length);
    // A length of 12 gives " 12" plus two blanks; 9999 fills all five bytes.
    bytes += ' ' + QByteArray::number(length);
    bytes += QByteArray(kHeaderBytes - bytes.size(), ' ');
    for (const QByteArray& record : records) {
        bytes += record;
        bytes += QByteArray(length - record.size(), ' ');
    }
    return bytes;
}

std::optional<QStringList> Parse(const QByteArray& bytes) {
    const QByteArray header = bytes.left(kHeaderBytes);
    qsizetype i = 0;
    while (i < header.size() && header[i] == ' ') {
        ++i;
    }
    qint64 length = 0;
    // The loop cannot leave the five header bytes, so the number stays at or below 99999 and
    // cannot overflow.
    for (; i < header.size() && header[i] >= '0' && header[i] <= '9'; ++i) {
        length = length * 10 + (header[i] - '0');
    }
    if (length < 1) {
        return std::nullopt;
    }
    QStringList entries;
    // The division rounds up to count a partial last record: 30 bytes after the header at length
    // 12 give (30 + 11) / 12 = 3.
    entries.reserve(static_cast<qsizetype>((bytes.size() - kHeaderBytes + length - 1) / length));
    // Short records repeat (a file of millions of one-byte records has at most 256 kinds): they
    // share one text each, so that such a file costs the list and little more.
    constexpr std::size_t kSharedSlots = 4096;
    constexpr qsizetype kSharedAtMost = 16;
    std::vector<std::pair<QByteArray, QString>> shared(kSharedSlots);
    for (qint64 at = kHeaderBytes; at < bytes.size(); at += length) {
        QByteArray record = bytes.mid(at, length);
        qsizetype end = record.size();
        while (end > 0 && record[end - 1] == ' ') {
            --end;
        }
        record.truncate(end);
        if (!record.isEmpty() && record[0] == '\0') {
            continue;
        }
        if (record.size() > kSharedAtMost) {
            entries << PathFromBytes(record);
            continue;
        }
        // Each hash value has one slot, and a colliding record simply overwrites it. The stored
        // bytes are compared in full, so a collision costs a new text but cannot give a wrong one.
        // isNull() tells an unused slot, whose key would otherwise match an empty record.
        auto& slot = shared[qHash(record) % kSharedSlots];
        if (slot.second.isNull() || slot.first != record) {
            slot = {record, PathFromBytes(record)};
        }
        entries << slot.second;
    }
    return entries;
}

} // namespace PlaylistFile
