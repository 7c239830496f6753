#pragma once

#include <QCoreApplication>

class CodePageMenu;
class TagSourceMenu;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The main window's menus and entries, named after their captions.
struct MainMenu {
    QMenu* MP_FILE = nullptr;
    QAction* MP_NI = nullptr; // "&New Instance"
    QAction* MP_OP = nullptr;
    QAction* MP_SP = nullptr;
    QAction* MP_SPA = nullptr;
    QAction* MP_SD = nullptr;
    QAction* MP_EX = nullptr;

    QMenu* MP_PLA = nullptr;
    QAction* MP_HSP = nullptr;
    QAction* MP_ETI = nullptr; // "Edit &Tag Informations..."

    QMenu* MP_SET = nullptr;
    QAction* MP_AS = nullptr; // "&AutoStart"
    QMenu* MP_CPC = nullptr;  // "Change &Player Colors"
    QAction* MP_FC = nullptr;
    QAction* MP_BC = nullptr;
    QMenu* MP_FIO = nullptr; // "&Fade In/Out Options"
    QAction* MP_SFIT = nullptr;
    QAction* MP_SFOT = nullptr;
    QAction* MP_PNT = nullptr;        // "&Play Next Track When Fade Out"
    CodePageMenu* MP_TCP = nullptr;   // "Tag &Code Page"
    TagSourceMenu* MP_TSRC = nullptr; // "Tag &Source"
    QAction* MP_PTM = nullptr;
    QAction* MP_LTM = nullptr;
    QAction* MP_SHT = nullptr;
    QAction* MP_CAS = nullptr;
    QAction* MP_CDS = nullptr;
    QAction* MP_CWL = nullptr;
    QAction* MP_SI = nullptr;

    QMenu* MP_TOOLZ = nullptr;
    QAction* MP_QU = nullptr;
    QAction* MP_DO = nullptr;

    QMenu* MP_HELP = nullptr;
    QAction* MP_HE = nullptr;
    QAction* MP_CT = nullptr; // "Contact &Tarvish..."
    QAction* MP_AB = nullptr;
    QAction* MP_ACW98 = nullptr;
    QAction* MP_RENA = nullptr;
    QAction* MP_SC = nullptr;

    // Never in the menu bar: the playlist window pops them up.
    QMenu* MP_ADD = nullptr;
    QAction* MP_AF = nullptr;
    QAction* MP_AD = nullptr;
    QMenu* MP_REMOVE = nullptr;
    QAction* MP_ALL = nullptr;
    QAction* MP_ABS = nullptr;
    QAction* MP_SEL = nullptr;
    QAction* MP_DF = nullptr;

    // The captions in the user's language, under the context "MainMenu".
    Q_DECLARE_TR_FUNCTIONS(MainMenu)
};

// Fills `bar` with the menus; the two hidden submenus belong to `owner`.
[[nodiscard]] MainMenu BuildMainMenu(QMenuBar& bar, QWidget& owner);
