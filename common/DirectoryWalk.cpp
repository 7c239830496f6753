#include "common/DirectoryWalk.h"

#include "common/PathText.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace common {
namespace {

struct Frame {
    FileDescriptor fd; // closed for frames far above the current one; reopened through ".."
    dev_t device = 0;
    ino_t inode = 0;
    std::string path;
    std::vector<std::string> subdirectories;
    std::size_t next = 0;
};

} // namespace

bool DirectoryWalk::Walk(const std::string& root, const Callbacks& callbacks) const {
    const auto unreadable = [&](const std::string& path, int error) {
        return callbacks.unreadable ? callbacks.unreadable(path, error) : Next::Continue;
    };
    // Lists and shows one directory; false when the walk must stop. A directory that cannot
    // be read is not pushed.
    std::vector<Frame> stack;
    const auto enter = [&](OpenedDirectory opened, std::string path) {
        if (!opened.fd.IsOpen()) {
            return unreadable(path, opened.error) == Next::Continue;
        }
        DirectoryContents contents = ListDirectory(opened.fd.Get());
        struct stat st {};
        if (contents.error == 0 && ::fstat(opened.fd.Get(), &st) != 0) {
            contents.error = errno;
        }
        if (contents.error != 0) {
            return unreadable(path, contents.error) == Next::Continue;
        }
        const Directory shown{path, opened.fd.Get(), contents.entries, stack.size()};
        if (callbacks.directory && callbacks.directory(shown) == Next::Stop) {
            return false;
        }
        Frame frame{std::move(opened.fd), st.st_dev, st.st_ino, std::move(path), {}, 0};
        for (auto& entry : contents.entries) {
            if (entry.type == EntryType::Directory &&
                !(m_options.skipHidden && entry.name.starts_with('.'))) {
                frame.subdirectories.push_back(std::move(entry.name));
            }
        }
        stack.push_back(std::move(frame));
        // Deep trees hold descriptors only for the last few levels; the current directory and
        // its parent always stay open.
        const std::size_t maxOpen = std::max<std::size_t>(m_options.maxOpen, 2);
        if (stack.size() > maxOpen) {
            stack[stack.size() - 1 - maxOpen].fd.Reset();
        }
        return true;
    };

    const std::string start = root.empty() ? std::string("./") : WithTrailingSlash(root);
    if (!enter(OpenDirectoryPath(start), start)) {
        return false;
    }
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next < top.subdirectories.size()) {
            const std::string name = top.subdirectories[top.next++];
            std::string path = top.path + name + '/';
            if (!enter(OpenSubdirectory(top.fd.Get(), name), std::move(path))) {
                return false;
            }
            continue;
        }
        Frame done = std::move(stack.back());
        stack.pop_back();
        if (stack.empty() || stack.back().fd.IsOpen()) {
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
            continue;
        }
        parent.fd = std::move(reopened.fd);
    }
    return true;
}

} // namespace common
