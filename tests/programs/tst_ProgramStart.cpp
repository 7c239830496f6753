// The suite's three programs as a shell starts them: what they say, and with which status, when
// their output cannot be written.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The defaults mean that there was no normal exit. A real exit code on Unix lies between 0 and
// 255, so -1 cannot be mistaken for one.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// `program` in `workingDir`, with standard output to `outFile` when one is named, else to a
// pipe.
Run Start(const QString& program, const QStringList& args, const QString& outFile,
          const QString& workingDir,
          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDir);
    if (!outFile.isEmpty()) {
        // Output sent to a file no longer passes through the pipe: Run::out stays empty, and only
        // err and status tell about the run.
        process.setStandardOutputFile(outFile);
    }
    // SUITE_BIN_DIR has to name the folder of the built programs. If it is unset, the path becomes
    // "/quillet" and the start fails.
    process.start(qEnvironmentVariable("SUITE_BIN_DIR") + u'/' + program, args);
    // A program that cannot start, takes longer than 30 seconds or dies from a signal gives the
    // default Run, so the caller's comparison of the status fails.
    if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

class tst_ProgramStart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fullOutput_data();
    void fullOutput();
    void missingDirectory_data();
    void missingDirectory();
    void noDisplay_data();
    void noDisplay();
};

void tst_ProgramStart::fullOutput_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err");
    // This is the system's text for ENOSPC, the error that a write to /dev/full gives.
    const QByteArray full = "cannot write the output: No space left on device\n";
    // The rows for --help and --version expect status 2; those for a dry run, the journal list and
    // the database expect 1.
    QTest::newRow("quillet --help")
        << u"quillet"_s << QStringList{u"--help"_s} << 2 << "quillet: " + full;
    QTest::newRow("dorvane --help")
        << u"dorvane"_s << QStringList{u"--help"_s} << 2 << "dorvane: " + full;
    QTest::newRow("velmora --help")
        << u"velmora"_s << QStringList{u"--help"_s} << 2 << "velmora: " + full;
    QTest::newRow("quillet --version")
        << u"quillet"_s << QStringList{u"--version"_s} << 2 << "quillet: " + full;
    // The plan of a dry run is all it gives: losing it is a failure.
    QTest::newRow("quillet --dry-run") << u"quillet"_s << QStringList{u"--dry-run"_s, u"."_s} << 1
                                       << "./a.mp3: no tag\nquillet: " + full;
    QTest::newRow("quillet --journals")
        << u"quillet"_s << QStringList{u"--journals"_s} << 1 << "quillet: " + full;
    // Here the database writer words the failure itself. It names "standard output" because "-o -"
    // gives no file name to report.
    QTest::newRow("dorvane --output -")
        << u"dorvane"_s << QStringList{u"-o"_s, u"-"_s, u"."_s} << 1
        << QByteArray("dorvane: Error writing database... standard output: No space left on "
                      "device\n");
}

void tst_ProgramStart::fullOutput() {
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QByteArray, err);
    // /dev/full is a special file of some systems only, and without it a full disk cannot be
    // imitated this way.
    if (!QFile::exists(u"/dev/full"_s)) {
        QSKIP("no /dev/full here");
    }
    QTemporaryDir dir;
    QFile mp3(dir.filePath(u"a.mp3"_s));
    // 512 bytes of 0xFF hold no tag, which is why the dry run's row expects "./a.mp3: no tag"
    // ahead of the write error.
    QVERIFY(mp3.open(QIODevice::WriteOnly) && mp3.write(QByteArray(512, '\xff')) == 512);
    mp3.close();
    const Run run = Start(program, args, u"/dev/full"_s, dir.path());
    // The words are compared before the status, so a failing row shows what the program said.
    QCOMPARE(run.err, err);
    QCOMPARE(run.status, status);
}

void tst_ProgramStart::missingDirectory_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("quillet") << u"quillet"_s << QStringList{u"musik"_s};
    QTest::newRow("quillet --recurse") << u"quillet"_s << QStringList{u"-rn"_s, u"musik"_s};
    // This row names an output file, so that the test can check that none is made when the folder
    // cannot be opened.
    QTest::newRow("dorvane") << u"dorvane"_s << QStringList{u"-o"_s, u"db.txt"_s, u"musik"_s};
}

// A mistyped directory: the same words and the same status from both command lines.
void tst_ProgramStart::missingDirectory() {
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    const QTemporaryDir dir;
    const Run run = Start(program, args, {}, dir.path());
    // The folder is reported just as it was typed, relative and without the working directory.
    QCOMPARE(run.err,
             program.toUtf8() + ": musik: cannot open the directory: No such file or directory\n");
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, 1);
    QVERIFY(!QFile::exists(dir.filePath(u"db.txt"_s)));
}

void tst_ProgramStart::noDisplay_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("err");
    const QByteArray noDisplay = ": no display: use the command-line options, see --help\n";
    // Without arguments each of the three programs goes for its window and so needs a display.
    QTest::newRow("quillet") << u"quillet"_s << QStringList{} << "quillet" + noDisplay;
    QTest::newRow("dorvane") << u"dorvane"_s << QStringList{} << "dorvane" + noDisplay;
    QTest::newRow("velmora") << u"velmora"_s << QStringList{} << "velmora" + noDisplay;
    // The options are checked before any display is looked for.
    QTest::newRow("velmora --bogus") << u"velmora"_s << QStringList{u"--bogus"_s}
                                     << QByteArray("velmora: unknown option --bogus\n");
    QTest::newRow("quillet --bogus") << u"quillet"_s << QStringList{u"--bogus"_s}
                                     << QByteArray("quillet: unknown option --bogus\n");
}

// Without a display the window programs say so in one line, where Qt would abort.
void tst_ProgramStart::noDisplay() {
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, err);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a value such as "offscreen", common in test runs, would let the
    // window programs start without any display.
    for (const auto& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s}) {
        environment.remove(name);
    }
    const QTemporaryDir dir;
    const Run run = Start(program, args, {}, dir.path(), environment);
    // Only the beginning is fixed, so further text may follow the line. The second argument prints
    // the whole text when the check fails.
    QVERIFY2(run.err.startsWith(err), run.err.constData());
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QByteArray());
}

// The tests only start other programs, so this one needs no display itself.
QTEST_GUILESS_MAIN(tst_ProgramStart)
#include "tst_ProgramStart.moc"
