/*
 * Drives the colour entries of the player's menu against a real QtSettingsStore and checks both
 * what reaches the media component and what is saved. initTestCase runs once and moves the home
 * directory, then init empties the settings before each test, so no test depends on what another
 * saved. A restart is played by letting one MainFormFixture go out of scope and building a second
 * on the same store. Stored looks at the saved text through a QSettings of its own and so bypasses
 * the store under test.
 */
#include "MainFormFixture.h"
#include "common/desktop/QtSettingsStore.h"
#include "player/core/PlayerSettings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The display colours through the real settings store, in Qt's test location.
class tst_PlayerColors : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void chosenColourSurvivesARestart();
    void blackIsSavedAndIgnoredAtTheNextStart();
    void cancelChangesNothing();

private:
    [[nodiscard]] static QString Stored(const QString& key);

    QTemporaryDir m_home;
};

void tst_PlayerColors::initTestCase() {
    // Qt's test location lies under the home directory: a temporary one keeps the real home
    // untouched. QSettings finds its directory on first use, which comes after this.
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
}

void tst_PlayerColors::init() {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kSuiteSettingsApplication);
    // Stops the test before clear() can wipe settings outside the temporary home. The added slash
    // keeps a neighbour such as /tmp/ab from passing for /tmp/a.
    QVERIFY2(settings.fileName().startsWith(m_home.path() + QLatin1Char('/')),
             qPrintable(settings.fileName()));
    settings.clear();
    settings.sync();
}

QString tst_PlayerColors::Stored(const QString& key) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kSuiteSettingsApplication);
    return settings.value(kSettingsSection + QLatin1Char('/') + key).toString();
}

void tst_PlayerColors::chosenColourSurvivesARestart() {
    QtSettingsStore store(kSuiteSettingsApplication);
    {
        MainFormFixture first(&store);
        first.form->StartUp();
        // A first run leaves the component's own colours.
        QVERIFY(first.journal.starting(QStringLiteral("media: SetDisplay")).isEmpty());
        // The answer has to be in place before the trigger that asks for it.
        first.colors.answers = {0x000000FF};
        first.form->Menu().MP_FC->trigger();
        first.colors.answers = {0x00FF0000};
        first.form->Menu().MP_BC->trigger();
        QCOMPARE(first.media->DisplayForeColor(), 0x000000FFu);
    }
    // Colours are saved as decimal text after a space: 0x000000FF is " 255", and 0x00FF0000 is 255
    // * 65536, so " 16711680".
    QCOMPARE(Stored(QStringLiteral("FrontColor")), QStringLiteral(" 255"));
    QCOMPARE(Stored(QStringLiteral("BackColor")), QStringLiteral(" 16711680"));

    MainFormFixture second(&store);
    second.form->StartUp();
    // Comparing the whole list also fixes the order, foreground first, and that each colour is set
    // just once.
    QCOMPARE(second.journal.starting(QStringLiteral("media: SetDisplay")),
             (QStringList{QStringLiteral("media: SetDisplayForeColor(255)"),
                          QStringLiteral("media: SetDisplayBackColor(16711680)")}));
}

void tst_PlayerColors::blackIsSavedAndIgnoredAtTheNextStart() {
    QtSettingsStore store(kSuiteSettingsApplication);
    {
        MainFormFixture first(&store);
        first.colors.answers = {0};
        first.form->Menu().MP_FC->trigger();
        QCOMPARE(first.media->DisplayForeColor(), 0u); // this run shows it
    }
    // The zero is written like other colours, so it is the next start that passes over it.
    QCOMPARE(Stored(QStringLiteral("FrontColor")), QStringLiteral(" 0"));
    MainFormFixture second(&store);
    second.form->StartUp();
    QVERIFY(second.journal.starting(QStringLiteral("media: SetDisplayForeColor")).isEmpty());
}

void tst_PlayerColors::cancelChangesNothing() {
    QtSettingsStore store(kSuiteSettingsApplication);
    MainFormFixture f(&store);
    f.form->Menu().MP_BC->trigger();
    // One opening shows that the choice was offered and declined, not that the menu entry did
    // nothing.
    QCOMPARE(f.colors.openings, 1);
    QVERIFY(f.journal.starting(QStringLiteral("media: SetDisplay")).isEmpty());
    // A missing key gives an invalid QVariant, whose text is a null string.
    QVERIFY(Stored(QStringLiteral("BackColor")).isNull());
}

QTEST_MAIN(tst_PlayerColors)
#include "tst_PlayerColors.moc"
