/*
 * Shows the stored code page of tag text and keeps it current by two routes: the menu's signal
 * brings a page just chosen, and an event filter on the window reads the setting again. The
 * settings object is held by reference and must outlive the label.
 */
#include "common/desktop/CodePageLabel.h"

#include "common/desktop/CodePageMenu.h"
#include "common/services/CodePageSetting.h"

#include <QEvent>

CodePageLabel::CodePageLabel(SettingsStore& settings, CodePageMenu& menu, QWidget* window,
                             QWidget* parent)
    : QLabel(parent)
    , m_settings(settings) {
    setObjectName(QStringLiteral("CodePageLabel"));
    SetPage(CodePageSetting(m_settings).Read());
    connect(&menu, &CodePageMenu::PageChosen, this, &CodePageLabel::SetPage);
    window->installEventFilter(this);
}

void CodePageLabel::SetPage(common::CodePage page) {
    setText(Text(page));
}

QString CodePageLabel::Text(common::CodePage page) {
    return tr("Tags: ") +
           QString::fromUtf8(page.Caption().data(), qsizetype(page.Caption().size()));
}

// Only observes: the event is passed on to the base class and not consumed.
bool CodePageLabel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
        SetPage(CodePageSetting(m_settings).Read());
    }
    return QLabel::eventFilter(watched, event);
}
