/*
 * Takes the tag source through the stored settings and through the menu that shows it. The first
 * test puts raw text under one key, reads it through the service, writes the source back and looks
 * at the raw text again. The second works on a menu alone: it sets a source, then triggers an
 * action, and each time compares the ticked actions. The standard paths go into test mode before
 * either test builds a settings object.
 */
#include "common/desktop/QtSettingsStore.h"
#include "common/desktop/TagSourceMenu.h"
#include "common/services/SuiteSettings.h"
#include "common/services/TagSourceSetting.h"

#include <QAction>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using common::TagSource;

// Lets the enum travel in a QVariant, as it does in the test columns and in the arguments the
// signal spy records.
Q_DECLARE_METATYPE(common::TagSource)

namespace {

TagSourceSetting SuiteTagSource() {
    // Static, so the store outlives the setting that is returned built on it.
    static QtSettingsStore store(kSuiteSettingsApplication);
    return TagSourceSetting(store);
}

// Reaches the stored text without the service in between. The test holds only while this
// organisation name leads to the place the store uses.
QSettings SuiteSettings() {
    return {QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarvish's Velmora98")};
}

} // namespace

class tst_TagSourceMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void storedNames_data();
    void storedNames();
    void menuShowsAndReportsTheSource();
};

void tst_TagSourceMenu::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void tst_TagSourceMenu::storedNames_data() {
    QTest::addColumn<QString>("stored"); // empty: none stored
    QTest::addColumn<TagSource>("source");
    QTest::newRow("none stored") << QString() << TagSource::Id3v1Only;
    QTest::newRow("id3v2") << QStringLiteral("id3v2") << TagSource::Id3v2First;
    QTest::newRow("any letter case") << QStringLiteral("ANY") << TagSource::Id3v1First;
    QTest::newRow("unknown") << QStringLiteral("id3v3") << TagSource::Id3v1Only;
}

void tst_TagSourceMenu::storedNames() {
    QFETCH(QString, stored);
    QFETCH(TagSource, source);
    {
        // The block ends this object's life before the service reads; QSettings writes pending
        // changes out when it is destroyed.
        QSettings settings = SuiteSettings();
        if (stored.isEmpty()) {
            // An earlier run may have left a value, so having none stored takes a removal.
            settings.remove(QStringLiteral("Settings/TagSource"));
        } else {
            settings.setValue(QStringLiteral("Settings/TagSource"), stored);
        }
    }
    QCOMPARE(SuiteTagSource().Read(), source);
    // What a window writes is the name the command lines take.
    SuiteTagSource().Write(source);
    QCOMPARE(SuiteSettings().value(QStringLiteral("Settings/TagSource")).toString(),
             QString::fromUtf8(common::TagSourceName(source).data()));
}

void tst_TagSourceMenu::menuShowsAndReportsTheSource() {
    TagSourceMenu menu;
    QStringList captions;
    for (const QAction* action : menu.actions()) {
        captions << action->text();
    }
    QCOMPARE(captions,
             (QStringList{QStringLiteral("ID3v1 only"), QStringLiteral("ID3v2, else ID3v1"),
                          QStringLiteral("ID3v1, else ID3v2")}));
    // Gathers every ticked name, so that two ticks at once, or none, fail the comparison too.
    const auto checked = [&menu] {
        QStringList names;
        for (const QAction* action : menu.actions()) {
            if (action->isChecked()) {
                names << action->objectName();
            }
        }
        return names;
    };
    QCOMPARE(checked(), QStringList{QStringLiteral("id3v1")});
    menu.SetSource(TagSource::Id3v2First);
    QCOMPARE(checked(), QStringList{QStringLiteral("id3v2")});

    // Created after SetSource, so the count of 1 below covers the triggered action alone.
    QSignalSpy chosen(&menu, &TagSourceMenu::SourceChosen);
    menu.findChild<QAction*>(QStringLiteral("any"))->trigger();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen[0][0].value<TagSource>(), TagSource::Id3v1First);
    QCOMPARE(menu.Source(), TagSource::Id3v1First);
    QCOMPARE(checked(), QStringList{QStringLiteral("any")});
}

QTEST_MAIN(tst_TagSourceMenu)
#include "tst_TagSourceMenu.moc"
