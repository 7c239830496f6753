// The command lines read the suite's settings without Qt: what Qt's settings store writes
// must read back here, from the file Qt chose.
#include "common/SuiteSettingsFile.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using common::CodePage;
using common::SuiteSettingsFile;

namespace {

// Holds a blank and an apostrophe, which must appear unchanged in the file name, with ".conf"
// added.
const QString kApplication = QStringLiteral("Tarvish's Velmora98");

} // namespace

class tst_SuiteSettingsFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readsWhatQtWrites_data();
    void readsWhatQtWrites();
    void missingOrUnknownIsTheDefault();
    void fileFollowsTheEnvironment();

private:
    // Stands in for the user's configuration directory for the whole run, so the rows of
    // readsWhatQtWrites share one settings file and each row overwrites the keys of the one
    // before.
    QTemporaryDir m_config;
};

void tst_SuiteSettingsFile::initTestCase() {
    // Before Qt's settings first look for their directory, which they keep from then on.
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
}

void tst_SuiteSettingsFile::readsWhatQtWrites_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("page"); // its name as the reader sees it

    QTest::newRow("the default") << QStringLiteral("windows-1252")
                                 << QStringLiteral("windows-1252");
    QTest::newRow("cyrillic") << QStringLiteral("windows-1251") << QStringLiteral("windows-1251");
    QTest::newRow("utf-8 first") << QStringLiteral("utf-8-else-cp949")
                                 << QStringLiteral("utf-8-else-cp949");
    // Qt quotes a value with a comma and blank ends: the caption still names its page.
    QTest::newRow("quoted by Qt") << QStringLiteral(" UTF-8, else Big5 ")
                                  << QStringLiteral("utf-8-else-big5");
}

void tst_SuiteSettingsFile::readsWhatQtWrites() {
    QFETCH(QString, stored);
    QFETCH(QString, page);
    {
        // The name is passed as the organization with no application, which makes Qt use a single
        // file directly in the configuration directory.
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kApplication);
        // The leading blank makes Qt quote the value; the reader must drop the quotes but keep the
        // blank.
        settings.setValue(QStringLiteral("Settings/FrontColor"), QStringLiteral(" 255"));
        settings.setValue(QStringLiteral("Settings/CodePage"), stored);
        // The same key in another section is not the suite's page.
        settings.setValue(QStringLiteral("Other/CodePage"), QStringLiteral("koi8-r"));
        // Forces the write to disk now, so that status() reports on it and the reader below finds
        // the values.
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
        const auto file = SuiteSettingsFile::Default();
        QVERIFY(file.has_value());
        QCOMPARE(QString::fromStdString(file->Path()), settings.fileName());
        QCOMPARE(settings.fileName(), m_config.filePath(kApplication + QStringLiteral(".conf")));
    }
    const auto file = SuiteSettingsFile::Default();
    // The "?" turns a missing key into a readable mismatch instead of an access to an empty
    // optional.
    QCOMPARE(QString::fromStdString(file->Value("Settings", "CodePage").value_or("?")), stored);
    QCOMPARE(QString::fromStdString(file->Value("Settings", "FrontColor").value_or("?")),
             QStringLiteral(" 255"));
    // Value returns the text as stored, while SavedCodePage resolves it: " UTF-8, else Big5 "
    // becomes utf-8-else-big5.
    QCOMPARE(QString::fromStdString(std::string(file->SavedCodePage().Name())), page);
    QCOMPARE(SuiteSettingsFile::CurrentCodePage(), file->SavedCodePage());
}

void tst_SuiteSettingsFile::missingOrUnknownIsTheDefault() {
    const QString path = m_config.filePath(QStringLiteral("other.conf"));
    // Built before the file exists and used again once it is written, so the values must be looked
    // up at each call and not fixed at construction.
    const SuiteSettingsFile file(path.toStdString());
    QCOMPARE(file.SavedCodePage(), CodePage());
    QVERIFY(!file.Value("Settings", "CodePage"));

    QFile written(path);
    QVERIFY(written.open(QIODevice::WriteOnly));
    // koi8-r stands in the wrong section and must not be picked up. ebcdic is in the right one but
    // names no known page, so Value returns it while SavedCodePage falls back to the default.
    written.write("[General]\nCodePage=koi8-r\n[Settings]\nCodePage=ebcdic\n");
    written.close();
    QCOMPARE(QString::fromStdString(file.Value("Settings", "CodePage").value_or("?")),
             QStringLiteral("ebcdic"));
    QCOMPARE(file.SavedCodePage(), CodePage());
}

void tst_SuiteSettingsFile::fileFollowsTheEnvironment() {
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QByteArray home = qgetenv("HOME");
    // Calls Default afresh each time, so every comparison sees the environment as it is at that
    // moment.
    const auto path = [] {
        const auto file = SuiteSettingsFile::Default();
        return file ? QString::fromStdString(file->Path()) : QStringLiteral("none");
    };
    qputenv("XDG_CONFIG_HOME", "/config");
    qputenv("HOME", "/home/u");
    QCOMPARE(path(), QStringLiteral("/config/Tarvish's Velmora98.conf"));
    // An empty variable counts as unset: the path falls back to .config under HOME, just as it
    // does after qunsetenv below.
    qputenv("XDG_CONFIG_HOME", "");
    QCOMPARE(path(), QStringLiteral("/home/u/.config/Tarvish's Velmora98.conf"));
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(path(), QStringLiteral("/home/u/.config/Tarvish's Velmora98.conf"));
    // With neither variable there is no place to look, and Default returns no file at all.
    qunsetenv("HOME");
    QCOMPARE(path(), QStringLiteral("none"));
    // Puts back the directory chosen in initTestCase, as the environment belongs to the whole
    // process.
    qputenv("XDG_CONFIG_HOME", config);
    qputenv("HOME", home);
}

QTEST_GUILESS_MAIN(tst_SuiteSettingsFile)
#include "tst_SuiteSettingsFile.moc"
