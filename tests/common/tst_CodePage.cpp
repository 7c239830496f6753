/*
 * Checks conversion between bytes in a code page and UTF-8 in both directions, and the look-up of
 * pages by name, caption and alias. Decoding, encoding and spellings are table-driven: a _data
 * slot fills rows, and the slot of the same name fetches one row at a time and compares. The
 * remaining slots walk the list of pages, or run round trips and parallel conversions. Pages are
 * mostly obtained by name through one helper, so a name that stops resolving also breaks the
 * conversion tables, not just the name tests.
 */
#include "common/CodePage.h"
#include "common/Cp1252.h"

#include <QTest>

#include <string>
#include <thread>
#include <vector>

using common::CodePage;

// QTest keeps column values as QVariant, so the type must be known to the meta-type system before
// addColumn<CodePage> and QFETCH use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(common::CodePage)

namespace {

// An unknown name makes value() throw std::bad_optional_access, so a mistyped page in a table
// stops the test instead of quietly testing another page.
CodePage Page(const char* name) {
    return CodePage::FromName(name).value();
}

// Copies by length, not up to the first NUL, which the "nul kept" row depends on.
std::string Bytes(const QByteArray& bytes) {
    return bytes.toStdString();
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests. A slot ending in
// _data is no test of its own: it runs first and supplies the rows for its namesake, so the two
// names must stay in step.
class tst_CodePage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void realTextsSurviveARoundTrip();
    void defaultIsTheWindows1252Codec();
    void names();
    void spellings_data();
    void spellings();
    void everyListedAliasNamesItsOwnPage();
    void everyPageIsAvailable();
    void threadsConvertAtOnce();
};

// Columns are the page, the raw bytes and the text expected from them. The same word under several
// pages shows that the right table is used: "Кино" has different bytes in windows-1251, koi8-r and
// iso-8859-5.
void tst_CodePage::decode_data() {
    QTest::addColumn<CodePage>("page");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("cyrillic, windows-1251")
        << Page("windows-1251") << QByteArray("\xCA\xE8\xED\xEE") << QStringLiteral("Кино");
    QTest::newRow("cyrillic, koi8-r")
        << Page("koi8-r") << QByteArray("\xEB\xC9\xCE\xCF") << QStringLiteral("Кино");
    QTest::newRow("cyrillic, iso-8859-5")
        << Page("iso-8859-5") << QByteArray("\xBA\xD8\xDD\xDE") << QStringLiteral("Кино");
    // Only the first letter tells the two Greek pages apart: Ά is 0xA2 here and 0xB6 in
    // iso-8859-7, while the other three bytes are equal.
    QTest::newRow("greek, windows-1253")
        << Page("windows-1253") << QByteArray("\xA2\xEB\xF6\xE1") << QStringLiteral("Άλφα");
    QTest::newRow("greek, iso-8859-7")
        << Page("iso-8859-7") << QByteArray("\xB6\xEB\xF6\xE1") << QStringLiteral("Άλφα");
    QTest::newRow("polish, windows-1250") << Page("windows-1250")
                                          << QByteArray("Za\xBF\xF3\xB3\xE6 g\xEA\x9C"
                                                        "l\xB9 ja\x9F\xF1")
                                          << QStringLiteral("Zażółć gęślą jaźń");
    QTest::newRow("polish, iso-8859-2")
        << Page("iso-8859-2") << QByteArray("Za\xBF\xF3\xB3\xE6") << QStringLiteral("Zażółć");
    QTest::newRow("turkish, windows-1254")
        << Page("windows-1254") << QByteArray("\xDEi\xFEli") << QStringLiteral("Şişli");
    QTest::newRow("lithuanian, windows-1257")
        << Page("windows-1257") << QByteArray("\xC0\xFEuolas") << QStringLiteral("Ąžuolas");
    // The byte 0xA4 is the currency sign here and the euro sign in iso-8859-15, so this row and
    // the next fail if the two pages are mixed up.
    QTest::newRow("currency, iso-8859-1")
        << Page("iso-8859-1") << QByteArray("\xA4") << QStringLiteral("¤");
    QTest::newRow("euro, iso-8859-15")
        << Page("iso-8859-15") << QByteArray("\xA4") << QStringLiteral("€");
    QTest::newRow("japanese, shift-jis")
        << Page("shift-jis") << QByteArray("\x93\xFA\x96\x7B\x8C\xEA") << QStringLiteral("日本語");
    // A second byte of 0x5C is no backslash, and a lone backslash stays one.
    QTest::newRow("shift-jis trail byte 0x5c")
        << Page("shift-jis") << QByteArray("\x83\x5C\x83\x6A\x81\x5B\\~")
        << QStringLiteral("ソニー\\~");
    QTest::newRow("shift-jis half-width katakana")
        << Page("shift-jis") << QByteArray("\xB1\xB2") << QStringLiteral("ｱｲ");
    QTest::newRow("chinese, gbk") << Page("gbk") << QByteArray("\xD6\xD0\xCE\xC4")
                                  << QStringLiteral("中文");
    QTest::newRow("korean, cp949")
        << Page("cp949") << QByteArray("\xC7\xD1\xB1\xB9\xBE\xEE") << QStringLiteral("한국어");
    // Syllables beyond EUC-KR, whose trail bytes may be letters.
    QTest::newRow("korean beyond euc-kr")
        << Page("cp949") << QByteArray("\x8C\x63\xB9\xE6\xB0\xA2\xC7\xCF")
        << QStringLiteral("똠방각하");
    // 0xC7 0xD1 is a whole syllable; the lone lead byte 0xB1 after it has no trail byte and
    // becomes one U+FFFD rather than vanishing.
    QTest::newRow("cp949 broken off at the end")
        << Page("cp949") << QByteArray("\xC7\xD1\xB1") << QStringLiteral("한\uFFFD");
    QTest::newRow("traditional chinese, big5")
        << Page("big5") << QByteArray("\xBB\x4F\xC6\x57") << QStringLiteral("臺灣");
    QTest::newRow("big5 trail byte 0x5c")
        << Page("big5") << QByteArray("\xB3\x5C\xBB\x5C\\") << QStringLiteral("許蓋\\");
    // The blank cannot be a trail byte, so only the lead byte is replaced. The blank survives and
    // decoding picks up again at 0xA4 0xA4, which is 中.
    QTest::newRow("big5 lead byte before a blank")
        << Page("big5") << QByteArray("\xA4 \xA4\xA4") << QStringLiteral("\uFFFD 中");
    QTest::newRow("utf-8 read as utf-8")
        << Page("utf-8") << QByteArray("r\xC3\xA4ksm\xC3\xB6rg\xC3\xA5s")
        << QStringLiteral("räksmörgås");
    QTest::newRow("utf-8 japanese read as utf-8")
        << Page("utf-8") << QByteArray("\xE6\x97\xA5\xE6\x9C\xAC") << QStringLiteral("日本");
    // 0xF6 cannot occur in valid UTF-8, so the field is read in the fallback page.
    QTest::newRow("latin-1 bytes read as windows-1252")
        << Page("utf-8") << QByteArray("Bj\xF6rk") << QStringLiteral("Björk");
    // The choice falls on the whole text, not on each character: 0xC3 0xA4 alone would be a valid
    // ä, but the unfinished 0xE6 0x97 sends all four bytes to windows-1252, giving four
    // characters.
    QTest::newRow("broken utf-8 read as windows-1252")
        << Page("utf-8") << QByteArray("\xC3\xA4\xE6\x97") << QStringLiteral("Ã¤æ—");
    // Each page with UTF-8 first: UTF-8 fields as UTF-8, the others in the page.
    QTest::newRow("utf-8 under utf-8-else-windows-1251")
        << Page("utf-8-else-windows-1251") << QByteArray("Sigur R\xC3\xB3s")
        << QStringLiteral("Sigur Rós");
    QTest::newRow("windows-1251 under utf-8-else-windows-1251")
        << Page("utf-8-else-windows-1251") << QByteArray("\xCA\xE8\xED\xEE")
        << QStringLiteral("Кино");
    QTest::newRow("utf-8 under utf-8-else-gbk")
        << Page("utf-8-else-gbk") << QByteArray("\xE6\x97\xA5\xE6\x9C\xAC")
        << QStringLiteral("日本");
    // 0xD6 would open a two-byte UTF-8 sequence, but 0xD0 is no continuation byte, so the text
    // goes to the fallback page.
    QTest::newRow("gbk under utf-8-else-gbk")
        << Page("utf-8-else-gbk") << QByteArray("\xD6\xD0\xCE\xC4") << QStringLiteral("中文");
    QTest::newRow("shift-jis under utf-8-else-shift-jis")
        << Page("utf-8-else-shift-jis") << QByteArray("\x93\xFA\x96\x7B") << QStringLiteral("日本");
    QTest::newRow("cp949 under utf-8-else-cp949")
        << Page("utf-8-else-cp949") << QByteArray("\xC7\xD1\xB1\xB9") << QStringLiteral("한국");
    QTest::newRow("koi8-r under utf-8-else-koi8-r")
        << Page("utf-8-else-koi8-r") << QByteArray("\xEB\xC9\xCE\xCF\xD2")
        << QStringLiteral("Кинор");
    // A default-constructed page does not try UTF-8 first: each two-byte sequence comes out as two
    // windows-1252 characters.
    QTest::newRow("utf-8 read as windows-1252 by default")
        << CodePage() << QByteArray("r\xC3\xA4ksm\xC3\xB6rg\xC3\xA5s")
        << QStringLiteral("rÃ¤ksmÃ¶rgÃ¥s");
    // A byte without a character in the page gives one U+FFFD and leaves its neighbours alone.
    QTest::newRow("undefined byte of windows-1251")
        << Page("windows-1251") << QByteArray("a\x98z") << QStringLiteral("a\uFFFDz");
    QTest::newRow("undefined byte of windows-1253")
        << Page("windows-1253") << QByteArray("\xAA\xE1") << QStringLiteral("\uFFFDα");
    QTest::newRow("shift-jis broken off at the end")
        << Page("shift-jis") << QByteArray("\x93\xFA\x96") << QStringLiteral("日\uFFFD");
    QTest::newRow("gbk lead byte before a blank")
        << Page("gbk") << QByteArray("\xD6 \xD6\xD0") << QStringLiteral("\uFFFD 中");
    // The lengths are given because the literals hold a NUL. The text is 4 bytes long: a, NUL and
    // two bytes for К.
    QTest::newRow("nul kept") << Page("koi8-r") << QByteArray("a\0\xEB", 3)
                              << QString::fromUtf8("a\0К", 4);
    // QCOMPARE takes a null QString and an empty one as equal, so QString() serves as the expected
    // empty text.
    QTest::newRow("empty") << Page("gbk") << QByteArray() << QString();
}

// Decode returns UTF-8, which fromStdString turns into the QString to compare.
void tst_CodePage::decode() {
    QFETCH(CodePage, page);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(page.Decode(Bytes(bytes))), text);
}

