// Database lines of tags written in other code pages: the command line's --codepage and the
// window's setting.
#include "FakeDesktop.h"
#include "FakeSystemTools.h"
#include "ScanFixture.h"
#include "ScriptedDialogs.h"
#include "TagBytes.h"

#include "scanner/core/CommandLine.h"
#include "scanner/window/ControlIds.h"
#include "scanner/window/MainDialog.h"

#include "common/CodePage.h"
#include "common/desktop/CodePageMenu.h"
#include "common/desktop/QtSettingsStore.h"
#include "common/desktop/TagSourceMenu.h"
#include "common/services/CodePageSetting.h"
#include "common/services/SuiteSettings.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

using namespace Qt::StringLiterals;

namespace {

// Checks which characters end up in a database line when tags are written in different code pages,
// through the command line and through the window. Command line runs happen inside the test
// process, so both front ends meet in one settings file. Each run test puts one tagged file in a
// fresh fixture, runs over it and compares the whole database, CRLF included. The window tests
// change a setting on one side and look for its effect on the other, so their steps build on each
// other.
struct Result {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Calls the command line's entry function in this process, so the run sees the settings directory
// that initTestCase put in the environment. The arguments start at the first option, with no
// program name before it.
Result Dorvane(const QStringList& args) {
    std::vector<std::string> arguments;
    for (const auto& arg : args) {
        arguments.push_back(arg.toStdString());
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCommandLine(arguments, out, err);
    return {status, QByteArray::fromStdString(out.str()), QByteArray::fromStdString(err.str())};
}

// The suite's code page as the other programs of the suite read and write it.
CodePageSetting SuiteCodePage() {
    // Built on the first call, which comes from a window test and so after initTestCase has set
    // the settings directory.
    static QtSettingsStore store(kSuiteSettingsApplication);
    return CodePageSetting(store);
}

} // namespace

// Qt Test runs the slots in the order they are declared, so the rows of lines() without a code
// page run before a window test has stored one.
class tst_ScannerCodePage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void lines_data();
    void lines();
    void codePageNames();
    void windowReadsTheSuiteSetting();
    void windowTakesTheTagSource();

private:
    // A member, so that the directory lasts through all tests; it is removed when the test object
    // is destroyed.
    QTemporaryDir m_config;
};

void tst_ScannerCodePage::initTestCase() {
    // The window and the command line share one settings file here, as on a user's machine:
    // a directory of the test's own, set before Qt's settings first look for it.
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
}

void tst_ScannerCodePage::lines_data() {
    QTest::addColumn<QString>("codePage"); // empty: the default
    QTest::addColumn<QByteArray>("artist");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QByteArray>("line");

    const QByteArray kino1251("\xCA\xE8\xED\xEE");
    const QByteArray blood1251("\xC3\xF0\xF3\xEF\xEF\xE0 \xEA\xF0\xEE\xE2\xE8");
    QTest::newRow("windows-1251") << u"windows-1251"_s << kino1251 << blood1251
                                  << QByteArray("Кино - Группа крови");
    // Another name for the same page, in other letter case, must give the same line.
    QTest::newRow("cp1251, in capitals")
        << u"CP1251"_s << kino1251 << blood1251 << QByteArray("Кино - Группа крови");
    // The same bytes without an option are read as Windows-1252: CA E8 ED EE becomes "Êèíî", not
    // "Кино".
    QTest::newRow("windows-1251, by default")
        << QString() << kino1251 << blood1251 << QByteArray("Êèíî - Ãðóïïà êðîâè");
    QTest::newRow("koi8-r") << u"koi8-r"_s << QByteArray("\xEB\xC9\xCE\xCF")
                            << QByteArray("\xF7\xD3\xC5") << QByteArray("Кино - Все");
    QTest::newRow("utf-8") << u"utf-8"_s << QByteArray("\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE")
                           << QByteArray("r\xC3\xA4ksm\xC3\xB6rg\xC3\xA5s")
                           << QByteArray("Кино - räksmörgås");
    // UTF-8 is not detected by default: the two bytes C3 A4 of "ä" come out as the two characters
    // "Ã¤".
    QTest::newRow("utf-8, by default")
        << QString() << QByteArray("A") << QByteArray("r\xC3\xA4ksm\xC3\xB6rg\xC3\xA5s")
        << QByteArray("A - rÃ¤ksmÃ¶rgÃ¥s");
    // F6 followed by "r" is not valid UTF-8, so the field falls back to a single-byte reading,
    // where F6 is "ö".
    QTest::newRow("latin-1 under utf-8") << u"utf-8"_s << QByteArray("Bj\xF6rk")
                                         << QByteArray("J\xF3ga") << QByteArray("Björk - Jóga");
    // The second bytes 5C, 6A and 5B are also ASCII characters, 5C being the backslash, so the
    // bytes must be taken in pairs.
    QTest::newRow("shift-jis") << u"shift-jis"_s << QByteArray("\x83\x5C\x83\x6A\x81\x5B")
                               << QByteArray("\x93\xFA\x96\x7B") << QByteArray("ソニー - 日本");
    // A2 is "Ά" in Windows-1253 but a quotation mark in ISO 8859-7, so this row tells the two
    // apart.
    QTest::newRow("greek") << u"windows-1253"_s << QByteArray("\xA2\xEB\xF6\xE1")
                           << QByteArray("\xE2") << QByteArray("Άλφα - β");
    // The "d" is written as \x64 because a plain d after \xF3 would be read as one more hex digit
    // of that escape.
    QTest::newRow("polish") << u"windows-1250"_s << QByteArray("Ja\x9F\xF1")
                            << QByteArray("\xA3\xF3\x64\x9F") << QByteArray("Jaźń - Łódź");
    // The page is chosen for each field, not for the file: the artist is valid UTF-8, while in the
    // title CA is not followed by a continuation byte, so Windows-1251 is used.
    QTest::newRow("utf-8 under utf-8-else-windows-1251")
        << u"utf-8-else-windows-1251"_s << QByteArray("Sigur R\xC3\xB3s") << kino1251
        << QByteArray("Sigur Rós - Кино");
    // The reverse case: the artist starts with BC, which cannot start a UTF-8 character, and falls
    // back to CP949, while the title is valid UTF-8. The name is also accepted with capitals,
    // comma and spaces.
    QTest::newRow("korean under utf-8-else-cp949")
        << u"UTF-8, else CP949"_s << QByteArray("\xBC\xAD\xC5\xC2\xC1\xF6")
        << QByteArray("\xEC\x84\x9C") << QByteArray("서태지 - 서");
    QTest::newRow("korean") << u"cp949"_s << QByteArray("\xBC\xAD\xC5\xC2\xC1\xF6")
                            << QByteArray("\xC7\xD1") << QByteArray("서태지 - 한");
    QTest::newRow("chinese") << u"gbk"_s << QByteArray("\xD6\xD0\xCE\xC4") << QByteArray("x")
                             << QByteArray("中文 - x");
}

void tst_ScannerCodePage::lines() {
    QFETCH(QString, codePage);
    QFETCH(QByteArray, artist);
    QFETCH(QByteArray, title);
    QFETCH(QByteArray, line);
    ScanFixture fixture;
    // Tag() takes the title first, though the line has the artist first.
    fixture.File(u"tree/a.mp3"_s, ScanFixture::Audio() + ScanFixture::Tag(title, artist));
    QStringList args{u"--output"_s, fixture.path(u"db.txt"_s), fixture.path(u"tree"_s)};
    // With an empty name the option is left out altogether, so the run takes the suite's setting.
    if (!codePage.isEmpty()) {
        args = QStringList{u"--codepage"_s, codePage} + args;
    }
    const Result run = Dorvane(args);
    // Compared before the status, so that a failed run shows its message in the test log.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QCOMPARE(ScanFixture::Contents(fixture.path(u"db.txt"_s)), line + "\r\n");
}

void tst_ScannerCodePage::codePageNames() {
    const Result help = Dorvane({u"--codepage"_s, u"help"_s});
    QCOMPARE(help.status, 0);
    QCOMPARE(help.out, QByteArray::fromStdString(common::CodePage::NameList()));
    // An unknown name ends with status 2, and the error repeats the list that help prints.
    const Result unknown = Dorvane({u"--codepage=cp437"_s, u"--output"_s, u"db.txt"_s, u"."_s});
    QCOMPARE(unknown.status, 2);
    QCOMPARE(unknown.err, "dorvane: unknown code page cp437; the names are:\n" + help.out);
}

void tst_ScannerCodePage::windowReadsTheSuiteSetting() {
    // Puts the default page in the shared settings first, so the label's starting text doesn't
    // depend on what an earlier test stored.
    SuiteCodePage().Write(common::CodePage());
    ScriptedDialogs dialogs;
    FakeDesktop desktop;
    FakeSystemTools tools;
    QtSettingsStore settings(kSuiteSettingsApplication);
    ScanFixture fixture;
    MainDialog window(dialogs, dialogs, desktop, tools, settings);
    window.show();
    // The label's isVisible() below is true only once its window is shown.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The entry sits in the window's context menu.
    QVERIFY(window.SystemMenu()->actions().contains(window.CodePages()->menuAction()));
    auto* shown = window.findChild<QLabel*>(u"CodePageLabel"_s);
    QVERIFY(shown != nullptr);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->text(), u"Tags: Windows-1252"_s);
    // Triggering the action stands for the user's choice; it must both reach the stored setting
    // and change the label.
    window.CodePages()->findChild<QAction*>(u"windows-1251"_s)->trigger();
    QCOMPARE(SuiteCodePage().Read(), common::CodePage(common::CodePage::Id::Windows1251));
    QCOMPARE(shown->text(), u"Tags: Windows-1251"_s);

