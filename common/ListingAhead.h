#pragma once

#include "common/DirectoryReader.h"
#include "common/FileDescriptor.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace common {

// Directories listed on a few threads of their own ahead of a walk that takes them in its own
// order: a tree of many directories is not listed one directory after the other. A listing
// the walk wants before any thread has begun it is listed by the walk itself.
class ListingAhead {
public:
    // One directory opened and read, with its device and inode.
    struct Listed {
        OpenedDirectory opened;
        DirectoryContents contents;
        struct stat st {};
    };
    class Slot;

    explicit ListingAhead(unsigned threads);
    ListingAhead(const ListingAhead&) = delete;
    ListingAhead& operator=(const ListingAhead&) = delete;
    ~ListingAhead();

    // Opens `name` inside `parentFd` (a real directory, never a link) and lists it, later; the
    // descriptor is duplicated, so the caller may close its own meanwhile.
    [[nodiscard]] std::shared_ptr<Slot> Start(int parentFd, const std::string& name);
    // The listing, waited for or made here.
    [[nodiscard]] static Listed Take(const std::shared_ptr<Slot>& slot);
    // Lists what `opened` holds, on the calling thread.
    [[nodiscard]] static Listed List(OpenedDirectory opened);

private:
    void Help();

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::shared_ptr<Slot>> m_queue;
    bool m_ended = false;
    std::vector<std::jthread> m_threads; // last: joined before the rest goes
};

class ListingAhead::Slot {
public:
    Slot(int parentFd, std::string name);
    // Lists the directory unless another thread has taken it; true when this call did.
    bool Run();
    std::future<Listed> result;

private:
    FileDescriptor m_parent;
    int m_parentError = 0; // errno of a parent that could not be duplicated
    std::string m_name;
    std::atomic<bool> m_taken{false};
    std::promise<Listed> m_promise;
};

} // namespace common