// The limit counts bytes of the encoded result, not characters or bytes of the UTF-8 input. A
// character that would cross it is dropped whole, so the result may be shorter than the limit.
void tst_CodePage::encode_data() {
    QTest::addColumn<CodePage>("page");
    QTest::addColumn<QByteArray>("text"); // UTF-8
    QTest::addColumn<int>("limit");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("cyrillic, windows-1251")
        << Page("windows-1251") << QByteArray("Кино") << 30 << QByteArray("\xCA\xE8\xED\xEE");
    QTest::newRow("cyrillic, koi8-r")
        << Page("koi8-r") << QByteArray("Кино") << 30 << QByteArray("\xEB\xC9\xCE\xCF");
    QTest::newRow("polish, windows-1250")
        << Page("windows-1250") << QByteArray("jaźń") << 30 << QByteArray("ja\x9F\xF1");
    QTest::newRow("greek, windows-1253")
        << Page("windows-1253") << QByteArray("Άλφα") << 30 << QByteArray("\xA2\xEB\xF6\xE1");
    QTest::newRow("japanese, shift-jis") << Page("shift-jis") << QByteArray("ソニー") << 30
                                         << QByteArray("\x83\x5C\x83\x6A\x81\x5B");
    QTest::newRow("chinese, gbk") << Page("gbk") << QByteArray("中文") << 30
                                  << QByteArray("\xD6\xD0\xCE\xC4");
    // One question mark stands for one missing character, not for each of its UTF-8 bytes: 日本 is
    // six bytes of input and gives two marks.
    QTest::newRow("missing characters")
        << Page("windows-1251") << QByteArray("日本 ok") << 30 << QByteArray("?? ok");
    QTest::newRow("euro missing from iso-8859-1")
        << Page("iso-8859-1") << QByteArray("5€") << 30 << QByteArray("5?");
    QTest::newRow("malformed utf-8")
        << Page("koi8-r") << QByteArray("a\xFF") << 30 << QByteArray("a?");
    QTest::newRow("single-byte cut")
        << Page("windows-1251") << QByteArray("Кино") << 3 << QByteArray("\xCA\xE8\xED");
    // Three characters of two bytes each do not fit in five: the third is left out whole.
    QTest::newRow("shift-jis cut before a character")
        << Page("shift-jis") << QByteArray("日本語") << 5 << QByteArray("\x93\xFA\x96\x7B");
    // The leading a makes the two-byte characters end on odd offsets. Fourteen of them reach 1 +
    // 28 = 29 bytes; the fifteenth would need bytes 30 and 31, so the result is 29 bytes long
    // although 30 are allowed.
    QTest::newRow("shift-jis cut at the field's end")
        << Page("shift-jis") << QByteArray("a日本語日本語日本語日本語日本語日本語") << 30
        << QByteArray("a\x93\xFA\x96\x7B\x8C\xEA\x93\xFA\x96\x7B\x8C\xEA\x93\xFA\x96\x7B"
                      "\x8C\xEA\x93\xFA\x96\x7B\x8C\xEA\x93\xFA\x96\x7B");
    QTest::newRow("korean, cp949") << Page("cp949") << QByteArray("똠방각하") << 30
                                   << QByteArray("\x8C\x63\xB9\xE6\xB0\xA2\xC7\xCF");
    QTest::newRow("cp949 cut") << Page("cp949") << QByteArray("한국어") << 5
                               << QByteArray("\xC7\xD1\xB1\xB9");
    QTest::newRow("traditional chinese, big5")
        << Page("big5") << QByteArray("周杰倫") << 30 << QByteArray("\xA9\x50\xAA\x4E\xAD\xDB");
    // 中 exists in Big5 and keeps its two bytes; the simplified 国 does not and becomes a single
    // question mark.
    QTest::newRow("simplified character missing from big5")
        << Page("big5") << QByteArray("中国") << 30 << QByteArray("\xA4\xA4?");
    QTest::newRow("gbk cut") << Page("gbk") << QByteArray("中文") << 3 << QByteArray("\xD6\xD0");
    QTest::newRow("utf-8 mode: western text")
        << Page("utf-8") << QByteArray("Björk €") << 30 << QByteArray("Bj\xC3\xB6rk \xE2\x82\xAC");
    QTest::newRow("utf-8 mode: cyrillic") << Page("utf-8") << QByteArray("Кино") << 30
                                          << QByteArray("\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE");
    QTest::newRow("utf-8 mode: ascii")
        << Page("utf-8") << QByteArray("Abc") << 30 << QByteArray("Abc");
    QTest::newRow("utf-8 mode: cut at a character")
        << Page("utf-8") << QByteArray("ЖЖЖ") << 5 << QByteArray("\xD0\x96\xD0\x96");
    // After "ab" three of the five bytes are left, one too few for the emoji's four, so nothing of
    // it is written.
    QTest::newRow("utf-8 mode: a four-byte character does not fit")
        << Page("utf-8") << QByteArray("ab😀") << 5 << QByteArray("ab");
    // The fallback page matters for reading only; writing gives UTF-8. Two Cyrillic letters take
    // four bytes, and the third would end at six, past the limit of five.
    QTest::newRow("utf-8-else-windows-1251 writes utf-8")
        << Page("utf-8-else-windows-1251") << QByteArray("Кино") << 5
        << QByteArray("\xD0\x9A\xD0\xB8");
    QTest::newRow("default: missing character")
        << CodePage() << QByteArray("Кино") << 30 << QByteArray("????");
    // ö takes one byte in windows-1252, so four bytes hold four characters.
    QTest::newRow("default: cut") << CodePage() << QByteArray("Björk") << 4
                                  << QByteArray("Bj\xF6r");
}

