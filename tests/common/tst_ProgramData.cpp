// Data files are found beside the program in the build tree and in ../share/velmora/ once
// installed.
#include "common/ProgramData.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each row lays out a temporary tree, asks for Data.dat as a program in bin would, and compares
// the path returned.
class tst_ProgramData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void find_data();
    void find();
};

void tst_ProgramData::find_data() {
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");
    QTest::newRow("build tree") << QStringList{u"bin/Data.dat"_s} << u"bin/Data.dat"_s;
    QTest::newRow("installed tree")
        << QStringList{u"share/velmora/Data.dat"_s} << u"share/velmora/Data.dat"_s;
    QTest::newRow("beside wins") << QStringList{u"bin/Data.dat"_s, u"share/velmora/Data.dat"_s}
                                 << u"bin/Data.dat"_s;
    // With no file anywhere a path still comes back, not an empty one.
    QTest::newRow("nowhere: named beside") << QStringList{} << u"bin/Data.dat"_s;
    QTest::newRow("another program's share is not ours")
        << QStringList{u"share/other/Data.dat"_s} << u"bin/Data.dat"_s;
}

void tst_ProgramData::find() {
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // bin is made in every row, since some rows put no file in it and yet the lookup starts from
    // there.
    QVERIFY(QDir(root.path()).mkpath(u"bin"_s));
    for (const QString& file : present) {
        testfiles::Write(root.filePath(file), "data");
    }
    const std::filesystem::path found =
        common::FindProgramData(root.filePath(u"bin"_s).toStdString(), "Data.dat");
    // Compared as text, so the installed path must read share/velmora/Data.dat directly under the
    // root, with no "bin/.." left in it.
    QCOMPARE(QString::fromStdString(found.string()), root.filePath(expected));
}

QTEST_GUILESS_MAIN(tst_ProgramData)
#include "tst_ProgramData.moc"
