/*
 * Sorts media files by the end of their path and derives captions by two cuts, at the last slash
 * and at the first ".mp3"; the order of the cuts sets the captions apart.
 */
#include "player/core/media/MediaFileName.h"

using namespace Qt::StringLiterals;

namespace {

QString CutBeforeMp3(QString text) {
    const qsizetype mp3 = text.indexOf(u".mp3"_s, 0, Qt::CaseInsensitive);
    if (mp3 >= 0) {
        text.truncate(mp3);
    }
    return text;
}

QString AfterLastSlash(const QString& path) {
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole path.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace

MediaFileName::Kind MediaFileName::KindOf(const QString& path) {
    // The dot is part of the test, so "pyramid" ends up as Other.
    if (path.endsWith(u".mid", Qt::CaseInsensitive) ||
        path.endsWith(u".midi", Qt::CaseInsensitive)) {
        return Kind::Midi;
    }
    const QString last = path.right(3).toUpper();
    if (last == u"MP3" || last == u"WAV") {
        return Kind::Mp3OrWav;
    }
    if (last == u"AVI" || last == u"MPG") {
        return Kind::Video;
    }
    return Kind::Other;
}

QString MediaFileName::Caption(const QString& path) {
    return CutBeforeMp3(AfterLastSlash(path));
}

QString MediaFileName::TreeTitle(const QString& path) {
    // For "/a/x.mp3s/song.mp3" the cut leaves "/a/x" and so "x", where Caption gives "song".
    return AfterLastSlash(CutBeforeMp3(path));
}

QString MediaFileName::UpperCaption(const QString& path) {
    // Lowered first, then cut: the cut is found in the text it is made in.
    QString name = AfterLastSlash(path).toLower();
    const qsizetype mp3 = name.indexOf(u".mp3"_s);
    if (mp3 >= 0) {
        name.truncate(mp3);
    }
    return name.toUpper();
}