void tst_CodePage::encode() {
    QFETCH(CodePage, page);
    QFETCH(QByteArray, text);
    QFETCH(int, limit);
    QFETCH(QByteArray, bytes);
    const std::string encoded = page.Encode(Bytes(text), static_cast<std::size_t>(limit));
    QCOMPARE(QByteArray::fromStdString(encoded), bytes);
}

// Encodes each text and decodes it again in the same page. A text added here must be free of
// question marks, exist wholly in its page and fit in 30 bytes once encoded; the longest now,
// "Ελλάδα Sigur Rós", takes 23 in UTF-8.
void tst_CodePage::realTextsSurviveARoundTrip() {
    const std::vector<std::pair<const char*, QString>> cases = {
        {"windows-1250", QStringLiteral("Zażółć gęślą jaźń")},
        {"windows-1251", QStringLiteral("Группа крови")},
        {"windows-1253", QStringLiteral("Άλφα βήτα")},
        {"windows-1254", QStringLiteral("Şişli İğne")},
        {"windows-1257", QStringLiteral("Ąžuolas ėglė")},
        {"iso-8859-2", QStringLiteral("Příliš žluťoučký")},
        {"iso-8859-5", QStringLiteral("Кино")},
        {"iso-8859-7", QStringLiteral("Ελλάδα")},
        {"iso-8859-15", QStringLiteral("Œuvre €")},
        {"koi8-r", QStringLiteral("Кино ёж")},
        {"shift-jis", QStringLiteral("表ソニー～カタカナ")},
        {"gbk", QStringLiteral("中文歌曲")},
        {"cp949", QStringLiteral("서태지와 아이들 똠")},
        {"big5", QStringLiteral("周杰倫 臺灣")},
        {"utf-8", QStringLiteral("Björk")},
        {"utf-8", QStringLiteral("Кино 日本")},
        {"utf-8-else-gbk", QStringLiteral("中文 Björk")},
        {"utf-8-else-iso-8859-7", QStringLiteral("Ελλάδα Sigur Rós")},
    };
    for (const auto& [name, text] : cases) {
        const CodePage page = Page(name);
        const std::string bytes = page.Encode(text.toStdString(), 30);
        // A question mark would mean a character was lost. It cannot be half of a two-byte
        // character, since trail bytes in these pages start at 0x40 or above and '?' is 0x3F. The
        // page's name is printed on failure.
        QVERIFY2(bytes.find('?') == std::string::npos, name);
        QCOMPARE(QString::fromStdString(page.Decode(bytes)), text);
    }
}

