/*
 * Builds the main window's menus in one pass and returns them as a struct of pointers. Small
 * helpers make a menu, a plain entry or a checkable one, and BuildMainMenu calls them in the order
 * the user sees, so moving a line moves the entry. Five menus end up in the bar; two more belong
 * to a second widget and are kept out of it. No action is connected here: whoever receives the
 * struct does that.
 */
#include "player/window/MainMenu.h"

#include "common/desktop/CodePageMenu.h"
#include "common/desktop/MenuEntry.h"
#include "common/desktop/TagSourceMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// The object name is a fixed key for findChild() and is not translated, unlike the caption. The
// parent deletes the menu, but having a parent does not show it anywhere: that takes an addMenu()
// call as well.
QMenu* Menu(QWidget& parent, const char* name, const QString& caption) {
    auto* menu = new QMenu(caption, &parent);
    menu->setObjectName(QLatin1StringView(name));
    return menu;
}

// The default, an empty key sequence, means no shortcut. Keys within the bar's menus must differ,
// because Qt triggers neither of two actions whose shortcuts clash in one window.
QAction* Entry(QMenu* menu, const char* name, const QString& caption,
               const QKeySequence& shortcut = {}) {
    return AddMenuEntry(*menu, name, caption, shortcut);
}

// A caller that wants the entry ticked from the start calls setChecked(true) on the result, as for
// MP_AS; MP_PNT is left unticked.
QAction* Check(QMenu* menu, const char* name, const QString& caption,
               const QKeySequence& shortcut = {}) {
    QAction* action = Entry(menu, name, caption, shortcut);
    action->setCheckable(true);
    return action;
}

} // namespace

