/*
 * Keeps texts and selection flags in two parallel lists that share one index, and reports changes
 * to the attached views. The two must have equal length whenever a view can look, so both are
 * edited inside the same begin/end pair. Text changes in place go out as dataChanged, while flag
 * changes go out as FlagsChanged. The three conditional removals share RemoveIf, and the two moves
 * share AllChanged.
 */
#include "player/core/playlist/PlaylistModel.h"

#include <algorithm>
#include <utility>

PlaylistModel::PlaylistModel(QObject* parent)
    : QAbstractListModel(parent) {}

const QString& PlaylistModel::TextAt(int position) const {
    return m_texts.at(position);
}

bool PlaylistModel::IsSelected(int position) const {
    return m_selected.at(static_cast<std::size_t>(position));
}

void PlaylistModel::SetSelected(int position, bool selected) {
    const auto at = static_cast<std::size_t>(position);
    // Setting a flag to the value it already has is silent, so listeners are not woken for
    // nothing.
    if (m_selected.at(at) == selected) {
        return;
    }
    m_selected[at] = selected;
    Q_EMIT FlagsChanged();
}

void PlaylistModel::SelectRange(int from, int to, bool only) {
    // The ends are sorted, then cut to the list: with 5 entries, 7 to 3 selects 3..4. On an empty
    // list `last` is -1 and the loop does not run.
    const int first = std::max(std::min(from, to), 0);
    const int last = std::min(std::max(from, to), Count() - 1);
    for (int i = 0; i < Count(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (i >= first && i <= last) {
            m_selected[at] = true;
        } else if (only) {
            m_selected[at] = false;
        }
    }
    Q_EMIT FlagsChanged();
}

void PlaylistModel::Append(const QString& text) {
    InsertAt(Count(), text);
}

void PlaylistModel::AppendAll(const QStringList& texts) {
    if (texts.isEmpty()) {
        return;
    }
    // Qt wants the last new row, not the count: 2 texts added to 3 entries announce rows 3..4. An
    // empty list would give an end before its start, hence the return above.
    beginInsertRows({}, Count(), Count() + static_cast<int>(texts.size()) - 1);
    if (m_texts.isEmpty()) {
        m_texts = texts;
    } else {
        m_texts.append(texts);
    }
    // Only the added places are filled with false; the flags already there keep their values.
    m_selected.resize(static_cast<std::size_t>(m_texts.size()), false);
    endInsertRows();
}

void PlaylistModel::InsertAt(int position, const QString& text) {
    beginInsertRows({}, position, position);
    m_texts.insert(position, text);
    m_selected.insert(m_selected.begin() + position, false);
    endInsertRows();
}

void PlaylistModel::DeleteAt(int position) {
    // Read before the erase, which takes the flag away. Removing an unselected entry leaves the
    // set of selected entries as it was, so no FlagsChanged follows then.
    const bool selected = IsSelected(position);
    beginRemoveRows({}, position, position);
    m_texts.removeAt(position);
    m_selected.erase(m_selected.begin() + position);
    endRemoveRows();
    if (selected) {
        Q_EMIT FlagsChanged();
    }
}

void PlaylistModel::ReplaceTextAt(int position, const QString& text) {
    // Writing through the non-const operator detaches the list first, so another holder of the
    // same shared texts does not see the change.
    m_texts[position] = text;
    const QModelIndex changed = index(position);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
}

void PlaylistModel::DeleteAll() {
    if (m_texts.isEmpty()) {
        return;
    }
    beginResetModel();
    m_texts.clear();
    m_selected.clear();
    endResetModel();
    Q_EMIT FlagsChanged();
}

void PlaylistModel::SetTexts(const QStringList& texts) {
    beginResetModel();
    m_texts = texts;
    m_selected.assign(static_cast<std::size_t>(texts.size()), false);
    endResetModel();
    Q_EMIT FlagsChanged();
}

QStringList PlaylistModel::Texts() const {
    return m_texts;
}

int PlaylistModel::FirstSelected() const {
    const auto found = std::find(m_selected.begin(), m_selected.end(), true);
    return found == m_selected.end() ? -1 : static_cast<int>(found - m_selected.begin());
}

void PlaylistModel::MoveSelectedUp() {
    // The exchange of i - 1 and i, in place: B (selected, from i) goes up and stays selected, A
    // comes down unselected. Later positions still read their own flags.
    bool moved = false;
    // Starts at 1 because the top entry has nothing above it. Going upwards in index lets a block
    // move whole: A B C with B and C selected becomes B A C, then B C A, with the flags now on
    // places 0 and 1.
    for (std::size_t i = 1; i < m_selected.size(); ++i) {
        if (m_selected[i]) {
            m_texts.swapItemsAt(static_cast<qsizetype>(i) - 1, static_cast<qsizetype>(i));
            m_selected[i - 1] = true;
            m_selected[i] = false;
            moved = true;
        }
    }
    if (moved) {
        AllChanged();
    }
}

void PlaylistModel::MoveSelectedDown() {
    bool moved = false;
    // Runs from the end so that an entry just moved down is not met again. The test comes before
    // the decrement, so the unsigned index never wraps inside the body. With flags 1 1 0 the
    // passes give 1 0 1, then 0 1 1.
    for (std::size_t i = m_selected.size(); i-- > 0;) {
        if (m_selected[i] && i + 1 < m_selected.size()) {
            m_texts.swapItemsAt(static_cast<qsizetype>(i), static_cast<qsizetype>(i) + 1);
            m_selected[i + 1] = true;
            m_selected[i] = false;
            moved = true;
        }
    }
    if (moved) {
        AllChanged();
    }
}

void PlaylistModel::Reverse() {
    if (m_texts.size() < 2) {
        return;
    }
    std::reverse(m_texts.begin(), m_texts.end());
    // Fewer than two entries returned earlier, so both indexes are valid. The flags are not
    // touched, which is why FlagsChanged is not sent.
    const QModelIndex last = index(Count() - 1);
    Q_EMIT dataChanged(index(0), last, {Qt::DisplayRole});
}

void PlaylistModel::SelectAll() {
    m_selected.assign(m_selected.size(), true);
    Q_EMIT FlagsChanged();
}

void PlaylistModel::UnselectAll() {
    m_selected.assign(m_selected.size(), false);
    Q_EMIT FlagsChanged();
}

void PlaylistModel::InvertSelection() {
    m_selected.flip();
    Q_EMIT FlagsChanged();
}

int PlaylistModel::RemoveSelected() {
    // The flags are read while RemoveIf is moving them. This works because it writes only to
    // places below the one it is asking about.
    return RemoveIf([this](std::size_t at) { return m_selected[at]; });
}

int PlaylistModel::RemoveUnselected() {
    return RemoveIf([this](std::size_t at) { return !m_selected[at]; });
}

int PlaylistModel::RemoveWhere(const std::function<bool(const QString& text)>& dead) {
    return RemoveIf(
        [this, &dead](std::size_t at) { return dead(m_texts[static_cast<qsizetype>(at)]); });
}

int PlaylistModel::RemoveIf(const std::function<bool(std::size_t position)>& remove) {
    std::size_t first = 0;
    // Looks for the first entry to go before anything is announced, so a call that removes nothing
    // causes no reset and leaves the view undisturbed.
    while (first < m_selected.size() && !remove(first)) {
        ++first;
    }
    if (first == m_selected.size()) {
        return 0;
    }
    // One reset instead of a removal per entry: the view takes the new list in one go. Each
    // entry is asked once, in order; the kept ones move up over the removed.
    beginResetModel();
    // `kept` is the next free place. Removing B and D from A B C D E starts with it at 1: C is
    // swapped into 1 and E into 2, giving A C E D B. It ends at 3, so the last 2 entries are cut
    // off.
    std::size_t kept = first;
    for (std::size_t i = first + 1; i < m_selected.size(); ++i) {
        if (!remove(i)) {
            m_texts.swapItemsAt(static_cast<qsizetype>(kept), static_cast<qsizetype>(i));
            // The flag is copied rather than swapped, since what is left behind in the tail is
            // either overwritten or cut off.
            m_selected[kept] = m_selected[i];
            ++kept;
        }
    }
    const auto removed = static_cast<int>(m_selected.size() - kept);
    m_texts.resize(static_cast<qsizetype>(kept));
    m_selected.resize(kept);
    endResetModel();
    Q_EMIT FlagsChanged();
    return removed;
}

void PlaylistModel::AllChanged() {
    // Called only after an exchange, so there are at least two rows and both indexes are valid.
    Q_EMIT dataChanged(index(0), index(Count() - 1), {Qt::DisplayRole});
    Q_EMIT FlagsChanged();
}

int PlaylistModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is an entry, and entries have no children.
    return parent.isValid() ? 0 : Count();
}

QVariant PlaylistModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return m_texts.at(index.row());
    }
    if (role == SelectedRole) {
        return static_cast<bool>(m_selected[static_cast<std::size_t>(index.row())]);
    }
    return {};
}
