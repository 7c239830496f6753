/*
 * Watches a widget's drag events through an event filter, accepts those that carry URLs and
 * reports a drop with the row it should go to. The filter is a child of the widget it watches and
 * is deleted with it.
 */
#include "player/window/DropTarget.h"

#include <QAbstractItemView>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

DropTarget::DropTarget(QWidget& receiver, QAbstractItemView* list)
    : QObject(&receiver)
    , m_list(list) {
    receiver.setAcceptDrops(true);
    receiver.installEventFilter(this);
}

DropTarget* DropTarget::OnWindow(QWidget& window) {
    return new DropTarget(window, nullptr);
}

DropTarget* DropTarget::OnList(QAbstractItemView& list) {
    // The list's own drag and drop stays off: it only takes drops from outside.
    list.setDragDropMode(QAbstractItemView::NoDragDrop);
    // An item view receives its drops on the viewport, whose coordinates indexAt and visualRect
    // also use.
    return new DropTarget(*list.viewport(), &list);
}

// The lower half of a row means after it. With row 3 at top 40 and height 20, y = 49 gives 3 and y
// = 50 gives 4; below the last row the result is the count.
int DropTarget::InsertRow(int rowUnder, int rowTop, int rowHeight, int y, int count) {
    if (rowUnder < 0) {
        return count;
    }
    return y >= rowTop + rowHeight / 2 ? rowUnder + 1 : rowUnder;
}

bool DropTarget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData()->hasUrls()) {
            drag->acceptProposedAction();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()->hasUrls()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // Without a list there is no row to aim at, and -1 stands for the end.
        int position = -1;
        if (m_list != nullptr) {
            const QPoint at = drop->position().toPoint();
            const QModelIndex index = m_list->indexAt(at);
            const QRect rect = m_list->visualRect(index);
            const int count = m_list->model() ? m_list->model()->rowCount() : 0;
            position = InsertRow(index.isValid() ? index.row() : -1, rect.top(), rect.height(),
                                 at.y(), count);
        }
        // The drag's source waits for the drop to end: the entries are added afterwards.
        const QList<QUrl> urls = drop->mimeData()->urls();
        // The URLs are copied because the mime data need not outlive the event.
        QMetaObject::invokeMethod(
            this, [this, urls, position] { Q_EMIT Dropped(urls, position); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
