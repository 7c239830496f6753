/*
 * Checks that the suite's code page survives in the user's settings, that the menu of pages shows
 * and reports one choice at a time, and that a label in a window follows both. The settings cases
 * write through one setting object and read through another, or compare the raw value under the
 * shared key, which pins the stored spelling as well as the round trip. All cases work on that one
 * key, so init() clears it before each of them.
 */
#include "common/desktop/CodePageLabel.h"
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
    // Static, so the store outlives the setting objects made over it; each call returns a new
    // setting on the same store.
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
    void utf8FirstPagesAreKept();
    void unknownStoredNameReadsAsTheDefault();
    void menuShowsAndReportsThePage();
    void labelShowsTheActivePage();
};

void tst_CodePageMenu::initTestCase() {
    // Must come before the first use of the settings: from here on Qt's standard locations lead to
    // test directories instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_CodePageMenu::init() {
    // The temporary writes its change out when it is destroyed at the end of the statement, so a
    // case starts with nothing stored.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarvish's Velmora98"))
        .remove(QStringLiteral("Settings/CodePage"));
}

void tst_CodePageMenu::settingOutlivesTheWindow() {
    // With the key removed, reading falls back to the default page.
    QCOMPARE(SuiteCodePage().Read(), CodePage());
    const CodePage cyrillic(CodePage::Id::Windows1251);
    SuiteCodePage().Write(cyrillic);
    QCOMPARE(SuiteCodePage().Read(), cyrillic);
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                       QStringLiteral("Tarvish's Velmora98"));
    QCOMPARE(settings.value(QStringLiteral("Settings/CodePage")).toString(),
             QStringLiteral("windows-1251"));
}

void tst_CodePageMenu::utf8FirstPagesAreKept() {
    // The second argument asks for UTF-8 first, with the page as the fallback; it must be part of
    // the stored name, or Gbk alone would come back.
    SuiteCodePage().Write(CodePage(CodePage::Id::Gbk, true));
    QCOMPARE(SuiteCodePage().Read(), CodePage(CodePage::Id::Gbk, true));
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                       QStringLiteral("Tarvish's Velmora98"));
    QCOMPARE(settings.value(QStringLiteral("Settings/CodePage")).toString(),
             QStringLiteral("utf-8-else-gbk"));
    // The name "UTF-8, else Windows-1252" was stored under when it was the only such page.
    settings.setValue(QStringLiteral("Settings/CodePage"), QStringLiteral("utf-8"));
    // Writes the old name out now; otherwise that could wait until the object is destroyed, after
    // the read below.
    settings.sync();
    QCOMPARE(SuiteCodePage().Read(), CodePage(CodePage::Id::Windows1252, true));
}

void tst_CodePageMenu::unknownStoredNameReadsAsTheDefault() {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarvish's Velmora98"))
        .setValue(QStringLiteral("Settings/CodePage"), QStringLiteral("ebcdic"));
    QCOMPARE(SuiteCodePage().Read(), CodePage());
}

void tst_CodePageMenu::menuShowsAndReportsThePage() {
    CodePageMenu menu;
    const auto actions = menu.actions();
    // Indexes 0 to 15 are the 16 pages, 16 is the separator and 17 the submenu, which repeats the
    // 16 pages in its own list.
    QCOMPARE(actions.size(), 18); // the pages, a separator, "UTF-8, else"
    QCOMPARE(actions[14]->text(), QStringLiteral("CP949 (Korean)"));
    QCOMPARE(actions[1]->text(), QStringLiteral("Windows-1251 (Cyrillic)"));
    QVERIFY(actions[16]->isSeparator());
    QMenu* utf8Else = actions.last()->menu();
    QVERIFY(utf8Else);
    QCOMPARE(utf8Else->actions().size(), 16);
    QCOMPARE(utf8Else->actions()[1]->text(), QStringLiteral("UTF-8, else Windows-1251 (Cyrillic)"));
    QCOMPARE(utf8Else->actions()[1]->objectName(), QStringLiteral("utf-8-else-windows-1251"));
    // Gathers the checked names from both lists, so comparing with a list of one name also proves
    // that a choice in one menu unchecks the other.
    const auto checked = [&] {
        QStringList names;
        for (const QAction* action : actions + utf8Else->actions()) {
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
    // Searches by object name through the submenu too; trigger() acts as a click would.
    menu.findChild<QAction*>(QStringLiteral("koi8-r"))->trigger();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen[0][0].value<CodePage>(), CodePage(CodePage::Id::Koi8R));
    QCOMPARE(checked(), QStringList{QStringLiteral("koi8-r")});
    QCOMPARE(menu.Page(), CodePage(CodePage::Id::Koi8R));

    const CodePage koreanUtf8First(CodePage::Id::Cp949, true);
    menu.findChild<QAction*>(QStringLiteral("utf-8-else-cp949"))->trigger();
    // The spy keeps earlier signals, so the second choice is number two, at index 1.
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(chosen[1][0].value<CodePage>(), koreanUtf8First);
    QCOMPARE(checked(), QStringList{QStringLiteral("utf-8-else-cp949")});
    menu.SetPage(CodePage(CodePage::Id::Windows1251, true));
    QCOMPARE(checked(), QStringList{QStringLiteral("utf-8-else-windows-1251")});
}

void tst_CodePageMenu::labelShowsTheActivePage() {
    SuiteCodePage().Write(CodePage(CodePage::Id::Gbk, true));
    // A store apart from the one in SuiteCodePage(), as a second program would have.
    QtSettingsStore store(kSuiteSettingsApplication);
    QWidget window;
    CodePageMenu menu;
    CodePageLabel label(store, menu, &window, &window);
    QCOMPARE(label.text(), QStringLiteral("Tags: UTF-8, else GBK"));
    menu.findChild<QAction*>(QStringLiteral("big5"))->trigger();
    QCOMPARE(label.text(), QStringLiteral("Tags: Big5"));
    // Another program of the suite changed it: the window shows it when it comes back.
    SuiteCodePage().Write(CodePage(CodePage::Id::Windows1251));
    // Nothing has told the window of the change yet, so the old text stands.
    QCOMPARE(label.text(), QStringLiteral("Tags: Big5"));
    QEvent activate(QEvent::WindowActivate);
    // Delivered before sendEvent() returns, so the label can be checked at once, with no real
    // window activation.
    QApplication::sendEvent(&window, &activate);
    QCOMPARE(label.text(), QStringLiteral("Tags: Windows-1251"));
}

QTEST_MAIN(tst_CodePageMenu)
#include "tst_CodePageMenu.moc"
