/*
 * Builds a menu with one exclusive, checkable entry per tag source and keeps the stored source in
 * step with the check mark. A user's click stores the source and emits SourceChosen. SetSource,
 * which the constructor calls once the entries exist, moves the mark without emitting.
 */
#include "common/desktop/TagSourceMenu.h"

#include "common/CommandLineText.h"

#include <QActionGroup>

namespace {

QString Qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TagSourceMenu::TagSourceMenu(QWidget* parent)
    : QMenu(tr("Tag &Source"), parent)
    , m_group(new QActionGroup(this)) {
    setObjectName(QStringLiteral("TagSourceMenu"));
    m_group->setExclusive(true);
    for (const common::TagSource source : common::kTagSources) {
        auto* action = addAction(Qs(common::Tr(common::TagSourceCaption(source))));
        action->setCheckable(true);
        action->setData(static_cast<int>(source));
        action->setObjectName(Qs(common::TagSourceName(source)));
        m_group->addAction(action);
        connect(action, &QAction::triggered, this, [this, source] {
            m_source = source;
            Q_EMIT SourceChosen(source);
        });
    }
    SetSource(m_source);
}

void TagSourceMenu::SetSource(common::TagSource source) {
    m_source = source;
    for (QAction* action : m_group->actions()) {
        // setChecked raises toggled but not triggered, so the constructor's lambda does not run
        // here.
        action->setChecked(action->data().toInt() == static_cast<int>(source));
    }
}
