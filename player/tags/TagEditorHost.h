#pragma once

#include "common/CodePage.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// What the tag editor needs of the rest of the player: the media component's path, the
// playlist, the track steps, waiting and the code page of tag text.
class TagEditorHost {
public:
    virtual ~TagEditorHost() = default;

    // The loaded file's full path, or empty when nothing is loaded.
    [[nodiscard]] virtual QString MediaPath() const = 0;
    // Loads `path` and lets go of the file loaded before; an empty path only lets go.
    virtual void SetMediaPath(const QString& path) = 0;

    [[nodiscard]] virtual int EntryCount() const = 0;
    [[nodiscard]] virtual QString Entry(int index) const = 0;
    [[nodiscard]] virtual bool IsSelected(int index) const = 0;

    [[nodiscard]] virtual qint32 CurrentTrack() const = 0;
    virtual void SetCurrentTrack(qint32 track) = 0;
    virtual void NextTrack() = 0;
    virtual void SetPlayer1Caption(const QString& caption) = 0;

    // Let window events run until `done` holds, or for `ms` milliseconds. False when the wait
    // was cut short because the program is ending.
    [[nodiscard]] virtual bool WaitUntil(const std::function<bool()>& done) = 0;
    [[nodiscard]] virtual bool Pause(int ms) = 0;

    // The code page the tags' text is read and written in.
    [[nodiscard]] virtual common::CodePage CodePage() const = 0;
};
