// How one file's last 128 bytes and a template become a database line.
#include "scanner/core/LineTemplate.h"
#include "scanner/core/Mp3Entry.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// 128 bytes: `head` at the start, then blanks up to the end.
QByteArray Tail(const QByteArray& head, char filler = ' ') {
    QByteArray tail(128, filler);
    tail.replace(0, head.size(), head);
    // An overlong head would make replace() grow the array, so the cut keeps the result at 128
    // bytes.
    return tail.left(128);
}

// A record with the marker at 0, title Xyz and artist `artist` in place (the rest `filler`).
QByteArray Record(const QByteArray& artist, char filler = ' ') {
    // Title starts right after the three marker bytes and owns 30 of them, so the artist begins at
    // 3 + 30 = 33. An artist of more than 95 bytes would push the record past 128.
    QByteArray tail = Tail("TAGXyz", filler);
    tail.replace(33, artist.size(), artist);
    return tail;
}

} // namespace

// Each row sets one entry's tail, formats one line and compares the bytes, CR LF included. The
// rows of formatLine() use the default code page, while lineBreaksOfUnicode() passes UTF-8
// explicitly.
class tst_FormatLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formatLine_data();
    void formatLine();
    void lineBreaksOfUnicode_data();
    void lineBreaksOfUnicode();
};

void tst_FormatLine::formatLine_data() {
    QTest::addColumn<QByteArray>("tail"); // empty: the file had no 128 bytes to read
    QTest::addColumn<QString>("lineTemplate");
    QTest::addColumn<bool>("quotes");
    QTest::addColumn<QByteArray>("expected");

    const QString standard = u"\u00A71 - \u00A72"_s;
    QTest::newRow("NUL-terminated fields")
        << Record("Abc", '\0') << standard << false << QByteArray("Abc - Xyz\r\n");
    // The explicit length carries the NUL into the array. A single blank does not end the artist,
    // so it stands beside the template's own blank and the line shows two.
    QTest::newRow("one trailing blank before a NUL stays")
        << Record(QByteArray("Abc \0", 5), '\0') << standard << false
        << QByteArray("Abc  - Xyz\r\n");
    // Fields are counted from the marker, not from byte 0: marker at 2, title at 5, artist at 2 +
    // 33 = 35, which is the 8 bytes of head plus 27 blanks.
    QTest::newRow("marker not at the start") << Tail("xyTAGXyz" + QByteArray(27, ' ') + "Abc")
                                             << standard << false << QByteArray("Abc - Xyz\r\n");
    // With the marker at 100 the artist would start at 133, beyond the 128 bytes, so it comes out
    // empty and only the separator precedes the title.
    QTest::newRow("field cut at the end of the bytes")
        << Tail(QByteArray(100, '1') + "TAGTitle") << standard << false
        << QByteArray(" - Title\r\n");
    // A NUL ahead of the marker hides it, and the entry falls back to the file name without its
    // extension.
    QTest::newRow("NUL before the marker")
        << Tail(QByteArray("ab\0TAGXyz", 9)) << standard << false << QByteArray("Song\r\n");
    QTest::newRow("lower-case marker")
        << Tail("tagXyz") << standard << false << QByteArray("Song\r\n");
    // The year sits at 3 + 90 = 93. Unlike the artist it ends at the first blank, and the closing
    // bracket is lost because text after the last placeholder is not written.
    QTest::newRow("year cut at a single blank")
        << Tail(QByteArray("TAG") + QByteArray(90, '\0') + "19 8") << u"<\u00A74>"_s << false
        << QByteArray("<19\r\n");
    // The character after the sign is swallowed whole, even the two UTF-8 bytes of U+00E9, and the
    // text around it remains.
    QTest::newRow("unknown codes write nothing")
        << Record("Abc") << u"a\u00A79b\u00A7xc\u00A7\u00E9d\u00A71"_s << false
        << QByteArray("abcdAbc\r\n");
    // The lone sign writes nothing itself, yet it counts as a placeholder, so the text before it
    // is kept.
    QTest::newRow("sign at the very end")
        << Record("Abc") << u"\u00A71 end\u00A7"_s << false << QByteArray("Abc end\r\n");
    QTest::newRow("no placeholder") << Record("Abc") << u"plain"_s << false << QByteArray("\r\n");
    QTest::newRow("no placeholder quoted")
        << Record("Abc") << u"plain"_s << true << QByteArray("\"\"\r\n");
    QTest::newRow("Windows-1252 text") << Record("Caf\xE9 \x80") << u"\u00A71"_s << false
                                       << QByteArray("Caf\xC3\xA9 \xE2\x82\xAC\r\n");
    // The literal is split because a hex escape takes every hex digit that follows, and A, b and c
    // are all hex digits.
    QTest::newRow("UTF-8 literals kept") << Record("Abc") << u"\u00E9\u00A71\u00A7"_s << false
                                         << QByteArray("\xC3\xA9"
                                                       "Abc\r\n");
    QTest::newRow("path and file") << Record("Abc") << u"\u00A76|\u00A77"_s << false
                                   << QByteArray("/music/\xC3\xA9t\xC3\xA9/|Song.mp3\r\n");
    // Without a tail the template is not applied, but the quotes still are.
    QTest::newRow("no tail") << QByteArray() << standard << true << QByteArray("\"Song\"\r\n");
}

