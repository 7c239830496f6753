// The window programs are found beside the program in the build tree and in libexec/velmora/
// once installed, never on the PATH.
#include "common/SiblingProgram.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_HelperProgram : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void find_data();
    void find();
};

// Paths are relative to a temporary root: "executable" files get the execute bit, "plain" ones do
// not, and "expected" is the path that must be returned.
void tst_HelperProgram::find_data() {
    QTest::addColumn<QStringList>("executable");
    QTest::addColumn<QStringList>("plain");
    QTest::addColumn<QString>("expected");
    const QString beside = u"bin/quillet-window"_s;
    // The helper directory is given relative to bin, so cleanPath() folds any ".." and leaves a
    // path that can be compared as text.
    const QString installed = QDir::cleanPath(
        u"bin/"_s + QString::fromUtf8(common::InstalledHelperDirectory()) + u"/quillet-window"_s);
    QTest::newRow("build tree") << QStringList{beside} << QStringList{} << beside;
    QTest::newRow("installed tree") << QStringList{installed} << QStringList{} << installed;
    QTest::newRow("beside wins") << QStringList{beside, installed} << QStringList{} << beside;
    // Finding nothing is no error: the path beside the program is returned although no file is
    // there.
    QTest::newRow("nowhere: named beside") << QStringList{} << QStringList{} << beside;
    // The file beside would win by order, but without the execute bit the installed one is taken.
    QTest::newRow("a file that cannot run is passed over")
        << QStringList{installed} << QStringList{beside} << installed;
    QTest::newRow("another suite's libexec is not ours")
        << QStringList{u"libexec/other/quillet-window"_s} << QStringList{} << beside;
}

void tst_HelperProgram::find() {
    QFETCH(QStringList, executable);
    QFETCH(QStringList, plain);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Made for every row, since some put no file in bin and the search still starts there.
    QVERIFY(QDir(root.path()).mkpath(u"bin"_s));
    for (const QString& file : executable) {
        testfiles::Write(root.filePath(file), "#!/bin/sh\n");
        // The owner's execute bit is what sets these files apart from the plain ones.
        QVERIFY(QFile::setPermissions(root.filePath(file),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    for (const QString& file : plain) {
        testfiles::Write(root.filePath(file), "data");
    }
    const std::filesystem::path found =
        common::FindHelperProgram(root.filePath(u"bin"_s).toStdString(), "quillet-window");
    QCOMPARE(QString::fromStdString(found.string()), root.filePath(expected));
}

QTEST_GUILESS_MAIN(tst_HelperProgram)
#include "tst_HelperProgram.moc"
