// The player under another language: its menus and Qt's own buttons in German, the English texts
// untouched without a translation, and the playlist toggle still turning under the German caption.
#include "MainFormFixture.h"
#include "common/desktop/SuiteTranslator.h"
#include "player/core/Fades.h"
#include "player/desktop/PlayerCommandLine.h"
#include "player/extras/AboutTexts.h"
#include "player/extras/window/SystemToolCommands.h"
#include "player/playlist/SearchDIR.h"
#include "player/playlist/window/Playlist.h"

#include <QAction>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Where a test uses a form, it makes the translator first, because captions are looked up while
// the form is built. Locals are destroyed in reverse order, so the translator also outlives the
// form.
class tst_Translations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void englishNeedsNoTranslation();
    void germanMenus();
    void germanPlaylistToggle();
    void germanNotOpenedMessage();
    void germanTaskbarToggle();
    void germanMessages();
    void qtsOwnButtonsInGerman();
};

namespace {

// Language and country are both fixed, so the results do not follow the locale of the machine.
const QLocale kGerman(QLocale::German, QLocale::Germany);

} // namespace

void tst_Translations::englishNeedsNoTranslation() {
    const SuiteTranslator translator(u"velmora"_s,
                                     QLocale(QLocale::English, QLocale::UnitedStates));
    // A false here is the wanted result: the source texts are English already, and the captions
    // below must come through unchanged.
    QVERIFY(!translator.ProgramLoaded());
    MainFormFixture f;
    QCOMPARE(f.form->Menu().MP_FILE->title(), u"&File"_s);
    QCOMPARE(f.form->Menu().MP_NI->text(), u"&New Instance"_s);
}

void tst_Translations::germanMenus() {
    const SuiteTranslator translator(u"velmora"_s, kGerman);
    QVERIFY(translator.ProgramLoaded());
    MainFormFixture f;
    const MainMenu& m = f.form->Menu();
    QCOMPARE(m.MP_FILE->title(), u"&Datei"_s);
    QCOMPARE(m.MP_NI->text(), u"&Neue Instanz"_s);
    QCOMPARE(m.MP_EX->text(), u"&Beenden"_s);
    QCOMPARE(m.MP_SET->title(), u"&Einstellungen"_s);
    // The ampersand marks the access key, so its place belongs to the translation: here it is the
    // b of "über".
    QCOMPARE(m.MP_AB->text(), u"\u00DC&ber Velmora'98..."_s);
    QCOMPARE(m.MP_ADD->title(), u"Zur Wiedergabeliste &hinzuf\u00FCgen"_s);
    // The shortcut is compared as a key, since it has to stay F1 whatever the caption says.
    QCOMPARE(m.MP_HE->shortcut(), QKeySequence(Qt::Key_F1));
    // The playlist window's own menus and buttons.
    Playlist* playlist = f.form->PlaylistWindow();
    QCOMPARE(playlist->Menus().PL_SO->text(), u"S&ortieren"_s);
    // The button is found by its object name, which must therefore stay the same in every
    // language.
    QCOMPARE(playlist->findChild<QPushButton*>(u"ADD_Button"_s)->text(), u"Hinzuf\u00FCgen ..."_s);
}

void tst_Translations::germanPlaylistToggle() {
    const SuiteTranslator translator(u"velmora"_s, kGerman);
    MainFormFixture f;
    f.form->StartUp();
    QAction* toggle = f.form->Menu().MP_HSP;
    // The caption names what the next click does: "ausblenden" while the playlist is visible,
    // "einblenden" while it is hidden.
    QCOMPARE(toggle->text(), u"Wiedergabeliste aus&blenden"_s);
    toggle->trigger();
    QVERIFY(!f.form->PlaylistWindow()->isVisible());
    QCOMPARE(toggle->text(), u"Wiedergabeliste ein&blenden"_s);
    // The second click matters as much as the first: it shows that the toggle also finds its way
    // back from the German "einblenden".
    toggle->trigger();
    QVERIFY(f.form->PlaylistWindow()->isVisible());
    QCOMPARE(toggle->text(), u"Wiedergabeliste aus&blenden"_s);
}

void tst_Translations::germanNotOpenedMessage() {
    const SuiteTranslator translator(u"velmora"_s, kGerman);
    using Kind = PlayerCommandLine::Kind;
    // Paths are grouped by kind, each group under its own sentence and with an empty line between
    // them: first the missing file, then the remote address.
    QCOMPARE(PlayerCommandLine::NotOpenedMessage(
                 {{u"/m/a.mp3"_s, Kind::Missing}, {u"http://h/b.mp3"_s, Kind::Remote}}),
             u"Diese Datei oder dieser Ordner existiert nicht:\n/m/a.mp3\n\n"
             "Nur Dateien auf diesem Computer k\u00F6nnen gespielt werden, nicht:\n"
             "http://h/b.mp3"_s);
}

void tst_Translations::germanTaskbarToggle() {
    // The entry's German caption still tells the toggle which way to turn.
    const SuiteTranslator translator(u"velmora"_s, kGerman);
    MainFormFixture f;
    QAction* taskbar = f.form->Menu().MP_SHT;
    QCOMPARE(taskbar->text(), u"&Taskleiste ausblenden"_s);
    taskbar->trigger();
    // Comparing the full list shows that one click gives one call. After the second click the list
    // holds both calls, so only its last entry is looked at.
    QCOMPARE(f.journal.starting(u"system:"_s), QStringList{u"system: panels hidden"_s});
    QCOMPARE(taskbar->text(), u"&Taskleiste einblenden"_s);
    taskbar->trigger();
    QCOMPARE(f.journal.starting(u"system:"_s).last(), u"system: panels shown"_s);
    QCOMPARE(taskbar->text(), u"&Taskleiste ausblenden"_s);
}

void tst_Translations::germanMessages() {
    // Texts made before the translator loads are looked up when shown.
    const SuiteTranslator translator(u"velmora"_s, kGerman);
    // The expected text keeps the line break as \n\r, in that order, and the space before each
    // number.
    QCOMPARE(SearchDIR::CountMessage(3, 7),
             u" 3 Ordner wurde(n) durchsucht.\n\r 7 Datei(en) wurde(n) gefunden."_s);
    QVERIFY(SystemToolCommands::ShutDownQuestion().startsWith(u"Velmora f\u00E4hrt"_s));
    QCOMPARE(Fades::SpeedCaption(100), u"Velmora - Tempo: 100%"_s);
    QCOMPARE(AboutTexts::ContactTitle(), u"Den Autor kontaktieren:"_s);
    MainFormFixture f;
    // Nothing has been put into the playlist, so the entry ends in an error message. The journal
    // gives it as one line: severity, window title, then the text.
    f.form->Menu().MP_SPA->trigger();
    QCOMPARE(f.journal.starting(u"message:"_s),
             QStringList{u"message: critical Velmora98: Fehler: Keine Dateien in der "
                         "Wiedergabeliste"_s});
}

void tst_Translations::qtsOwnButtonsInGerman() {
    const SuiteTranslator translator(u"velmora"_s, kGerman);
    // Qt's own texts come from a catalogue of their own, which may not be installed. Its absence
    // skips the test, as it says nothing about the player.
    if (!translator.QtLoaded()) {
        QSKIP(qPrintable(u"no qtbase_de.qm in %1 (Debian package qt6-translations-l10n)"_s.arg(
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))));
    }
    // Context and source text must both match Qt's catalogue, or translate() hands the English
    // word back.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Abbrechen"_s);
}

QTEST_MAIN(tst_Translations)
#include "tst_Translations.moc"
