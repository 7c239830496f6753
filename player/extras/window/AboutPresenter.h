#pragma once

#include "player/core/AboutBoxes.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// Shows the About window over the player's windows, which stay disabled until it is clicked.
class AboutPresenter final : public AboutBoxes {
public:
    AboutPresenter(QList<QPointer<QWidget>> windows, QPointer<QWidget> mainWindow,
                   QString picturePath);
    // For windows that need their About window before they exist: `SetWindows` names them.
    explicit AboutPresenter(QString picturePath);
    void SetWindows(QList<QPointer<QWidget>> windows, QPointer<QWidget> mainWindow);

    void ShowOval() override;
    void ShowScalloped() override;

private:
    QList<QPointer<QWidget>> m_windows;
    QPointer<QWidget> m_mainWindow;
    QString m_picturePath;
};
