#include "common/DirectoryWalk.h"

#include "common/ListingAhead.h"
#include "common/PathText.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/stat.h>

namespace common {
namespace {

struct Subdirectory {
    std::string name;
    bool link = false; // a symbolic link, to be followed
};

struct Frame {
    FileDescriptor fd; // closed for frames far above the current one; reopened through ".."
    dev_t device = 0;
    ino_t inode = 0;
    std::string path;
    std::vector<Subdirectory> subdirectories;
    // Listings begun ahead, by the index of their subdirectory; empty without listing threads.
    std::vector<std::shared_ptr<ListingAhead::Slot>> ahead;
    std::size_t next = 0;
};

// The directory a symbolic link in `parentFd` points to.
OpenedDirectory FollowLink(int parentFd, const std::string& name) {
    const int fd = ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return {FileDescriptor(fd), fd < 0 ? errno : 0};
}

} // namespace

bool DirectoryWalk::Walk(const std::string& root, const Callbacks& callbacks) const {
    const auto unreadable = [&](const std::string& path, int error) {
        return callbacks.unreadable ? callbacks.unreadable(path, error) : Next::Continue;
    };
    // Lists and shows one directory; false when the walk must stop. A directory that cannot
    // be read is not pushed.
    std::vector<Frame> stack;
    std::set<std::pair<dev_t, ino_t>> visited; // with followLinks only
    std::optional<ListingAhead> listers;
    if (m_options.listingThreads > 0) {
        listers.emplace(m_options.listingThreads);
    }
    // Enough listings under way to keep the threads busy, few enough to hold little: each
    // holds its directory open, so they count for the whole walk, not for each level.
    const std::size_t listAhead = 4 * std::size_t{m_options.listingThreads};
    std::size_t listedAhead = 0; // begun and not yet taken
    // Begins the listings of the next few subdirectories of the frame at the top.
    const auto listNext = [&] {
        if (!listers || stack.empty() || !stack.back().fd.IsOpen()) {
            return;
        }
        Frame& top = stack.back();
        top.ahead.resize(top.subdirectories.size());
        for (std::size_t i = top.next; i < top.subdirectories.size() && listedAhead < listAhead;
             ++i) {
            if (!top.ahead[i] && !top.subdirectories[i].link) {
                top.ahead[i] = listers->Start(top.fd.Get(), top.subdirectories[i].name);
                ++listedAhead;
            }
        }
    };
    // Listings of a frame that the walk will not take after all.
    const auto dropAhead = [&](Frame& frame) {
        for (auto& slot : frame.ahead) {
            listedAhead -= slot ? 1 : 0;
        }
        frame.ahead.clear();
    };
    const auto enter = [&](ListingAhead::Listed listed, std::string path, bool throughLink) {
        OpenedDirectory& opened = listed.opened;
        if (!opened.fd.IsOpen()) {
            return unreadable(path, opened.error) == Next::Continue;
        }
        DirectoryContents& contents = listed.contents;
        const struct stat& st = listed.st;
        if (contents.error != 0) {
            return unreadable(path, contents.error) == Next::Continue;
        }
        if (m_options.followLinks && !visited.insert({st.st_dev, st.st_ino}).second) {
            return true; // met before through a link: once is enough
        }
        Frame frame{std::move(opened.fd), st.st_dev, st.st_ino, std::move(path), {}, {}, 0};
        std::vector<std::string> notFollowed;
        for (const auto& entry : contents.entries) {
            if (m_options.skipHidden && entry.name.starts_with('.')) {
                continue;
            }
            if (entry.type == EntryType::Directory) {
                frame.subdirectories.push_back({entry.name, false});
            } else if (entry.type == EntryType::Symlink &&
                       FollowedType(frame.fd.Get(), entry) == EntryType::Directory) {
                if (m_options.followLinks) {
                    frame.subdirectories.push_back({entry.name, true});
                } else {
                    notFollowed.push_back(entry.name);
                }
            }
        }
        const Directory shown{frame.path,   frame.fd.Get(), contents.entries,
                              stack.size(), notFollowed,    throughLink};
        if (callbacks.directory && callbacks.directory(shown) == Next::Stop) {
            return false;
        }
        stack.push_back(std::move(frame));
        listNext();
        // Deep trees hold descriptors only for the last few levels; the current directory and
        // its parent always stay open.
        const std::size_t maxOpen = std::max<std::size_t>(m_options.maxOpen, 2);
        if (stack.size() > maxOpen) {
            stack[stack.size() - 1 - maxOpen].fd.Reset();
        }
        return true;
    };

    const std::string start = root.empty() ? std::string("./") : WithTrailingSlash(root);
    if (!enter(ListingAhead::List(OpenDirectoryPath(start)), start, false)) {
        return false;
    }
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next < top.subdirectories.size()) {
            const std::size_t index = top.next++;
            const Subdirectory sub = top.subdirectories[index];
            std::string path = top.path + sub.name + '/';
            std::shared_ptr<ListingAhead::Slot> ahead;
            if (index < top.ahead.size() && top.ahead[index]) {
                ahead = std::move(top.ahead[index]);
                --listedAhead;
            }
            listNext();
            ListingAhead::Listed listed =
                ahead ? ListingAhead::Take(ahead)
                      : ListingAhead::List(sub.link ? FollowLink(top.fd.Get(), sub.name)
                                                    : OpenSubdirectory(top.fd.Get(), sub.name));
            if (!enter(std::move(listed), std::move(path), sub.link)) {
                return false;
            }
            continue;
        }
        Frame done = std::move(stack.back());
        stack.pop_back();
        dropAhead(done);
        if (stack.empty() || stack.back().fd.IsOpen()) {
            listNext();
            continue;
        }
        // Back up to a level whose descriptor was let go: through "..", or else by its path,
        // and only if it is still the same directory.
        Frame& parent = stack.back();
        const auto same = [&](const OpenedDirectory& opened) {
            struct stat st {};
            return opened.fd.IsOpen() && ::fstat(opened.fd.Get(), &st) == 0 &&
                   st.st_dev == parent.device && st.st_ino == parent.inode;
        };
        OpenedDirectory reopened;
        if (done.fd.IsOpen()) {
            reopened = OpenSubdirectory(done.fd.Get(), "..");
        }
        if (!same(reopened)) {
            reopened = OpenDirectoryPath(parent.path);
        }
        if (!same(reopened)) {
            // The rest of that directory cannot be reached safely any more.
            const int error = reopened.fd.IsOpen() || reopened.error == 0 ? ESTALE : reopened.error;
            if (unreadable(parent.path, error) == Next::Stop) {
                return false;
            }
            parent.next = parent.subdirectories.size();
            dropAhead(parent);
            continue;
        }
        parent.fd = std::move(reopened.fd);
        listNext();
    }
    return true;
}

} // namespace common
