#include "renamer/core/Journal.h"

#include "renamer/core/JournalFormat.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {
namespace {

// The whole file, or nothing with errno set.
std::optional<std::string> ReadWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) {
        const int error = !statted ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = error;
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            errno = error;
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return text;
}

std::optional<std::int64_t> Number(const std::string& text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<Journal> Journal::Read(const std::string& path, int* error) {
    if (error != nullptr) {
        *error = 0;
    }
    const auto text = ReadWhole(path);
    if (!text) {
        if (error != nullptr) {
            *error = errno;
        }
        return std::nullopt;
    }
    std::string_view rest = *text;
    const std::size_t headerEnd = rest.find('\n');
    const auto header = JournalFormat::SplitLine(rest.substr(0, headerEnd));
    if (headerEnd == std::string_view::npos || !header || header->size() != 4 ||
        (*header)[0] != JournalFormat::kMagic || (*header)[1] != JournalFormat::kVersion ||
        !Number((*header)[2])) {
        return std::nullopt;
    }
    Journal journal;
    journal.m_path = path;
    journal.m_time = *Number((*header)[2]);
    journal.m_runDirectory = (*header)[3];
    rest.remove_prefix(headerEnd + 1);

    while (true) {
        // Room a killed run had reserved and not filled reads as NULs, which no line holds.
        rest.remove_prefix(std::min(rest.find_first_not_of('\0'), rest.size()));
        if (rest.empty()) {
            break;
        }
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            // A line never finished: its rename was not made.
            ++journal.m_damagedLines;
            break;
        }
        const auto fields = JournalFormat::SplitLine(rest.substr(0, end));
        rest.remove_prefix(end + 1);
        if (fields && fields->size() == 4 && (*fields)[0] == "R") {
            journal.m_entries.push_back(
                {.directory = (*fields)[1], .oldName = (*fields)[2], .newName = (*fields)[3]});
            continue;
        }
        if (fields && fields->size() == 2 && ((*fields)[0] == "F" || (*fields)[0] == "U")) {
            const auto entry = Number((*fields)[1]);
            if (entry && *entry >= 0 &&
                static_cast<std::size_t>(*entry) < journal.m_entries.size()) {
                auto& target = journal.m_entries[static_cast<std::size_t>(*entry)];
                ((*fields)[0] == "F" ? target.refused : target.undone) = true;
                continue;
            }
        }
        ++journal.m_damagedLines;
    }
    return journal;
}

std::size_t Journal::RenamedCount() const {
    std::size_t count = 0;
    for (const auto& entry : m_entries) {
        count += entry.refused ? 0 : 1;
    }
    return count;
}

std::size_t Journal::UndoableCount() const {
    std::size_t count = 0;
    for (const auto& entry : m_entries) {
        count += entry.refused || entry.undone ? 0 : 1;
    }
    return count;
}

} // namespace quillet
