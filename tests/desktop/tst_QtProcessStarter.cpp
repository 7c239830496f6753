/*
 * Puts a scripted xdg-open at the front of PATH, has QtProcessStarter open a file URL and checks
 * both directions: the script's exit status must come back as the result, and the script must have
 * received the plain file path.
 */
#include "common/desktop/QtProcessStarter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Documents open through xdg-open, whose exit status tells whether a program took them.
class tst_QtProcessStarter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openUrlHearsTheOpenersAnswer_data();
    void openUrlHearsTheOpenersAnswer();
};

void tst_QtProcessStarter::openUrlHearsTheOpenersAnswer_data() {
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<bool>("opened");
    QTest::newRow("a viewer took it") << 0 << true;
    QTest::newRow("no program for the document") << 3 << false;
    QTest::newRow("the action failed") << 4 << false;
}

void tst_QtProcessStarter::openUrlHearsTheOpenersAnswer() {
    QFETCH(int, exitStatus);
    QFETCH(bool, opened);
    const QTemporaryDir bin;
    QVERIFY(bin.isValid());
    // An opener that notes its argument and answers as scripted.
    QFile opener(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    // The script writes its argument to a file in its own folder. printf adds no line end, so the
    // file holds exactly the path.
    opener.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/argument\"\nexit " +
                 QByteArray::number(exitStatus) + "\n");
    opener.close();
    QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    // The temporary folder comes first so that the script wins over an installed xdg-open; the
    // other two are there for dirname.
    qputenv("PATH", QFile::encodeName(bin.path()) + ":/usr/bin:/bin");
    // The blank shows whether the path arrives as one argument and without %20. The document
    // itself is never created.
    const QString document = bin.filePath(QStringLiteral("Data base.txt"));

    QtProcessStarter starter;
    const bool result = starter.OpenUrl(QUrl::fromLocalFile(document));
    // Restored before the checks, because a failing one leaves the function at once.
    qputenv("PATH", path);

    QCOMPARE(result, opened);
    QFile argument(bin.filePath(QStringLiteral("argument")));
    QVERIFY(argument.open(QIODevice::ReadOnly));
    QCOMPARE(QFile::decodeName(argument.readAll()), document);
}

QTEST_GUILESS_MAIN(tst_QtProcessStarter)
#include "tst_QtProcessStarter.moc"