// Runs all 256 byte values through the default page. That they come back unchanged shows that even
// bytes windows-1252 leaves undefined decode to something distinct that encodes to the same byte.
void tst_CodePage::defaultIsTheWindows1252Codec() {
    const CodePage page;
    QCOMPARE(page.Name(), std::string_view("windows-1252"));
    std::string every;
    for (int b = 0; b < 256; ++b) {
        every.push_back(static_cast<char>(b));
    }
    QCOMPARE(page.Decode(every), common::Cp1252ToUtf8(every));
    QCOMPARE(page.Encode(page.Decode(every), 256), every);
    QCOMPARE(Page("WINDOWS-1252"), page);
}

// The count is fixed on purpose to the present list, so adding or removing a page means changing
// it here. Each name and each caption must lead back to its own page.
void tst_CodePage::names() {
    QCOMPARE(CodePage::All().size(), std::size_t{32});
    for (const CodePage page : CodePage::All()) {
        QCOMPARE(CodePage::FromName(page.Name()), std::optional(page));
        QCOMPARE(CodePage::FromName(page.Caption()), std::optional(page));
        // The blank marks the end of the name; without it "iso-8859-1" would also be found inside
        // "iso-8859-15".
        QVERIFY(CodePage::NameList().find(std::string(page.Name()) + " ") != std::string::npos);
    }
    QCOMPARE(Page("Shift-JIS"), Page("shift-jis"));
    QCOMPARE(Page("UTF-8, else Windows-1252").Caption(),
             std::string_view("UTF-8, else Windows-1252"));
    QVERIFY(!CodePage::FromName("ebcdic"));
    QVERIFY(!CodePage::FromName(""));
    QVERIFY(!CodePage::FromName("help"));
    // The escape byte in the given name comes back as a question mark while the printable rest
    // stays, so a control sequence is not echoed into the message.
    QVERIFY(CodePage::UnknownName("a\x1B[2Jb")
                .starts_with("unknown code page a?[2Jb; the names are:\n"));
}

