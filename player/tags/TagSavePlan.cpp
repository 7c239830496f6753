#include "player/tags/TagSavePlan.h"

#include "player/core/media/MediaFileName.h"

namespace {

constexpr int kReloadPauseMs = 1000;

} // namespace

std::vector<TagSaveStep> PlanTagSave(const TagSaveSituation& s) {
    using Kind = TagSaveStep::Kind;
    if (s.entryCount <= 0) {
        return {{Kind::NoFilesMessage, {}, 0}};
    }
    if (s.entryCount == 1) {
        // Close, write, load again, and after a second step twice to the one entry, which loads
        // it again each time and so starts it afresh.
        return {{Kind::SetMediaPath, QString(), 0},
                {Kind::WriteTag, {}, 0},
                {Kind::SetMediaPath, s.editedFile, 0},
                {Kind::Pause, {}, kReloadPauseMs},
                {Kind::NextTrack, {}, 0},
                {Kind::NextTrack, {}, 0}};
    }
    if (s.mediaPath != s.editedFile) {
        return {{Kind::WriteTag, {}, 0}};
    }
    // The current track may lie outside the list after removals: then the move goes to the top.
    qint32 next = s.currentTrack + 1;
    if (next < 0 || next >= s.entryCount) {
        next = 0;
    }
    const QString entry = s.entry(next);
    return {{Kind::SetCurrentTrack, {}, next},
            {Kind::SetMediaPath, entry, 0},
            {Kind::SetPlayer1Caption, MediaFileName::UpperCaption(entry), 0},
            {Kind::WriteTag, {}, 0}};
}
