#pragma once

#include "common/FileDescriptor.h"

#include <cstddef>
#include <functional>
#include <span>
#include <sys/types.h>
#include <vector>

namespace common {

// The ends of many files read by one thread with their reads in flight together. A file whose
// data is in memory is read at once; for one that would wait on the device the read is only
// queued (readahead) and its descriptor kept, so a cold tree costs one wait for a whole batch
// instead of one for every file. Only files listed as regular files go this way, as ReadTail's
// quick road does; whatever fails here is left to ReadTail's careful one.
class TailReads {
public:
    enum class Started {
        Read,     // `out` holds the file's last bytes
        InFlight, // Finish fills `out`
        Careful,  // read it with ReadTail instead
    };

    // `out` must stay valid until Finish. Runs the hook of SetBeforeTailOpenForTesting first.
    [[nodiscard]] Started Start(int dirFd, const char* name, std::span<char> out);

    // Waits for the reads in flight, in the order they were started; `careful` hears the `out`
    // of each that came up short (the file shrank since), which is left all NUL.
    void Finish(const std::function<void(std::span<char> out)>& careful);

private:
    struct Pending {
        FileDescriptor fd;
        off_t offset = 0;
        std::span<char> out;
    };

    std::vector<Pending> m_pending;
    bool m_noWait = true; // the file system answers reads that must not wait
};

} // namespace common