void tst_FormatLine::formatLine() {
    QFETCH(QByteArray, tail);
    QFETCH(QString, lineTemplate);
    QFETCH(bool, quotes);
    QFETCH(QByteArray, expected);

    Mp3Entry entry;
    // The size is passed along because the tails contain NULs, at which a plain C string would
    // end.
    const std::string_view bytes(tail.constData(), std::size_t(tail.size()));
    entry.SetTail("/music/\xC3\xA9t\xC3\xA9/", "Song.mp3",
                  tail.isEmpty() ? std::nullopt : std::optional(bytes));
    std::string line;
    entry.FormatLine(LineTemplate(lineTemplate.toStdString()), quotes, line);
    QCOMPARE(QByteArray::fromStdString(line), expected);
}

// U+0085, U+2028 and U+2029 end a line for readers of Unicode text, as CR and LF do.
void tst_FormatLine::lineBreaksOfUnicode_data() {
    QTest::addColumn<QByteArray>("artist"); // UTF-8
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("next line in a tag") << QByteArray("A\xC2\x85"
                                                      "B")
                                        << QByteArray("s.mp3") << QByteArray("A?B|s.mp3\r\n");
    // U+2028 is three bytes in UTF-8 and becomes one question mark, not three.
    QTest::newRow("line separator in a tag") << QByteArray("A\xE2\x80\xA8"
                                                           "B")
                                             << QByteArray("s.mp3") << QByteArray("A?B|s.mp3\r\n");
    QTest::newRow("paragraph separator in a file name")
        << QByteArray("A") << QByteArray("s\xE2\x80\xA9t.mp3") << QByteArray("A|s?t.mp3\r\n");
    // Other characters of those bytes' neighbourhood stay.
    QTest::newRow("en dash and pound stay")
        << QByteArray("\xE2\x80\x93\xC2\xA3") << QByteArray("s.mp3")
        << QByteArray("\xE2\x80\x93\xC2\xA3|s.mp3\r\n");
}

void tst_FormatLine::lineBreaksOfUnicode() {
    QFETCH(QByteArray, artist);
    QFETCH(QByteArray, fileName);
    QFETCH(QByteArray, expected);
    Mp3Entry entry;
    const QByteArray tail = Record(artist);
    entry.SetTail("/music/", fileName.toStdString(),
                  std::string_view(tail.constData(), std::size_t(tail.size())));
    std::string line;
    // The code page decides how the tag bytes are read: as UTF-8, C2 85 is the single character
    // U+0085.
    entry.FormatLine(LineTemplate(u"\u00A71|\u00A77"_s.toStdString()), false, line,
                     *common::CodePage::FromName("utf-8"));
    QCOMPARE(QByteArray::fromStdString(line), expected);
}

QTEST_GUILESS_MAIN(tst_FormatLine)
#include "tst_FormatLine.moc"
