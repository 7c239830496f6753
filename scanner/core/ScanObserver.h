#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a run tells its window or terminal while it works. Every call comes from the thread that
// started the run, in the order of the database's lines.
class ScanObserver {
public:
    virtual ~ScanObserver() = default;

    // The database is open and the walk begins.
    virtual void RunStarted() {}
    // The walk has reached a directory (its path ends in '/').
    virtual void DirectoryEntered(std::string_view /*path*/) {}
    // A directory the walk could not open or read, with its errno; nothing below it is scanned.
    virtual void DirectoryUnreadable(const std::string& /*path*/, int /*error*/) {}
    // A symbolic link to a directory (its path) that the walk leaves out.
    virtual void LinkNotFollowed(const std::string& /*path*/) {}
    // The walk is done: the run writes this many lines in all. A run that reads while it walks
    // may have reached some of them already.
    virtual void FilesCounted(std::uint64_t /*total*/) {}
    // One more file's line is on its way to the database.
    virtual void FileReached(std::string_view /*name*/) {}
    // That file could not be read for its tag; its line is written as for an untagged file.
    // `error` is an errno, or 0 when it is no regular file.
    virtual void FileUnreadable(std::string_view /*fullPath*/, int /*error*/) {}
    // That file's ID3v2 or APEv2 tag could not be read whole: `problem` says why. Its line is
    // written from what could be read.
    virtual void TagDamaged(std::string_view /*fullPath*/, const std::string& /*problem*/) {}
};
