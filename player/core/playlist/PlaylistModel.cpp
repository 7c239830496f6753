#include "player/core/playlist/PlaylistModel.h"

#include <algorithm>
#include <utility>

PlaylistModel::PlaylistModel(QObject* parent)
    : QAbstractListModel(parent) {}

const QString& PlaylistModel::TextAt(int position) const {
    return m_entries.at(static_cast<std::size_t>(position)).text;
}

bool PlaylistModel::IsSelected(int position) const {
    return m_entries.at(static_cast<std::size_t>(position)).selected;
}

void PlaylistModel::SetSelected(int position, bool selected) {
    Entry& entry = m_entries.at(static_cast<std::size_t>(position));
    if (entry.selected == selected) {
        return;
    }
    entry.selected = selected;
    Q_EMIT FlagsChanged();
}

void PlaylistModel::SelectRange(int from, int to, bool only) {
    const int first = std::max(std::min(from, to), 0);
    const int last = std::min(std::max(from, to), Count() - 1);
    for (int i = 0; i < Count(); ++i) {
        Entry& entry = m_entries[static_cast<std::size_t>(i)];
        if (i >= first && i <= last) {
            entry.selected = true;
        } else if (only) {
            entry.selected = false;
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
    beginInsertRows({}, Count(), Count() + static_cast<int>(texts.size()) - 1);
    m_entries.reserve(m_entries.size() + static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts) {
        m_entries.push_back({text, false});
    }
    endInsertRows();
}

void PlaylistModel::InsertAt(int position, const QString& text) {
    beginInsertRows({}, position, position);
    m_entries.insert(m_entries.begin() + position, Entry{text, false});
    endInsertRows();
}

void PlaylistModel::DeleteAt(int position) {
    const bool selected = IsSelected(position);
    beginRemoveRows({}, position, position);
    m_entries.erase(m_entries.begin() + position);
    endRemoveRows();
    if (selected) {
        Q_EMIT FlagsChanged();
    }
}

void PlaylistModel::ReplaceTextAt(int position, const QString& text) {
    m_entries.at(static_cast<std::size_t>(position)).text = text;
    const QModelIndex changed = index(position);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
}

void PlaylistModel::DeleteAll() {
    if (m_entries.empty()) {
        return;
    }
    beginResetModel();
    m_entries.clear();
    endResetModel();
    Q_EMIT FlagsChanged();
}

void PlaylistModel::SetTexts(const QStringList& texts) {
    beginResetModel();
    m_entries.clear();
    m_entries.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts) {
        m_entries.push_back({text, false});
    }
    endResetModel();
    Q_EMIT FlagsChanged();
}

QStringList PlaylistModel::Texts() const {
    QStringList texts;
    texts.reserve(Count());
    for (const Entry& entry : m_entries) {
        texts << entry.text;
    }
    return texts;
}

int PlaylistModel::FirstSelected() const {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [](const Entry& entry) { return entry.selected; });
    return found == m_entries.end() ? -1 : static_cast<int>(found - m_entries.begin());
}

void PlaylistModel::MoveSelectedUp() {
    // The exchange of i - 1 and i, in place: B (selected, from i) goes up and stays selected, A
    // comes down unselected. Later positions still read their own flags.
    bool moved = false;
    for (std::size_t i = 1; i < m_entries.size(); ++i) {
        if (m_entries[i].selected) {
            std::swap(m_entries[i - 1].text, m_entries[i].text);
            m_entries[i - 1].selected = true;
            m_entries[i].selected = false;
            moved = true;
        }
    }
    if (moved) {
        AllChanged();
    }
}

void PlaylistModel::MoveSelectedDown() {
    bool moved = false;
    for (std::size_t i = m_entries.size(); i-- > 0;) {
        if (m_entries[i].selected && i + 1 < m_entries.size()) {
            std::swap(m_entries[i].text, m_entries[i + 1].text);
            m_entries[i + 1].selected = true;
            m_entries[i].selected = false;
            moved = true;
        }
    }
    if (moved) {
        AllChanged();
    }
}

void PlaylistModel::Reverse() {
    if (m_entries.size() < 2) {
        return;
    }
    for (std::size_t i = 0, j = m_entries.size() - 1; i < j; ++i, --j) {
        std::swap(m_entries[i].text, m_entries[j].text);
    }
    const QModelIndex last = index(Count() - 1);
    Q_EMIT dataChanged(index(0), last, {Qt::DisplayRole});
}

void PlaylistModel::SelectAll() {
    for (Entry& entry : m_entries) {
        entry.selected = true;
    }
    Q_EMIT FlagsChanged();
}

void PlaylistModel::UnselectAll() {
    for (Entry& entry : m_entries) {
        entry.selected = false;
    }
    Q_EMIT FlagsChanged();
}

void PlaylistModel::InvertSelection() {
    for (Entry& entry : m_entries) {
        entry.selected = !entry.selected;
    }
    Q_EMIT FlagsChanged();
}

int PlaylistModel::RemoveSelected() {
    return RemoveIf([](const Entry& entry) { return entry.selected; });
}

int PlaylistModel::RemoveUnselected() {
    return RemoveIf([](const Entry& entry) { return !entry.selected; });
}

int PlaylistModel::RemoveWhere(const std::function<bool(const QString& text)>& dead) {
    return RemoveIf([&dead](const Entry& entry) { return dead(entry.text); });
}

int PlaylistModel::RemoveIf(const std::function<bool(const Entry&)>& remove) {
    const auto first = std::find_if(m_entries.begin(), m_entries.end(), remove);
    if (first == m_entries.end()) {
        return 0;
    }
    // One reset instead of a removal per entry: the view takes the new list in one go.
    beginResetModel();
    const auto end = std::remove_if(first, m_entries.end(), remove);
    const auto removed = static_cast<int>(m_entries.end() - end);
    m_entries.erase(end, m_entries.end());
    endResetModel();
    Q_EMIT FlagsChanged();
    return removed;
}

void PlaylistModel::AllChanged() {
    Q_EMIT dataChanged(index(0), index(Count() - 1), {Qt::DisplayRole});
    Q_EMIT FlagsChanged();
}

int PlaylistModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QVariant PlaylistModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count()) {
        return {};
    }
    const Entry& entry = m_entries[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        return entry.text;
    }
    if (role == SelectedRole) {
        return entry.selected;
    }
    return {};
}