    fixture.File(u"tree/a.mp3"_s,
                 ScanFixture::Audio() +
                     ScanFixture::Tag("\xC3\xF0\xF3\xEF\xEF\xE0", "\xCA\xE8\xED\xEE"));
    // The answers must be in place before the click, because the run takes its output file and
    // directory from these dialogs.
    dialogs.saveAnswer = fixture.path(u"db.txt"_s);
    dialogs.directoryAnswer = fixture.path(u"tree"_s);
    window.findChild<QPushButton*>(QString::number(ControlIds::kRun))->click();
    QCOMPARE(ScanFixture::Contents(fixture.path(u"db.txt"_s)), QByteArray("Кино - Группа\r\n"));
    // The command line without --codepage writes the same line, and says which page it takes.
    const QString cliDatabase = fixture.path(u"cli.txt"_s);
    QCOMPARE(Dorvane({u"--output"_s, cliDatabase, fixture.path(u"tree"_s)}).status, 0);
    QCOMPARE(ScanFixture::Contents(cliDatabase), QByteArray("Кино - Группа\r\n"));
    QVERIFY(Dorvane({u"--help"_s})
                .out.contains("(default: the suite's setting,\n"
                              "                    now windows-1251);"));
    // An option on the command line wins over the stored page, which is still Windows-1251 here.
    QCOMPARE(Dorvane({u"--codepage=cp1252"_s, u"--output"_s, cliDatabase, fixture.path(u"tree"_s)})
                 .status,
             0);
    QCOMPARE(ScanFixture::Contents(cliDatabase), QByteArray("Êèíî - Ãðóïïà\r\n"));