// The captions are looked up while this runs, so the translator has to be installed before the
// call; one installed later does not change them. MainMenu::tr is spelled out because a free
// function has no tr() of its own, and it keeps the texts in that one context.
MainMenu BuildMainMenu(QMenuBar& bar, QWidget& owner) {
    MainMenu m;
    m.MP_FILE = Menu(bar, "MP_FILE", MainMenu::tr("&File"));
    m.MP_NI = Entry(m.MP_FILE, "MP_NI", MainMenu::tr("&New Instance"), Qt::CTRL | Qt::Key_N);
    m.MP_FILE->addSeparator();
    m.MP_OP = Entry(m.MP_FILE, "MP_OP", MainMenu::tr("&Open Playlist..."), Qt::CTRL | Qt::Key_O);
    m.MP_SP = Entry(m.MP_FILE, "MP_SP", MainMenu::tr("&Save Playlist..."), Qt::CTRL | Qt::Key_S);
    m.MP_SPA = Entry(m.MP_FILE, "MP_SPA", MainMenu::tr("Save Playlist &As..."));
    m.MP_FILE->addSeparator();
    m.MP_SD = Entry(m.MP_FILE, "MP_SD", MainMenu::tr("&Fast Shut Down"), Qt::Key_F12);
    m.MP_EX = Entry(m.MP_FILE, "MP_EX", MainMenu::tr("&Exit"), Qt::CTRL | Qt::Key_E);

    m.MP_PLA = Menu(bar, "MP_PLA", MainMenu::tr("&Playlist"));
    m.MP_HSP = Entry(m.MP_PLA, "MP_HSP", MainMenu::tr("Hide &Playlist"), Qt::CTRL | Qt::Key_H);
    m.MP_PLA->addSeparator();
    m.MP_ETI =
        Entry(m.MP_PLA, "MP_ETI", MainMenu::tr("Edit &Tag Informations..."), Qt::CTRL | Qt::Key_T);

    m.MP_SET = Menu(bar, "MP_SET", MainMenu::tr("&Settings"));
    m.MP_AS = Check(m.MP_SET, "MP_AS", MainMenu::tr("&AutoStart"));
    m.MP_AS->setChecked(true);
    // A submenu takes two steps: MP_SET as parent, which settles who deletes it, and addMenu(),
    // which gives it its place among the entries.
    m.MP_CPC = Menu(*m.MP_SET, "MP_CPC", MainMenu::tr("Change &Player Colors"));
    m.MP_SET->addMenu(m.MP_CPC);
    m.MP_FC = Entry(m.MP_CPC, "MP_FC", MainMenu::tr("&Forecolor..."));
    m.MP_BC = Entry(m.MP_CPC, "MP_BC", MainMenu::tr("&Backcolor..."));
    m.MP_FIO = Menu(*m.MP_SET, "MP_FIO", MainMenu::tr("&Fade In/Out Options"));
    m.MP_SET->addMenu(m.MP_FIO);
    m.MP_SFIT = Entry(m.MP_FIO, "MP_SFIT", MainMenu::tr("Select Fade &In Time..."));
    m.MP_SFOT = Entry(m.MP_FIO, "MP_SFOT", MainMenu::tr("Select Fade &Out Time..."));
    m.MP_PNT = Check(m.MP_FIO, "MP_PNT", MainMenu::tr("&Play Next Track When Fade Out"));
    // How the tag editor reads and writes tag text; the renamer and the scanner share it.
    m.MP_TCP = new CodePageMenu(m.MP_SET);
    m.MP_TCP->setObjectName(QStringLiteral("MP_TCP"));
    m.MP_SET->addMenu(m.MP_TCP);
    // Which tag gives the titles of the playlist, the display and the desktop's media controls.
    m.MP_TSRC = new TagSourceMenu(m.MP_SET);
    m.MP_TSRC->setObjectName(QStringLiteral("MP_TSRC"));
    m.MP_SET->addMenu(m.MP_TSRC);
    m.MP_SET->addSeparator();
    m.MP_PTM = Check(m.MP_SET, "MP_PTM", MainMenu::tr("&Player TopMost"), Qt::Key_F2);
    m.MP_PTM->setChecked(true);
    m.MP_LTM = Check(m.MP_SET, "MP_LTM", MainMenu::tr("Play&list TopMost"), Qt::Key_F3);
    m.MP_LTM->setChecked(true);
    m.MP_SHT = Entry(m.MP_SET, "MP_SHT", MainMenu::tr("Hide &Taskbar"));
    m.MP_SET->addSeparator();
    m.MP_CAS = Entry(m.MP_SET, "MP_CAS", MainMenu::tr("Change &Audio Settings..."));
    m.MP_CDS = Entry(m.MP_SET, "MP_CDS", MainMenu::tr("Change &Display Settings..."));
    m.MP_CWL = Entry(m.MP_SET, "MP_CWL", MainMenu::tr("Change &Windows Logo"));
    m.MP_SET->addSeparator();
    m.MP_SI = Entry(m.MP_SET, "MP_SI", MainMenu::tr("System &Info..."));

    m.MP_TOOLZ = Menu(bar, "MP_TOOLZ", MainMenu::tr("&MP3 Toolz"));
    m.MP_QU = Entry(m.MP_TOOLZ, "MP_QU", MainMenu::tr("&Quillet..."));
    m.MP_DO = Entry(m.MP_TOOLZ, "MP_DO", MainMenu::tr("&Dorvane..."));

    m.MP_HELP = Menu(bar, "MP_HELP", MainMenu::tr("&Help"));
    m.MP_HE = Entry(m.MP_HELP, "MP_HE", MainMenu::tr("&Help"), Qt::Key_F1);
    m.MP_CT = Entry(m.MP_HELP, "MP_CT", MainMenu::tr("Contact &Tarvish..."));
    m.MP_HELP->addSeparator();
    m.MP_AB = Entry(m.MP_HELP, "MP_AB", MainMenu::tr("&About Velmora'98..."));
    m.MP_ACW98 = Entry(m.MP_HELP, "MP_ACW98", MainMenu::tr("&About Velmora'98 (Win98 version)..."));
    m.MP_RENA = Entry(m.MP_HELP, "MP_RENA", MainMenu::tr("About &Quillet'98..."));
    m.MP_SC = Entry(m.MP_HELP, "MP_SC", MainMenu::tr("About &Dorvane'98..."));

    // The order of this list is the order in the bar from left to right. A new top-level menu must
    // be added here too, or it is built but never appears in the bar.
    for (QMenu* menu : {m.MP_FILE, m.MP_PLA, m.MP_SET, m.MP_TOOLZ, m.MP_HELP}) {
        bar.addMenu(menu);
    }

    m.MP_ADD = Menu(owner, "MP_ADD", MainMenu::tr("&Add To Playlist"));
    m.MP_AF = Entry(m.MP_ADD, "MP_AF", MainMenu::tr("&Add Files..."), Qt::CTRL | Qt::Key_F);
    m.MP_AD = Entry(m.MP_ADD, "MP_AD", MainMenu::tr("&Add Directory..."), Qt::CTRL | Qt::Key_D);
    m.MP_REMOVE = Menu(owner, "MP_REMOVE", MainMenu::tr("&Remove From Playlist"));
    m.MP_ALL = Entry(m.MP_REMOVE, "MP_ALL", MainMenu::tr("&All"));
    m.MP_ABS = Entry(m.MP_REMOVE, "MP_ABS", MainMenu::tr("All &But Selected"));
    m.MP_SEL = Entry(m.MP_REMOVE, "MP_SEL", MainMenu::tr("&Selected"), Qt::Key_Delete);
    m.MP_REMOVE->addSeparator();
    m.MP_DF = Entry(m.MP_REMOVE, "MP_DF", MainMenu::tr("&Dead Files"));
    // The hidden menus show their keys, but the keys act only while such a menu is open: the
    // playlist's list has its own Ctrl+F, Ctrl+D and Delete, and one press must act once.
    for (QAction* keyed : {m.MP_AF, m.MP_AD, m.MP_SEL}) {
        keyed->setShortcutContext(Qt::WidgetShortcut);
    }
    // The struct owns nothing: copies point to the same menus, and the pointers are good only as
    // long as `bar` and `owner` live.
    return m;
}
