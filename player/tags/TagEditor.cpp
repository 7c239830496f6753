/*
 * Runs the editing of one file's tag at a time, in a window that exists only between Open and
 * Close. EditFile fills the window and then blocks in the host's wait until m_tagEditDone is set.
 * The window's two callbacks run inside that wait: finishing only sets the flag, while Save
 * carries out the planned steps and then sets it too. A non-null m_view marks a running round, and
 * a second request for one just raises the window.
 */
#include "player/tags/TagEditor.h"

#include "common/services/MessageBoxes.h"
#include "player/core/PlayerTitle.h"
#include "player/core/paths/PathBytes.h"
#include "player/tags/TagEditorHost.h"
#include "player/tags/TagEditorView.h"
#include "player/tags/TagSavePlan.h"

#include "common/TagLayout.h"
#include "tagsource/FileTags.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// The tag functions take the path as a byte string, so each call here goes through this one
// conversion.
std::string LocalPath(const QString& path) {
    return PathToBytes(path).toStdString();
}

} // namespace

TagEditor::TagEditor(TagEditorHost& host, MessageBoxes& messages, ViewFactory createView)
    : m_host(host)
    , m_messages(messages)
    , m_createView(std::move(createView)) {}

// Defined here because the header only forward-declares TagEditorView, and the unique_ptr needs
// the complete type to delete it.
TagEditor::~TagEditor() = default;

// An open editor is raised before the path is looked at, so no message about an empty player
// appears while a file is being edited.
void TagEditor::EditLoadedFile() {
    if (m_view) {
        m_view->BringToFront();
        return;
    }
    const QString path = m_host.MediaPath();
    if (path.isEmpty()) {
        m_messages.Show(MessageBoxes::Icon::Exclamation, kPlayerTitle,
                        QCoreApplication::translate("TagEditor", "No file in player!"));
        return;
    }
    if (!Open()) {
        return;
    }
    (void)EditFile(path, false);
    Close();
}

void TagEditor::EditSelectedEntries() {
    if (!Open()) {
        return;
    }
    // The count is taken once, so entries appended while the editor waits are not visited. If 5
    // entries shrink to 3 during an edit, the loop stops at index 3.
    const int count = m_host.EntryCount();
    // Entries may go while the editor waits; an index past the present end ends the round.
    for (int i = 0; i < count && i < m_host.EntryCount(); ++i) {
        // Selection is asked for when the index is reached, so a change made during an earlier
        // wait still counts.
        if (!m_host.IsSelected(i)) {
            continue;
        }
        // False means the program is ending: the remaining entries are skipped, but Close still
        // runs.
        if (!EditFile(m_host.Entry(i), true)) {
            break;
        }
    }
    Close();
}

bool TagEditor::Open() {
    if (m_view) {
        m_view->BringToFront();
        return false;
    }
    m_view = m_createView();
    // The finish callback must not destroy the view, because the window's own event handler is
    // still on the stack when it is called. It sets the flag, and Close deletes the window after
    // the wait has returned.
    m_view->SetHandlers([this] { m_tagEditDone = true; }, [this] { Save(); });
    m_view->Show();
    return true;
}

void TagEditor::Close() {
    m_view.reset();
    m_tagEditDone = true;
}

bool TagEditor::EditFile(const QString& path, bool focus) {
    m_tagEditFile = path;
    // Cleared before the window is filled, so that a finish reported from then on is not
    // overwritten and the wait below sees it.
    m_tagEditDone = false;
    Fill();
    // The editor writes ID3v1 only; other programs may show the file's ID3v2 tag instead.
    m_view->SetCaption(tagsource::HasId3v2Header(LocalPath(m_tagEditFile))
                           ? m_tagEditFile + u" - "_s +
                                 QCoreApplication::translate(
                                     "TagEditor", "ID3v1 of a file that also has an ID3v2 tag")
                           : m_tagEditFile);
    if (focus) {
        m_view->Focus();
    }
    return m_host.WaitUntil([this] { return m_tagEditDone; });
}

