#pragma once

#include "player/tags/TagFields.h"

#include <functional>

// The tag editor's window as its logic sees it. It only shows what it is given and reports
// the user's two answers.
class TagEditorView {
public:
    virtual ~TagEditorView() = default;

    // "OK", Escape and the close box finish a file; "Save ID3" saves it.
    virtual void SetHandlers(std::function<void()> finish, std::function<void()> save) = 0;

    virtual void Show() = 0;
    virtual void BringToFront() = 0;
    virtual void SetCaption(const QString& caption) = 0;
    virtual void SetFields(const TagFields& fields) = 0;
    // The code page the fields were read in and will be written in.
    virtual void SetCodePage(common::CodePage page) = 0;
    [[nodiscard]] virtual TagFields Fields() const = 0;
    virtual void Focus() = 0;
};
