#include "renamer/core/JournalWriter.h"

#include "renamer/core/JournalFormat.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace quillet {
namespace {

std::string WorkingDirectory() {
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// The journal grows by this much at a time; a run of 10,000 files fills about 1 MiB.
constexpr off_t kChunk = off_t{1} << 20;

} // namespace

JournalWriter::JournalWriter(JournalDirectory directory, std::string runDirectory, Clock clock)
    : m_directory(std::move(directory))
    , m_runDirectory(std::move(runDirectory))
    , m_clock(clock ? std::move(clock) : [] { return std::chrono::system_clock::now(); })
    , m_workingDirectory(WorkingDirectory()) {}

JournalWriter::~JournalWriter() {
    // No sync: the renames are not synced either, and a journal's lines go to the file system
    // before the renames they record. A sync would cost a run of 10,000 files a sixth more.
    if (m_map != nullptr) {
        ::munmap(m_map, static_cast<std::size_t>(m_capacity));
        // The room reserved and not used goes; a killed run leaves it as NULs, which the
        // reader passes over.
        std::ignore = ::ftruncate(m_fd, m_size);
    }
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool JournalWriter::Grow(std::size_t needed) {
    const off_t page = static_cast<off_t>(::sysconf(_SC_PAGESIZE));
    const auto pages = [page](off_t bytes) { return (bytes + page - 1) / page * page; };
    const off_t least = pages(m_size + static_cast<off_t>(needed));
    off_t capacity = std::max(m_capacity * 2, kChunk);
    while (capacity < least) {
        capacity *= 2;
    }
    // Reserved on disk first, so a full disk is an error here and never a fault on a store.
    // Where a whole step does not fit, smaller ones do, down to the room of the line itself.
    int reserved = 0;
    while ((reserved = ::fallocate(m_fd, 0, 0, capacity)) != 0 &&
           (errno == ENOSPC || errno == EFBIG || errno == EDQUOT) && capacity > least) {
        capacity = std::max(least, pages(capacity / 2));
    }
    if (reserved != 0) {
        const int error = errno;
        if (m_map != nullptr || (error != EOPNOTSUPP && error != ENOSYS)) {
            m_error = error;
            return false;
        }
        // Without fallocate the lines go through write(), each in its own call.
        m_byWrite = true;
        return true;
    }
    void* map = m_map == nullptr ? ::mmap(nullptr, static_cast<std::size_t>(capacity),
                                          PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0)
                                 : ::mremap(m_map, static_cast<std::size_t>(m_capacity),
                                            static_cast<std::size_t>(capacity), MREMAP_MAYMOVE);
    if (map == MAP_FAILED) {
        m_error = errno;
        std::ignore = ::ftruncate(m_fd, m_map == nullptr ? m_size : m_capacity);
        if (m_map == nullptr) {
            m_byWrite = true;
            return true;
        }
        return false;
    }
    // The new pages are made writable in one call here: page by page, each first store would
    // fault inside the lock and keep every renaming thread waiting on it. Older kernels lack
    // the call; their stores fault as before.
    (void)::madvise(static_cast<char*>(map) + m_capacity,
                    static_cast<std::size_t>(capacity - m_capacity), MADV_POPULATE_WRITE);
    m_map = static_cast<char*>(map);
    m_capacity = capacity;
    return true;
}

std::string JournalWriter::Absolute(std::string_view directory) const {
    if (directory.starts_with('/') || m_workingDirectory.empty()) {
        return std::string(directory);
    }
    std::string path = m_workingDirectory;
    if (!path.ends_with('/')) {
        path += '/';
    }
    if (directory != ".") {
        path += directory;
    }
    return path;
}

bool JournalWriter::Open() {
    if (!m_directory.Create()) {
        m_error = errno;
        return false;
    }
    const auto began = m_clock();
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_path = m_directory.JournalPath(began + std::chrono::microseconds(attempt));
        // Read and write: a shared writable mapping needs both, and refuses a file opened to
        // append.
        m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (m_fd >= 0 || errno != EEXIST) {
            break;
        }
    }
    if (m_fd < 0) {
        m_error = errno;
        m_path.clear();
        return false;
    }
    // An undo of this journal waits for the run to end.
    (void)::flock(m_fd, LOCK_EX | LOCK_NB);
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(began.time_since_epoch()).count();
    if (!Append(JournalFormat::HeaderLine(seconds, Absolute(m_runDirectory)))) {
        if (m_map != nullptr) {
            ::munmap(m_map, static_cast<std::size_t>(m_capacity));
            m_map = nullptr;
        }
        ::close(m_fd);
        m_fd = -1;
        (void)::unlink(m_path.c_str());
        m_path.clear();
        return false;
    }
    return true;
}

bool JournalWriter::Append(const std::string& line) {
    // A store into the shared mapping is in the file as soon as it is made, also for a run
    // killed right after, and costs no system call: a rename costs the journal next to
    // nothing.
    if (!m_byWrite && m_size + static_cast<off_t>(line.size()) > m_capacity && !Grow(line.size())) {
        return false;
    }
    if (!m_byWrite) {
        std::memcpy(m_map + m_size, line.data(), line.size());
        m_size += static_cast<off_t>(line.size());
        return true;
    }
    std::size_t written = 0;
    while (written < line.size()) {
        const ssize_t n = ::pwrite(m_fd, line.data() + written, line.size() - written,
                                   m_size + static_cast<off_t>(written));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            m_error = errno;
            // No half line is left behind for the reader to stumble over.
            if (written > 0) {
                std::ignore = ::ftruncate(m_fd, m_size);
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    m_size += static_cast<off_t>(line.size());
    return true;
}

bool JournalWriter::Record(std::string_view directory, std::string_view oldName,
                           std::string_view newName, std::size_t* entry) {
    // The line is made before the lock: directories renamed in parallel hold it only for the
    // store itself.
    const std::string line = JournalFormat::RenameLine(Absolute(directory), oldName, newName);
    const std::lock_guard lock(m_mutex);
    if (m_fd < 0 && !Open()) {
        return false;
    }
    if (!Append(line)) {
        return false;
    }
    if (entry != nullptr) {
        *entry = m_count;
    }
    ++m_count;
    return true;
}

void JournalWriter::Refused(std::size_t entry) {
    const std::lock_guard lock(m_mutex);
    if (m_fd >= 0 && entry < m_count) {
        (void)Append(JournalFormat::RefusedLine(entry));
    }
}

} // namespace quillet
