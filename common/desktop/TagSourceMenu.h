#pragma once

#include "common/TagSource.h"

#include <QMenu>

class QActionGroup;

// The choice of the tag that gives a file's fields: one checkable entry per source. Like the
// code page's menu it only shows the source it is given and says which one the user chose.
class TagSourceMenu : public QMenu {
    Q_OBJECT

public:
    explicit TagSourceMenu(QWidget* parent = nullptr);

    void SetSource(common::TagSource source);
    [[nodiscard]] common::TagSource Source() const { return m_source; }

Q_SIGNALS:
    void SourceChosen(common::TagSource source);

private:
    QActionGroup* m_group;
    common::TagSource m_source = common::TagSource::Id3v1Only;
};
