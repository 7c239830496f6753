/*
 * Separates real failures from files that merely needed no rename; an outcome not listed counts as
 * a failure.
 */
#include "renamer/core/FileResult.h"

namespace quillet {

bool IsFailure(FileOutcome outcome) {
    switch (outcome) {
    case FileOutcome::Renamed:
    case FileOutcome::NoTag:
    case FileOutcome::NoFieldValue:
    case FileOutcome::SameName:
    case FileOutcome::NotRegular:
    case FileOutcome::NotMp3:
        return false;
    default:
        return true;
    }
}

} // namespace quillet
