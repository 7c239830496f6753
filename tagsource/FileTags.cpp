/*
 * Collects what a file's tags say with a few positioned reads on one descriptor. ReadFileTags
 * opens and checks the file, reads the head for an ID3v2 tag, then the tail, and looks for an
 * APEv2 tag only when ID3v2 gave no fields. Input and output failures end up in the read status,
 * while a tag that cannot be used leaves its reason in that tag's problem. Preferred later picks
 * between the two results.
 */
#include "tagsource/FileTags.h"

#include "tagsource/ApeTag.h"
#include "tagsource/Id3v2Tag.h"

#include "common/CommandLineText.h"
#include "common/FileDescriptor.h"
#include "common/TagLayout.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tagsource {
namespace {

// Most tags without pictures fit in the first read; a larger one is read on from there.
constexpr std::size_t kHeadBytes = 4096;

// Fills `out` from `offset`; false with errno set when the file could not be read. A file
// that ends early leaves the rest of `out` cut off.
bool ReadAt(int fd, std::string& out, std::size_t count, std::uint64_t offset) {
    out.resize(count);
    std::size_t done = 0;
    // pread may deliver less than asked, so the loop goes on from what is done, and a call
    // interrupted by a signal is repeated. With 4096 wanted and 1000 delivered, the next call asks
    // for 3096 bytes at offset + 1000.
    while (done < count) {
        const ssize_t n =
            ::pread(fd, out.data() + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    out.resize(done);
    return true;
}

// Takes errno as it stands, so it must be called straight after the read that failed, before
// another call can change it.
common::TailResult Failed() {
    return {common::TailStatus::ReadFailed, errno};
}

} // namespace

bool HasId3v2Header(const std::string& path) {
    const common::FileDescriptor file(
        ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    std::string head;
    return file.IsOpen() && ::fstat(file.Get(), &st) == 0 && S_ISREG(st.st_mode) &&
           ReadAt(file.Get(), head, Id3v2Tag::kHeaderSize, 0) && Id3v2Tag::ReadHeader(head).present;
}

// Null means that neither extended tag is to be used: the choice fell on ID3v1 or on nothing. The
// pointer otherwise leads into this object and lives no longer than it.
const common::TagFields* FileTags::Preferred(common::TagSource source, bool hasId3v1) const {
    switch (common::ChooseTag(source, hasId3v1, id3v2.found, ape.found)) {
    case common::TagChoice::Id3v2:
        return &id3v2.fields;
    case common::TagChoice::Ape:
        return &ape.fields;
    case common::TagChoice::Id3v1:
    case common::TagChoice::None:
        break;
    }
    return nullptr;
}

FileTags ReadFileTags(int dirFd, const char* name, common::CodePage codePage) {
    FileTags tags;
    const common::FileDescriptor file(
        ::openat(dirFd, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen()) {
        tags.read = {common::TailStatus::CannotOpen, errno};
        return tags;
    }
    struct stat st {};
    if (::fstat(file.Get(), &st) != 0) {
        tags.read = {common::TailStatus::CannotOpen, errno};
        return tags;
    }
    // A FIFO or device in a file's place would block or never end.
    if (!S_ISREG(st.st_mode)) {
        tags.read = {common::TailStatus::NotRegular, 0};
        return tags;
    }
    tags.size = static_cast<std::uint64_t>(st.st_size);

    std::string head;
    if (!ReadAt(file.Get(), head, std::min<std::uint64_t>(kHeadBytes, tags.size), 0)) {
        tags.read = Failed();
        return tags;
    }
    const Id3v2Tag::Header header = Id3v2Tag::ReadHeader(head);
    // A header can be present and still give no usable length; its own reason is then kept. In
    // this case and the next one id3v2.found stays false, so the search for an APEv2 tag still
    // takes place.
    if (header.present && header.total == 0) {
        tags.id3v2.problem = header.problem;
    } else if (header.present && header.total > kMaxTagBytes) {
        tags.id3v2.problem = common::Tr("the ID3v2 tag is larger than the ") +
                             std::to_string(kMaxTagBytes >> 20U) +
                             common::Tr(" MiB this reader takes");
    } else if (header.present) {
        // The header says how much to read; a size past the end of the file is read as far as
        // the file goes.
        const std::size_t wanted = std::min<std::uint64_t>(header.total, tags.size);
        // Only the part behind the head is read: a tag of 10000 bytes with 4096 in hand needs 5904
        // more from offset 4096.
        if (wanted > head.size()) {
            std::string rest;
            if (!ReadAt(file.Get(), rest, wanted - head.size(), head.size())) {
                tags.read = Failed();
                return tags;
            }
            head += rest;
        }
        tags.id3v2 = Id3v2Tag::Parse(std::string_view(head).substr(0, wanted), codePage);
    }

    // Capped at the file's size, so that the offset below cannot wrap under zero; a small file is
    // simply read from its start.
    const std::size_t tailBytes = std::min<std::uint64_t>(FileTags::kTailBytes, tags.size);
    if (!ReadAt(file.Get(), tags.tail, tailBytes, tags.size - tailBytes)) {
        tags.read = Failed();
        return tags;
    }
    tags.read = {tags.size < common::TagLayout::kRecordSize ? common::TailStatus::Short
                                                            : common::TailStatus::Read,
                 0};
    // The footer ends the file, or stands just before an ID3v1 tag.
    using ApeTag::kFooterSize;
    tags.apeAtEnd =
        tags.Last(kFooterSize).has_value() && tags.Last(kFooterSize)->starts_with("APETAGEX");
    // Leaves ape empty on purpose of speed or not, apeAtEnd is already set by now and holds for
    // either way out.
    if (tags.id3v2.found) {
        return tags;
    }
    for (const std::size_t behind : {std::size_t{0}, common::TagLayout::kRecordSize}) {
        const auto footer = tags.Last(kFooterSize + behind);
        const std::size_t size = footer ? ApeTag::TagSize(footer->substr(0, kFooterSize)) : 0;
        if (size == 0) {
            continue;
        }
        // In a file of 5000 bytes with a 128-byte ID3v1 record behind the tag, end is 4872, and a
        // tag of 232 bytes is read from 4640. A size beyond end has to be refused first, as end -
        // size is unsigned and would wrap to a huge offset.
        const std::uint64_t end = tags.size - behind;
        if (size > end || size > kMaxTagBytes) {
            tags.ape.problem = common::Tr("the APEv2 tag runs past the start of the file");
            break;
        }
        std::string bytes;
        if (!ReadAt(file.Get(), bytes, size, end - size)) {
            tags.read = Failed();
            return tags;
        }
        tags.ape = ApeTag::Parse(bytes);
        break;
    }
    return tags;
}

} // namespace tagsource