void tst_CodePage::spellings_data() {
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<QString>("page"); // "" for none

    // Letter case does not matter, and the part after "utf-8-else-" may itself be an alias, as in
    // "utf8-else-sjis". Plain "utf-8" means UTF-8 with windows-1252 as the fallback, which is why
    // the decode rows for "utf-8" expect windows-1252 text from malformed input. UTF-8 as its own
    // fallback names no page.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"cp1251", "windows-1251"},
        {"CP1251", "windows-1251"},
        {"WINDOWS-1251", "windows-1251"},
        {"cp1250", "windows-1250"},
        {"ms-ansi", "windows-1252"},
        {"utf8", "utf-8-else-windows-1252"},
        {"UTF-8", "utf-8-else-windows-1252"},
        {"shift_jis", "shift-jis"},
        {"SHIFT_JIS", "shift-jis"},
        {"sjis", "shift-jis"},
        {"cp932", "shift-jis"},
        {"ms_kanji", "shift-jis"},
        {"latin1", "iso-8859-1"},
        {"LATIN-1", "iso-8859-1"},
        {"ISO_8859-1", "iso-8859-1"},
        {"iso8859-1", "iso-8859-1"},
        {"latin-9", "iso-8859-15"},
        {"ISO_8859-15", "iso-8859-15"},
        {"koi8r", "koi8-r"},
        {"KOI8-R", "koi8-r"},
        {"gb2312", "gbk"},
        {"cp936", "gbk"},
        {"UTF-8, else CP1251", "utf-8-else-windows-1251"},
        {"utf8-else-sjis", "utf-8-else-shift-jis"},
        {"Utf-8-Else-Big5", "utf-8-else-big5"},
        {"utf-8-else", ""},
        {"utf-8-else-ebcdic", ""},
        {"utf-8-else-utf-8", ""},
        {"ebcdic", ""},
        {"cp437", ""},
        {"", ""},
        {"-", ""},
        {"help", ""},
        {"iso-8859", ""},
        {"windows", ""},
        {"utf-16", ""},
    };
    for (const auto& [spelling, page] : cases) {
        // The empty spelling gets a tag of its own so that its row can be told apart in the
        // output.
        QTest::newRow(*spelling ? spelling : "empty")
            << QString::fromUtf8(spelling) << QString::fromUtf8(page);
    }
}

