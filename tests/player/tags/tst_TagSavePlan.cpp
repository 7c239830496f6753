/*
 * Checks the two parts of saving a tag that need neither a window nor a player: the list of steps
 * PlanTagSave() returns for a situation, and the conversion between TagFields and the bytes of a
 * TagRecord. Each plan is turned into one line of text by Describe(), so a table row can state the
 * expected steps, their order and their arguments together. Nothing is carried out, and no file or
 * player is touched.
 */
#include "player/tags/TagFields.h"
#include "player/tags/TagSavePlan.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_TagSavePlan : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void plans_data();
    void plans();
    void fieldsInTheCodePage();
    void fieldsStopAtNul();
};

namespace {

// The switch has no default, so a new kind of step would leave no trace in the text until it gets
// a case here.
QString Describe(const std::vector<TagSaveStep>& plan) {
    QStringList parts;
    for (const TagSaveStep& step : plan) {
        switch (step.kind) {
        case TagSaveStep::Kind::NoFilesMessage:
            parts << QStringLiteral("no files");
            break;
        case TagSaveStep::Kind::SetMediaPath:
            parts << QStringLiteral("path=") + step.text;
            break;
        case TagSaveStep::Kind::SetCurrentTrack:
            parts << QStringLiteral("track=%1").arg(step.number);
            break;
        case TagSaveStep::Kind::SetPlayer1Caption:
            parts << QStringLiteral("caption=") + step.text;
            break;
        case TagSaveStep::Kind::WriteTag:
            parts << QStringLiteral("write");
            break;
        case TagSaveStep::Kind::Pause:
            parts << QStringLiteral("pause %1").arg(step.number);
            break;
        case TagSaveStep::Kind::NextTrack:
            parts << QStringLiteral("next");
            break;
        }
    }
    return parts.join(u", ");
}

} // namespace

void tst_TagSavePlan::plans_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("mediaPath");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<int>("currentTrack");
    QTest::addColumn<QString>("plan");

    const QStringList three = {u"/m/a.mp3"_s, u"/m/b.mp3"_s, u"/m/c.mp3"_s};
    QTest::newRow("empty playlist writes nothing")
        << QStringList() << u"/m/a.mp3"_s << u"/m/a.mp3"_s << 0 << u"no files"_s;
    QTest::newRow("one entry: release, write, reload, pause, two steps")
        << QStringList{u"/m/a.mp3"_s} << u"/m/a.mp3"_s << u"/m/a.mp3"_s << 0
        << u"path=, write, path=/m/a.mp3, pause 1000, next, next"_s;
    // The current track 0 plus one gives entry 1, whose file name without folder and extension, in
    // capitals, becomes the caption. The write comes last, once the player holds another file.
    QTest::newRow("several, the playing one: move on first")
        << three << u"/m/a.mp3"_s << u"/m/a.mp3"_s << 0
        << u"track=1, path=/m/b.mp3, caption=B, write"_s;
    // Track 2 plus one equals the count of 3, so the next entry is 0.
    QTest::newRow("several, the last playing: wrap to the first")
        << three << u"/m/c.mp3"_s << u"/m/c.mp3"_s << 2
        << u"track=0, path=/m/a.mp3, caption=A, write"_s;
    // The next entry follows from the track number and not from where the path stands in the list:
    // b.mp3 is entry 1, but the number 7 is out of range and leads to entry 0.
    QTest::newRow("several, current track past the end after removals")
        << three << u"/m/b.mp3"_s << u"/m/b.mp3"_s << 7
        << u"track=0, path=/m/a.mp3, caption=A, write"_s;
    QTest::newRow("several, another file: player left alone")
        << three << u"/m/a.mp3"_s << u"/m/b.mp3"_s << 0 << u"write"_s;
    QTest::newRow("several, nothing loaded") << three << u""_s << u"/m/b.mp3"_s << 0 << u"write"_s;
    // The paths differ only in case, which counts as another file, so the player is not moved on.
    QTest::newRow("several, exact comparison of the paths")
        << three << u"/m/A.mp3"_s << u"/m/a.mp3"_s << 0 << u"write"_s;
}

void tst_TagSavePlan::plans() {
    QFETCH(QStringList, entries);
    QFETCH(QString, mediaPath);
    QFETCH(QString, edited);
    QFETCH(int, currentTrack);
    QFETCH(QString, plan);
    // The entries are reached through a callback that refers to the local list, so the situation
    // must not be used after this function returns.
    const TagSaveSituation situation{int(entries.size()), mediaPath, edited, currentTrack,
                                     [&](int i) { return entries.at(i); }};
    QCOMPARE(Describe(PlanTagSave(situation)), plan);
}

void tst_TagSavePlan::fieldsInTheCodePage() {
    TagFields fields;
    fields.artist = QStringLiteral("Björk");
    fields.title = QStringLiteral("€ and 日本");
    fields.comment = QString(30, u'é');
    // No page is given, so the default applies: there the euro sign is the single byte 80, and
    // each of the two Japanese characters turns into a question mark.
    const common::TagRecord record = fields.ToRecord();
    QCOMPARE(QByteArray::fromStdString(record.artist), QByteArray("Bj\xF6rk"));
    QCOMPARE(QByteArray::fromStdString(record.title), QByteArray("\x80 and ??"));
    // One byte a character: 30 characters fill the 30-byte field exactly.
    QCOMPARE(record.comment.size(), std::size_t(30));
    QCOMPARE(TagFields::FromRecord(record).artist, QStringLiteral("Björk"));
    QCOMPARE(TagFields::FromRecord(record).comment, fields.comment);
}

void tst_TagSavePlan::fieldsStopAtNul() {
    common::TagRecord record;
    record.title = std::string("Abc") + std::string(27, '\0');
    // Four bytes: 1, 9, NUL, 8. The explicit length keeps what follows the NUL, so the test can
    // show that FromRecord() drops it.
    record.year = std::string("19\0"
                              "8",
                              4);
    const TagFields fields = TagFields::FromRecord(record);
    QCOMPARE(fields.title, QStringLiteral("Abc"));
    QCOMPARE(fields.year, QStringLiteral("19"));
}

QTEST_APPLESS_MAIN(tst_TagSavePlan)
#include "tst_TagSavePlan.moc"
