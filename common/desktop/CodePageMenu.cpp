#include "common/desktop/CodePageMenu.h"

#include <QActionGroup>

namespace {

QString Qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CodePageMenu::CodePageMenu(QWidget* parent)
    : QMenu(QStringLiteral("Tag &Code Page"), parent)
    , m_group(new QActionGroup(this)) {
    setObjectName(QStringLiteral("CodePageMenu"));
    m_group->setExclusive(true);
    for (const common::CodePage page : common::CodePage::All()) {
        QString caption = Qs(page.Caption());
        if (!page.Script().empty()) {
            caption += QStringLiteral(" (") + Qs(page.Script()) + QLatin1Char(')');
        }
        QAction* action = addAction(caption);
        action->setCheckable(true);
        action->setData(static_cast<int>(page.GetId()));
        action->setObjectName(Qs(page.Name()));
        m_group->addAction(action);
        connect(action, &QAction::triggered, this, [this, page] {
            m_page = page;
            Q_EMIT PageChosen(page);
        });
    }
    SetPage(m_page);
}

void CodePageMenu::SetPage(common::CodePage page) {
    m_page = page;
    for (QAction* action : m_group->actions()) {
        action->setChecked(action->data().toInt() == static_cast<int>(page.GetId()));
    }
}