    // Set by another program of the suite, the page holds at the next run.
    SuiteCodePage().Write(common::CodePage());
    // The window was not told of the change, so the new line shows that it reads the setting again
    // at each run.
    window.findChild<QPushButton*>(QString::number(ControlIds::kRun))->click();
    QCOMPARE(ScanFixture::Contents(fixture.path(u"db.txt"_s)), QByteArray("Êèíî - Ãðóïïà\r\n"));
}

void tst_ScannerCodePage::windowTakesTheTagSource() {
    SuiteCodePage().Write(common::CodePage());
    ScriptedDialogs dialogs;
    FakeDesktop desktop;
    FakeSystemTools tools;
    QtSettingsStore settings(kSuiteSettingsApplication);
    ScanFixture fixture;
    MainDialog window(dialogs, dialogs, desktop, tools, settings);
    QVERIFY(window.SystemMenu()->actions().contains(window.TagSources()->menuAction()));
    // The two tags differ on purpose: ID3v2 at the front in Cyrillic, ID3v1 at the end in Latin
    // letters, so the line shows which one was read.
    fixture.File(u"tree/a.mp3"_s,
                 tagbytes::Id3v2(3, {{"TPE1", tagbytes::Text(u"Кино"_s)},
                                     {"TIT2", tagbytes::Text(u"Группа крови"_s)}}) +
                     ScanFixture::Audio() + ScanFixture::Tag("Gruppa", "Kino"));
    dialogs.saveAnswer = fixture.path(u"db.txt"_s);
    dialogs.directoryAnswer = fixture.path(u"tree"_s);
    // Reads the database straight after click(), so it relies on the run being finished when
    // click() returns.
    const auto run = [&] {
        window.findChild<QPushButton*>(QString::number(ControlIds::kRun))->click();
        return ScanFixture::Contents(fixture.path(u"db.txt"_s));
    };
    QCOMPARE(run(), QByteArray("Kino - Gruppa\r\n"));

    window.TagSources()->findChild<QAction*>(u"id3v2"_s)->trigger();
    QCOMPARE(run(), QByteArray("Кино - Группа крови\r\n"));
    // The command line without --tags takes the window's choice.
    const QString cliDatabase = fixture.path(u"cli.txt"_s);
    QCOMPARE(Dorvane({u"--output"_s, cliDatabase, fixture.path(u"tree"_s)}).status, 0);
    QCOMPARE(ScanFixture::Contents(cliDatabase), QByteArray("Кино - Группа крови\r\n"));
    // Puts the choice back to ID3v1, since it is stored in the settings shared by the whole test
    // program.
    window.TagSources()->findChild<QAction*>(u"id3v1"_s)->trigger();
}

// The tests open real widgets, so they need the full application object and not the guiless main.
QTEST_MAIN(tst_ScannerCodePage)
#include "tst_ScannerCodePage.moc"
