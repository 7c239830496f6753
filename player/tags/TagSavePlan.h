#pragma once

#include <QString>

#include <functional>
#include <vector>

// What "Save ID3" does, step by step, before and after it writes the tag. The media component
// keeps its file open, so the player lets go of the file first; which way depends on the
// number of playlist entries.
struct TagSaveStep {
    enum class Kind {
        NoFilesMessage,    // "No Files in Playlist"; nothing is written
        SetMediaPath,      // `text`; an empty path releases the loaded file
        SetCurrentTrack,   // `number`
        SetPlayer1Caption, // `text`
        WriteTag,          // the tag of the edited file
        Pause,             // `number` milliseconds, letting events run
        NextTrack,
    };
    Kind kind;
    QString text;
    int number = 0;

    friend bool operator==(const TagSaveStep&, const TagSaveStep&) = default;
};

struct TagSaveSituation {
    int entryCount = 0;
    QString mediaPath;  // what the player has loaded; empty when nothing
    QString editedFile; // the file whose tag is saved
    qint32 currentTrack = 0;
    std::function<QString(int index)> entry;
};

[[nodiscard]] std::vector<TagSaveStep> PlanTagSave(const TagSaveSituation& situation);