void tst_CodePage::spellings() {
    QFETCH(QString, spelling);
    QFETCH(QString, page);
    const auto found = CodePage::FromName(spelling.toStdString());
    // Name() is a view, so its length is passed along. No page found gives a null QString, which
    // equals the empty text of the rows that expect none.
    QCOMPARE(found ? QString::fromUtf8(found->Name().data(), qsizetype(found->Name().size()))
                   : QString(),
             page);
}

// Relies on the layout of NameList(): one line for each page in the order of All(), starting with
// the name and a blank, with any aliases at the end after "; also ", separated by a comma and a
// blank. A change to that layout must be matched here.
void tst_CodePage::everyListedAliasNamesItsOwnPage() {
    // An alias that an earlier page also answers to would silently name the wrong page.
    const QStringList lines = QString::fromStdString(CodePage::NameList()).split(u'\n');
    // The extra piece is what split leaves after the line break that closes the last page's line.
    QCOMPARE(lines.size(), qsizetype(CodePage::All().size()) + 1);
    int aliases = 0;
    for (std::size_t i = 0; i < CodePage::All().size(); ++i) {
        const CodePage page = CodePage::All()[i];
        const QString& line = lines[qsizetype(i)];
        const QString name = QString::fromUtf8(page.Name().data(), qsizetype(page.Name().size()));
        QVERIFY(line.startsWith(name + u' '));
        const qsizetype also = line.indexOf(QStringLiteral("; also "));
        if (also < 0) {
            continue;
        }
        // 7 is the length of "; also ", so the rest of the line is the list of aliases.
        for (const QString& alias : line.mid(also + 7).split(QStringLiteral(", "))) {
            QCOMPARE(CodePage::FromName(alias.toStdString()), std::optional(page));
            ++aliases;
        }
    }
    // Keeps the test from passing on nothing: if the marker's wording changed, the loop would skip
    // each line and compare no alias at all.
    QVERIFY(aliases > 30);
}

