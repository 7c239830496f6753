/*
 * Shows the playlist model's entries and turns keys and mouse actions into requests or selection
 * gestures. Clicks, drags and cursor moves go to m_selection, and the model's FlagsChanged signal
 * repaints the view. Qt's current index serves as the keyboard cursor and as the last row a drag
 * reached, while the bold entry is a separate row kept in the delegate. The mouse handlers do not
 * call the base class, so Qt's own click handling stays out of the way.
 */
#include "player/playlist/window/PlaylistView.h"

#include "common/desktop/WhiteOnBlack.h"
#include "player/core/playlist/PlaylistModel.h"
#include "player/playlist/window/SelectionDelegate.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Masking with these leaves out other modifier bits, such as the keypad's, so they cannot spoil
// the comparison.
constexpr Qt::KeyboardModifiers kShiftCtrlAlt =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// Ctrl alone among Shift, Ctrl and Alt.
bool ExactlyCtrl(Qt::KeyboardModifiers modifiers) {
    return (modifiers & kShiftCtrlAlt) == Qt::ControlModifier;
}

} // namespace

PlaylistView::PlaylistView(PlaylistModel& model, QWidget* parent)
    : QListView(parent)
    , m_model(model)
    , m_selection(model)
    , m_delegate(new SelectionDelegate(this)) {
    setObjectName(QStringLiteral("List1"));
    // The flags are the selection; Qt's own selection model would hold a second copy, and it
    // slows to a crawl on lists of many scattered selected entries.
    setSelectionMode(QAbstractItemView::NoSelection);
    // Lets the view measure one entry instead of each, which matters for long lists.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view does not take ownership of a delegate; this one is deleted as the view's child.
    setItemDelegate(m_delegate);
    setAccessibleName(QStringLiteral("Playlist"));
    setPalette(WhiteOnBlackContents(palette()));
    setModel(&m_model);
    connect(&m_model, &PlaylistModel::FlagsChanged, viewport(), qOverload<>(&QWidget::update));
}

// The row is a plain number that does not follow its entry, so it must be set again when entries
// move. The whole viewport is repainted because both the old and the new row change.
void PlaylistView::SetCurrentEntry(int row) {
    if (row == m_delegate->CurrentRow()) {
        return;
    }
    m_delegate->SetCurrentRow(row);
    viewport()->update();
}

int PlaylistView::CurrentEntry() const {
    return m_delegate->CurrentRow();
}

void PlaylistView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::RightButton) {
        // Removes the selected entries at once, as they are, without touching the selection.
        Q_EMIT RemoveRequested();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A click below the last entry hits none and leaves the selection as it is.
    const QModelIndex at = indexAt(event->position().toPoint());
    if (!at.isValid()) {
        return;
    }
    // Moves the cursor first, so later arrow keys start from the clicked row and a drag within it
    // counts as no move.
    setCurrentIndex(at);
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    m_selection.Click(at.row(), modifiers.testFlag(Qt::ShiftModifier),
                      modifiers.testFlag(Qt::ControlModifier));
    // A Ctrl click acts on one entry only; moving the mouse afterwards does not extend it.
    m_dragging = !modifiers.testFlag(Qt::ControlModifier);
}

void PlaylistView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // The button is checked as well as the flag, so a drag does not go on if its release never
    // arrived here.
    if (!m_dragging || !event->buttons().testFlag(Qt::LeftButton)) {
        return;
    }
    const QModelIndex at = indexAt(event->position().toPoint());
    // Moves inside the same entry are dropped, so DragTo runs only when the pointer reaches
    // another row.
    if (at.isValid() && at != currentIndex()) {
        setCurrentIndex(at);
        m_selection.DragTo(at.row());
    }
}

void PlaylistView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    m_dragging = false;
}

// Qt delivers the second press as this event and not as a press, so the selection made by the
// first click stands when PlayRequested is sent.
void PlaylistView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        Q_EMIT PlayRequested();
    }
}

void PlaylistView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        event->accept();
        Q_EMIT RemoveRequested();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        Q_EMIT PlayRequested();
        return;
    case Qt::Key_Space:
        // Without a current entry there is nothing to toggle, and the key goes on to the base
        // class.
        if (event->modifiers().testFlag(Qt::ControlModifier) && currentIndex().isValid()) {
            event->accept();
            m_selection.Toggle(currentIndex().row());
            return;
        }
        break;
    default:
        break;
    }
    // The base class works out where arrows, paging or typed letters lead, and comparing the index
    // before and after shows the result. A key that moves nothing, such as Down on the last entry,
    // leaves the selection alone.
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    if (after.isValid() && after != before) {
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        m_selection.MoveTo(after.row(), modifiers.testFlag(Qt::ShiftModifier),
                           modifiers.testFlag(Qt::ControlModifier));
    }
}

// Ctrl must still be held when the letter is released; letting go of Ctrl first sends no request.
void PlaylistView::keyReleaseEvent(QKeyEvent* event) {
    // Ctrl+T is the Edit menu's shortcut, which has already acted on the press.
    if (event->key() == Qt::Key_F && ExactlyCtrl(event->modifiers())) {
        Q_EMIT AddFilesRequested();
    } else if (event->key() == Qt::Key_D && ExactlyCtrl(event->modifiers())) {
        Q_EMIT AddDirectoryRequested();
    } else if (event->key() == Qt::Key_Escape) {
        Q_EMIT CloseRequested();
    } else {
        // Returns early so that the base class's decision to accept or ignore the event stands.
        QListView::keyReleaseEvent(event);
        return;
    }
    event->accept();
}
