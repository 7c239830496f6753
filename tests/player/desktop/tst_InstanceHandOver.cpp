// Whether a `velmora` becomes a player or hands its command line to the running one, against a
// scripted bus.
#include "player/desktop/InstanceBus.h"
#include "player/desktop/InstanceHandOver.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Claim = InstanceBus::Claim;
using Outcome = InstanceHandOver::Outcome;
// Lets the two enums be stored in test data columns and fetched again.
Q_DECLARE_METATYPE(Claim)
Q_DECLARE_METATYPE(Outcome)

namespace {

// Writes down the calls it gets in order and answers from `claim` and `answers`, which the test
// sets from the row before Run. The whole list is compared, so a call too many fails a row just as
// a missing one does.
class ScriptedBus : public InstanceBus {
public:
    [[nodiscard]] Claim ClaimName() override {
        calls << u"claim"_s;
        return claim;
    }
    void QueueForName() override { calls << u"queue"_s; }
    [[nodiscard]] bool HandOver(const QStringList& arguments,
                                const QStringList& commands) override {
        calls << u"hand over [%1] [%2]"_s.arg(arguments.join(u' '), commands.join(u' '));
        return answers;
    }

    Claim claim = Claim::Owner;
    bool answers = true;
    QStringList calls;
};

} // namespace

class tst_InstanceHandOver : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decides_data();
    void decides();
};

void tst_InstanceHandOver::decides_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Claim>("claim");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("the first player keeps the name")
        << QStringList{u"a.mp3"_s} << Claim::Owner << true << Outcome::StartHere
        << QStringList{u"claim"_s};
    // `answers` has no effect here: without a bus there is nobody to hand over to, and the name is
    // not queued for either.
    QTest::newRow("no session bus: a player as before")
        << QStringList{u"a.mp3"_s} << Claim::NoBus << true << Outcome::StartHere
        << QStringList{u"claim"_s};
    // Relative paths are resolved against /home/u/music, the folder passed to Run: "../x/./a.mp3"
    // becomes /home/u/x/a.mp3, with the dots worked out. This has to happen before sending,
    // because the running player may have been started in another folder.
    QTest::newRow("relative paths leave absolute, URIs and order as given")
        << QStringList{u"b.mp3"_s, u"../x/./a.mp3"_s, u"file:///m/c.mp3"_s, u"/abs/d"_s,
                       u"http://host/e.mp3"_s}
        << Claim::Taken << true << Outcome::HandedOver
        << QStringList{u"claim"_s,
                       u"hand over [/home/u/music/b.mp3 /home/u/x/a.mp3 file:///m/c.mp3 /abs/d "
                       "http://host/e.mp3] []"_s};
    // HandOver is called even with two empty lists; that call is what the running player reacts
    // to.
    QTest::newRow("nothing to open still raises the running player")
        << QStringList{} << Claim::Taken << true << Outcome::HandedOver
        << QStringList{u"claim"_s, u"hand over [] []"_s};
    // Parse takes the dashes off, and commands travel in the second list, apart from the things to
    // open.
    QTest::newRow("commands go along")
        << QStringList{u"--next"_s, u"--play-pause"_s} << Claim::Taken << true
        << Outcome::HandedOver << QStringList{u"claim"_s, u"hand over [] [next play-pause]"_s};
    // The order counts: the hand-over has to fail first, and only then is the name queued for, so
    // that this player gets it when the silent one goes.
    QTest::newRow("a running player that does not answer: a player here, next in line")
        << QStringList{u"a.mp3"_s} << Claim::Taken << false << Outcome::StartHere
        << QStringList{u"claim"_s, u"hand over [/home/u/music/a.mp3] []"_s, u"queue"_s};
    // `claim` is Taken, but it is not even asked for. The only call is the one that queues for the
    // name.
    QTest::newRow("--new-instance never asks the running player")
        << QStringList{u"--new-instance"_s, u"a.mp3"_s} << Claim::Taken << true
        << Outcome::StartHere << QStringList{u"queue"_s};
}

void tst_InstanceHandOver::decides() {
    QFETCH(QStringList, arguments);
    ScriptedBus bus;
    QFETCH(Claim, claim);
    QFETCH(bool, answers);
    bus.claim = claim;
    bus.answers = answers;
    const PlayerCommandLine::Parsed parsed = PlayerCommandLine::Parse(arguments);
    // A row has to be a valid command line, or Run would be tested with half-parsed arguments.
    QVERIFY(parsed.error.isEmpty());
    QTEST(InstanceHandOver::Run(parsed, u"/home/u/music"_s, bus), "outcome");
    QTEST(bus.calls, "calls");
}

QTEST_GUILESS_MAIN(tst_InstanceHandOver)
#include "tst_InstanceHandOver.moc"
