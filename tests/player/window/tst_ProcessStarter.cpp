/*
 * Checks the detached process starter on real files: a missing program and a directory are
 * refused, and a script receives its arguments unchanged. The script reports through a file beside
 * itself, which the test waits for.
 */
#include "common/desktop/QtProcessStarter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_ProcessStarter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void missingProgramIsRefused();
    void startsWithArgumentsUntouchedByAShell();
};

void tst_ProcessStarter::missingProgramIsRefused() {
    QTemporaryDir dir;
    QtProcessStarter starter;
    QVERIFY(!starter.StartDetached(dir.filePath(QStringLiteral("quillet")), {}));
    // A directory of the program's name is no program either.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dorvane")));
    QVERIFY(!starter.StartDetached(dir.filePath(QStringLiteral("dorvane")), {}));
}

void tst_ProcessStarter::startsWithArgumentsUntouchedByAShell() {
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("tool"));
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // $0 is the script's own path, and a bar follows each argument, so "a b" stays one field. The
    // move at the end makes .out appear complete, so the wait below cannot catch half a result.
    file.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.out.tmp\" && mv \"$0.out.tmp\" \"$0.out\"\n");
    // Linux refuses to execute a file that is still open for writing.
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QtProcessStarter starter;
    QVERIFY(starter.StartDetached(script, {QStringLiteral("a b"), QStringLiteral("$(touch x);")}));
    QTRY_VERIFY(QFile::exists(script + QStringLiteral(".out")));
    QFile result(script + QStringLiteral(".out"));
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(result.readAll(), QByteArray("a b|$(touch x);|"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x"))));
}

// QTRY_VERIFY runs an event loop, which needs an application object but no display.
QTEST_GUILESS_MAIN(tst_ProcessStarter)
#include "tst_ProcessStarter.moc"