void TagEditor::Fill() {
    common::TagReadResult read = common::ReadTagRecord(LocalPath(m_tagEditFile));
    if (read.hasTrack) {
        // The NUL and the track number end the comment; the save keeps the track.
        read.record.comment =
            common::TrimTrailingBlanks(std::string_view(read.record.comment)
                                           .substr(0, common::TagLayout::kCommentWithTrackLength));
    }
    // A failed open does not end the edit: after the message the boxes are still filled from the
    // record that came back.
    if (!read.opened) {
        m_messages.Show(MessageBoxes::Icon::Critical, kPlayerTitle,
                        QCoreApplication::translate("TagEditor", "Error opening file"));
    }
    const common::CodePage page = m_host.CodePage();
    m_view->SetCodePage(page);
    m_view->SetFields(TagFields::FromRecord(read.record, page));
}

void TagEditor::Save() {
    // The save waits inside; a second click meanwhile would write over its own half-done work.
    if (m_saving || m_tagEditDone) {
        return;
    }
    m_saving = true;
    // Text and code page are taken once, before any step runs, so typing during a pause does not
    // alter what is written.
    const common::TagRecord record = m_view->Fields().ToRecord(m_host.CodePage());
    // The whole plan is worked out from the state before the first step; later changes to the
    // playlist do not reshape it.
    const std::vector<TagSaveStep> plan =
        PlanTagSave({m_host.EntryCount(), m_host.MediaPath(), m_tagEditFile, m_host.CurrentTrack(),
                     [this](int index) { return m_host.Entry(index); }});
    using Kind = TagSaveStep::Kind;
    for (const TagSaveStep& step : plan) {
        bool goOn = true;
        switch (step.kind) {
        case Kind::NoFilesMessage:
            m_messages.Show(MessageBoxes::Icon::Information, kPlayerTitle,
                            QCoreApplication::translate("TagEditor", "No Files in Playlist"));
            break;
        case Kind::SetMediaPath:
            m_host.SetMediaPath(step.text);
            break;
        case Kind::SetCurrentTrack:
            m_host.SetCurrentTrack(step.number);
            break;
        case Kind::SetPlayer1Caption:
            m_host.SetPlayer1Caption(step.text);
            break;
        case Kind::WriteTag:
            // A failed write is reported inside and does not stop the plan, so with a single entry
            // the released file is still loaded again.
            WriteTag(record);
            break;
        case Kind::Pause:
            goOn = m_host.Pause(step.number);
            break;
        case Kind::NextTrack:
            m_host.NextTrack();
            break;
        }
        if (!goOn) {
            break;
        }
    }
    m_saving = false;
    // Saving also finishes the file: EditFile's wait ends and a selection round moves on to its
    // next entry.
    m_tagEditDone = true;
}

void TagEditor::WriteTag(const common::TagRecord& record) {
    // Between attempts the player sleeps with its events running instead of spinning through
    // them: 500 attempts take about a second, and another holder of the file can let go.
    const common::WriteRetry retry{
        .attempts = 500, .yieldsPerAttempt = 1, .yield = [this] { (void)m_host.Pause(2); }};
    switch (common::WriteTagRecord(LocalPath(m_tagEditFile), record, retry)) {
    case common::WriteTailResult::Written:
        break;
    case common::WriteTailResult::OpenFailed:
        m_messages.Show(MessageBoxes::Icon::Critical, QStringLiteral("E R R O R:"),
                        QCoreApplication::translate("TagEditor", "Can't open file for writing!"));
        break;
    case common::WriteTailResult::WriteFailed:
        // Silence here would look like a saved tag.
        m_messages.Show(
            MessageBoxes::Icon::Critical, QStringLiteral("E R R O R:"),
            QCoreApplication::translate("TagEditor", "Can't write the tag to the file!"));
        break;
    }
}
