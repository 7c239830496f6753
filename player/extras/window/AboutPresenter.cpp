/*
 * Runs a new About window for each call with the windows and picture path stored here. Run blocks
 * in its own event loop until the window is closed, so a local object lasts for the whole showing.
 */
#include "player/extras/window/AboutPresenter.h"

#include "player/extras/window/About.h"

AboutPresenter::AboutPresenter(QList<QPointer<QWidget>> windows, QPointer<QWidget> mainWindow,
                               QString picturePath)
    : m_windows(std::move(windows))
    , m_mainWindow(std::move(mainWindow))
    , m_picturePath(std::move(picturePath)) {}

// Until SetWindows is called the list is empty and the main window null, so About disables no
// window and shows none afterwards.
AboutPresenter::AboutPresenter(QString picturePath)
    : m_picturePath(std::move(picturePath)) {}

void AboutPresenter::SetWindows(QList<QPointer<QWidget>> windows, QPointer<QWidget> mainWindow) {
    m_windows = std::move(windows);
    m_mainWindow = std::move(mainWindow);
}

void AboutPresenter::ShowOval() {
    About about(m_windows, m_mainWindow, m_picturePath);
    about.Run(About::Style::Oval);
}

void AboutPresenter::ShowScalloped() {
    About about(m_windows, m_mainWindow, m_picturePath);
    about.Run(About::Style::Scalloped);
}
