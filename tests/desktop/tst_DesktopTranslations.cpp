// The shared desktop layer under another language: the code-page and tag-source menus and the
// system tools' messages in German for every program, and as written in English without a
// translation.
#include "common/desktop/CodePageLabel.h"
#include "common/desktop/CodePageMenu.h"
#include "common/desktop/SettingsPrograms.h"
#include "common/desktop/SuiteTranslator.h"
#include "common/desktop/TagSourceMenu.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each row makes a translator for its locale first and only then asks for the texts, so one set of
// checks serves both languages.
class tst_DesktopTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void texts_data();
    void texts();
};

void tst_DesktopTranslations::texts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("utf8Else");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("noProgram");
    QTest::addColumn<QString>("sources");
    // The ampersands mark the menu mnemonics and belong to the titles; a translation may put them
    // on another letter, as "Tag-&Quelle" does.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << true
                            << u"Tag-&Codepage"_s << u"&UTF-8, sonst"_s << u"Tags: Windows-1251"_s
                            << u"Kein Einstellungsprogramm f\u00FCr Anzeige lie\u00DF sich "
                               "starten. Velmora suchte nach: lxrandr, arandr."_s
                            << u"Tag-&Quelle"_s;
    // No catalogue is loaded for this locale, so the texts come out as the source code has them.
    // The code page label is the same in both rows.
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << false
                             << u"Tag &Code Page"_s << u"&UTF-8, else"_s << u"Tags: Windows-1251"_s
                             << u"No display settings program could be started. Velmora looked "
                                "for: lxrandr, arandr."_s
                             << u"Tag &Source"_s;
}

void tst_DesktopTranslations::texts() {
    QFETCH(QLocale, locale);
    QFETCH(bool, loaded);
    // The layer's catalogue comes with whichever program loads its own.
    const SuiteTranslator translator(u"quillet"_s, locale);
    // The translator lives to the end of the function, so every text below is fetched while it
    // exists.
    QCOMPARE(translator.SuiteLoaded(), loaded);
    CodePageMenu menu;
    // QTEST compares with the named column of the current row, which is why these columns have no
    // QFETCH.
    QTEST(menu.title(), "menu");
    const auto* utf8Else = menu.findChild<QMenu*>(u"Utf8ElseMenu"_s);
    // A failed QVERIFY leaves the function, so the title below is never asked of a null pointer.
    QVERIFY(utf8Else != nullptr);
    QTEST(utf8Else->title(), "utf8Else");
    QTEST(CodePageLabel::Text(*common::CodePage::FromName("windows-1251")), "label");
    // The program names are passed in, so the message does not depend on what the machine has
    // installed.
    QTEST(NoSettingsProgramMessage(SystemTools::Applet::Screen, {u"lxrandr"_s, u"arandr"_s}),
          "noProgram");
    QTEST(TagSourceMenu().title(), "sources");
}

QTEST_MAIN(tst_DesktopTranslations)
#include "tst_DesktopTranslations.moc"
