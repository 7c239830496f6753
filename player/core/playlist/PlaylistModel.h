#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The playlist: one ordered list of entries, each a path and a selection flag, shown by the
// playlist window's list and read by the player. Positions are 0-based; callers pass valid ones.
// There is no ceiling on the number of entries.
//
// The whole-list commands run in one pass and announce one change, so they stay linear on
// hundreds of thousands of entries. `FlagsChanged` follows every change of selection flags that
// did not come from the view itself.
class PlaylistModel final : public QAbstractListModel {
    Q_OBJECT

public:
    // data() of this role is the entry's selection flag; the view draws it as its selection.
    static constexpr int SelectedRole = Qt::UserRole + 1;

    explicit PlaylistModel(QObject* parent = nullptr);

    [[nodiscard]] int Count() const { return static_cast<int>(m_texts.size()); }
    [[nodiscard]] const QString& TextAt(int position) const;
    [[nodiscard]] bool IsSelected(int position) const;
    void SetSelected(int position, bool selected);
    // Selects `from`..`to` (in either order); with `only` every other entry is unselected.
    void SelectRange(int from, int to, bool only);
    void Append(const QString& text);
    void AppendAll(const QStringList& texts);
    void InsertAt(int position, const QString& text);
    void DeleteAt(int position);
    // Keeps the position's selection flag.
    void ReplaceTextAt(int position, const QString& text);
    void DeleteAll();
    // Replaces every entry, all unselected. The texts are shared with `texts`, not copied.
    void SetTexts(const QStringList& texts);
    [[nodiscard]] QStringList Texts() const;

    // -1 when nothing is selected.
    [[nodiscard]] int FirstSelected() const;

    // Every selected entry but one at the top changes places with the entry above it, which
    // ends up unselected below it: a selected block moves one place up and stays selected. A
    // block that already touches the top keeps this rule too (its first entry goes last).
    void MoveSelectedUp();
    // The mirror image of MoveSelectedUp.
    void MoveSelectedDown();
    // The texts in reverse order; each position keeps its selection flag.
    void Reverse();
    void SelectAll();
    void UnselectAll();
    void InvertSelection();
    // Each returns how many entries it removed.
    int RemoveSelected();
    int RemoveUnselected();
    int RemoveWhere(const std::function<bool(const QString& text)>& dead);

    // QAbstractListModel
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

Q_SIGNALS:
    void FlagsChanged();

private:
    void AllChanged();
    // `remove` is given a position.
    int RemoveIf(const std::function<bool(std::size_t position)>& remove);

    // The texts as one list, shared with the list a playlist file was read into (so a large
    // file is not held twice), and the selection flags beside them, a bit each: the cost of an
    // entry is its text and little more.
    QStringList m_texts;
    std::vector<bool> m_selected;
};
