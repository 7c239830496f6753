/*
 * Each call builds an About on the stack from the stored windows and picture path and destroys it
 * when Run returns, so no About object is kept between showings.
 */
#include "player/extras/AboutPresenter.h"

#include "player/extras/About.h"

AboutPresenter::AboutPresenter(QList<QPointer<QWidget>> windows, QPointer<QWidget> mainWindow,
                               QString picturePath)
    : m_windows(std::move(windows))
    , m_mainWindow(std::move(mainWindow))
    , m_picturePath(std::move(picturePath)) {}

void AboutPresenter::showOval() {
    About about(m_windows, m_mainWindow, m_picturePath);
    about.Run(About::Style::Oval);
}

void AboutPresenter::showScalloped() {
    About about(m_windows, m_mainWindow, m_picturePath);
    about.Run(About::Style::Scalloped);
}
