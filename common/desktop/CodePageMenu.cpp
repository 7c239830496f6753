/*
 * Offers the code pages as checkable entries spread over this menu and a submenu. The constructor
 * makes one action per page and stores its index in CodePage::All(), which SetPage uses to find
 * the entry to check. A user's click updates m_page and emits PageChosen.
 */
#include "common/desktop/CodePageMenu.h"

#include "common/CommandLineText.h"

#include <QActionGroup>

namespace {

QString Qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CodePageMenu::CodePageMenu(QWidget* parent)
    : QMenu(tr("Tag &Code Page"), parent)
    , m_group(new QActionGroup(this)) {
    setObjectName(QStringLiteral("CodePageMenu"));
    m_group->setExclusive(true);
    // The pages first, then each of them with UTF-8 first in a menu of its own: one list of
    // thirty-two would hide the page a user looks for.
    addSeparator();
    QMenu* utf8Else = addMenu(tr("&UTF-8, else"));
    utf8Else->setObjectName(QStringLiteral("Utf8ElseMenu"));
    // Added first, the separator is the first action; inserting before it puts the plain pages
    // above the submenu in their own order.
    QAction* separator = actions().constFirst();
    const auto all = common::CodePage::All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const common::CodePage page = all[i];
        QString caption = Qs(page.Caption());
        if (!page.Script().empty()) {
            caption += QStringLiteral(" (") + Qs(common::Tr(page.Script())) + QLatin1Char(')');
        }
        auto* action = new QAction(caption, this);
        if (page.Utf8First()) {
            utf8Else->addAction(action);
        } else {
            insertAction(separator, action);
        }
        action->setCheckable(true);
        action->setData(static_cast<int>(i));
        action->setObjectName(Qs(page.Name()));
        // One exclusive group spans both menus, so checking a page in the submenu unchecks one in
        // the main list.
        m_group->addAction(action);
        // triggered comes from a user's choice and not from setChecked, so SetPage emits no
        // PageChosen.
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
        action->setChecked(
            common::CodePage::All()[static_cast<std::size_t>(action->data().toInt())] == page);
    }
}
