#pragma once

#include "common/DirectoryReader.h"

#include <memory>
#include <string>
#include <vector>

// A listed directory with its MP3 entries. It lives while a block of its files is in flight or
// a directory below it is still being listed, so a reader can step into it from its parent.
struct ListedDirectory {
    std::string path; // ends in '/'
    std::string name; // its own name inside its parent; empty for the root
    std::shared_ptr<const ListedDirectory> parent;
    bool throughLink = false; // a followed symbolic link: opened by its path, not by its name
    std::vector<common::DirectoryEntry> files; // as listed: a file's type spares its reader a call
};
