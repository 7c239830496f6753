#pragma once

#include <QString>

// One entry of an M3U playlist: the full path of a media file, and what "#EXTINF" says of it.
struct M3uEntry {
    QString path;
    int length = -1; // seconds; -1 when unknown
    QString title;

    friend bool operator==(const M3uEntry&, const M3uEntry&) = default;
};
