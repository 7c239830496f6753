#include "renamer/core/JournalWriter.h"

#include "renamer/core/JournalFormat.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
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

} // namespace

JournalWriter::JournalWriter(JournalDirectory directory, std::string runDirectory, Clock clock)
    : m_directory(std::move(directory))
    , m_runDirectory(std::move(runDirectory))
    , m_clock(clock ? std::move(clock) : [] { return std::chrono::system_clock::now(); })
    , m_workingDirectory(WorkingDirectory()) {}

JournalWriter::~JournalWriter() {
    // No sync: the renames are not synced either, and a journal's lines go to the file system
    // before the renames they record. A sync would cost a run of 10,000 files a sixth more.
    if (m_fd >= 0) {
        ::close(m_fd);
    }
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
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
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
        ::close(m_fd);
        m_fd = -1;
        (void)::unlink(m_path.c_str());
        m_path.clear();
        return false;
    }
    return true;
}

bool JournalWriter::Append(const std::string& line) {
    std::size_t written = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(m_fd, line.data() + written, line.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            m_error = errno;
            // No half line is left behind for the reader to stumble over.
            if (written > 0) {
                (void)::ftruncate(m_fd, m_size);
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    m_size += static_cast<off_t>(line.size());
    return true;
}

bool JournalWriter::Record(std::string_view directory, std::string_view oldName,
                           std::string_view newName) {
    if (m_fd < 0 && !Open()) {
        return false;
    }
    if (!Append(JournalFormat::RenameLine(Absolute(directory), oldName, newName))) {
        return false;
    }
    ++m_count;
    return true;
}

void JournalWriter::Refused() {
    if (m_fd >= 0 && m_count > 0) {
        (void)Append(JournalFormat::RefusedLine(m_count - 1));
    }
}

} // namespace quillet
