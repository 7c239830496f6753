#pragma once

#include "renamer/core/FileResult.h"
#include "renamer/core/RenamePlan.h"

#include "common/services/RenamePreview.h"

#include <QString>

#include <string>

// A file name or path of the file system's bytes, as the window shows it.
[[nodiscard]] QString ShownName(const std::string& bytes);

// "path: reason" of a file left alone.
[[nodiscard]] QString LeftAloneLine(const std::string& path, const quillet::FileResult& result);

// The plan as the preview lists it, each file named from `top`, the folder the run acts on
// (its bytes, ending in "/"), shown as `directory`.
[[nodiscard]] RenamePreview::Plan PreviewOf(const quillet::RenamePlan& plan,
                                            const QString& directory, const std::string& top);