void tst_CodePage::everyPageIsAvailable() {
    for (const CodePage page : CodePage::All()) {
        // The name is copied into a std::string because the message must end in a NUL, which a
        // view does not promise.
        QVERIFY2(page.IsAvailable(), std::string(page.Name()).c_str());
    }
}

// Eight threads make 2000 round trips each in a double-byte page, where a converter shared between
// threads could mix up a lead byte of one with a trail byte of another.
void tst_CodePage::threadsConvertAtOnce() {
    // Each thread has converters of its own; none may see another's state.
    const std::string sjis = "\x93\xFA\x96\x7B\x8C\xEA";
    const std::string expected = QStringLiteral("日本語").toStdString();
    // One counter for each thread, sized before the threads start, so no two threads write to the
    // same int and no lock is needed.
    std::vector<int> wrong(8, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < wrong.size(); ++t) {
        // t is captured by value because the loop changes it while the threads are already
        // running; the rest is shared by reference and outlives them, as they are joined below.
        threads.emplace_back([&, t] {
            const CodePage page = Page("shift-jis");
            for (int i = 0; i < 2000; ++i) {
                // Mismatches are only counted here; the comparison that can fail the test waits
                // for the main thread, since a failing QCOMPARE merely returns from the function
                // it stands in.
                if (page.Decode(sjis) != expected || page.Encode(expected, 30) != sjis) {
                    ++wrong[t];
                }
            }
        });
    }
    // Joining must come before the counters are read, and before the vector is destroyed: a
    // std::thread still joinable then would end the program.
    for (auto& thread : threads) {
        thread.join();
    }
    QCOMPARE(wrong, std::vector<int>(8, 0));
}

// The main function made here creates no application object, as these tests need no event loop.
// The moc output is included after it because the Q_OBJECT class is defined in this source file
// rather than in a header.
QTEST_APPLESS_MAIN(tst_CodePage)
#include "tst_CodePage.moc"
