#pragma once

#include "player/tags/TagFields.h"

#include <QString>

#include <functional>
#include <memory>

class MessageBoxes;
class TagEditorHost;
class TagEditorView;

// The tag editor's two ways of opening: the file loaded in the player and the selected
// playlist entries one after another. Each waits, letting events run, until the user has
// finished with the file; the window exists only while one of them runs.
class TagEditor {
public:
    using ViewFactory = std::function<std::unique_ptr<TagEditorView>()>;

    TagEditor(TagEditorHost& host, MessageBoxes& messages, ViewFactory createView);
    ~TagEditor();

    // Edit the tag of the loaded file.
    void EditLoadedFile();
    // Edit the tags of the selected playlist entries, in list order.
    void EditSelectedEntries();

    [[nodiscard]] bool IsOpen() const { return m_view != nullptr; }
    [[nodiscard]] QString TagEditFile() const { return m_tagEditFile; }

private:
    // False when the editor is open already: both ways share the one window, so a second
    // request only brings it to the front.
    [[nodiscard]] bool Open();
    void Close();
    // Shows `path` and waits until the user is done with it; false when the program is ending.
    [[nodiscard]] bool EditFile(const QString& path, bool focus);
    void Fill();
    void Save();
    void WriteTag(const common::TagRecord& record);

    TagEditorHost& m_host;
    MessageBoxes& m_messages;
    ViewFactory m_createView;
    std::unique_ptr<TagEditorView> m_view;
    QString m_tagEditFile;
    bool m_tagEditDone = true;
    bool m_saving = false;
};
