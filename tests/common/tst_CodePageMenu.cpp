#include "common/desktop/CodePageMenu.h"
#include "common/desktop/QtSettingsStore.h"
#include "common/services/CodePageSetting.h"
#include "common/services/SuiteSettings.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using common::CodePage;

namespace {

// The suite's code page as the other programs of the suite read and write it.
CodePageSetting SuiteCodePage() {
    static QtSettingsStore store(kSuiteSettingsApplication);
    return CodePageSetting(store);
}

} // namespace

class tst_CodePageMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void settingOutlivesTheWindow();
    void unknownStoredNameReadsAsTheDefault();
    void menuShowsAndReportsThePage();
};

void tst_CodePageMenu::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void tst_CodePageMenu::init() {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarvish's Velmora98"))
        .remove(QStringLiteral("Settings/CodePage"));
}

void tst_CodePageMenu::settingOutlivesTheWindow() {
    QCOMPARE(SuiteCodePage().Read(), CodePage());
    const CodePage cyrillic(CodePage::Id::Windows1251);
    SuiteCodePage().Write(cyrillic);
    QCOMPARE(SuiteCodePage().Read(), cyrillic);
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                       QStringLiteral("Tarvish's Velmora98"));
    QCOMPARE(settings.value(QStringLiteral("Settings/CodePage")).toString(),
             QStringLiteral("windows-1251"));
}

void tst_CodePageMenu::unknownStoredNameReadsAsTheDefault() {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarvish's Velmora98"))
        .setValue(QStringLiteral("Settings/CodePage"), QStringLiteral("ebcdic"));
    QCOMPARE(SuiteCodePage().Read(), CodePage());
}

void tst_CodePageMenu::menuShowsAndReportsThePage() {
    CodePageMenu menu;
    const auto actions = menu.actions();
    QCOMPARE(actions.size(), 17);
    QCOMPARE(actions[14]->text(), QStringLiteral("CP949 (Korean)"));
    QCOMPARE(actions.last()->text(), QStringLiteral("UTF-8, else Windows-1252"));
    QCOMPARE(actions[1]->text(), QStringLiteral("Windows-1251 (Cyrillic)"));
    const auto checked = [&] {
        QStringList names;
        for (const QAction* action : actions) {
            if (action->isChecked()) {
                names << action->objectName();
            }
        }
        return names;
    };
    QCOMPARE(checked(), QStringList{QStringLiteral("windows-1252")});

    menu.SetPage(CodePage(CodePage::Id::ShiftJis));
    QCOMPARE(checked(), QStringList{QStringLiteral("shift-jis")});

    QSignalSpy chosen(&menu, &CodePageMenu::PageChosen);
    menu.findChild<QAction*>(QStringLiteral("koi8-r"))->trigger();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen[0][0].value<CodePage>(), CodePage(CodePage::Id::Koi8R));
    QCOMPARE(checked(), QStringList{QStringLiteral("koi8-r")});
    QCOMPARE(menu.Page(), CodePage(CodePage::Id::Koi8R));
}

QTEST_MAIN(tst_CodePageMenu)
#include "tst_CodePageMenu.moc"
