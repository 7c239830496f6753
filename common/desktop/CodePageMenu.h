#pragma once

#include "common/CodePage.h"

#include <QMenu>

class QActionGroup;

// The choice of the code page of tag text: one checkable entry per page. It only shows the
// page it is given and says which one the user chose.
class CodePageMenu : public QMenu {
    Q_OBJECT

public:
    explicit CodePageMenu(QWidget* parent = nullptr);

    void SetPage(common::CodePage page);
    [[nodiscard]] common::CodePage Page() const { return m_page; }

Q_SIGNALS:
    void PageChosen(common::CodePage page);

private:
    QActionGroup* m_group;
    common::CodePage m_page;
};
