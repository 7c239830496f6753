#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

class QAbstractItemView;
class QWidget;

// Files and folders dropped from a file manager (text/uri-list). On a window they go to the end
// of the playlist; on the list they go in at the place of the drop. What the drop holds is
// judged by the receiver, which refuses remote URLs with a message.
class DropTarget : public QObject {
    Q_OBJECT

public:
    // A drop onto `window` anywhere; position -1 means the end.
    static DropTarget* OnWindow(QWidget& window);
    // A drop onto `list` goes in before the row under the pointer, or after it when the
    // pointer is on its lower half; below the last row it goes to the end.
    static DropTarget* OnList(QAbstractItemView& list);

    // The row before which a drop at `y` goes in, from the row under it (-1 for none) and
    // that row's top and height, in a list of `count` rows.
    [[nodiscard]] static int InsertRow(int rowUnder, int rowTop, int rowHeight, int y, int count);

Q_SIGNALS:
    void Dropped(const QList<QUrl>& urls, int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DropTarget(QWidget& receiver, QAbstractItemView* list);

    QAbstractItemView* m_list;
};
