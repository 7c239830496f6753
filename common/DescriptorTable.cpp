#include "common/DescriptorTable.h"

#include <climits>
#include <unistd.h>

#if defined(__has_feature)
#define SUITE_CLANG_TSAN __has_feature(thread_sanitizer)
#else
#define SUITE_CLANG_TSAN 0
#endif

namespace common {

bool UsePrivateDescriptorTable() {
#if defined(__SANITIZE_THREAD__) || SUITE_CLANG_TSAN
    // ThreadSanitizer keeps one record per descriptor number for the whole process, and would
    // take two threads' own descriptors of the same number for one.
    return false;
#else
    // Unshares and closes in one call, so the copy never holds the other threads' files open.
    return ::close_range(STDERR_FILENO + 1, UINT_MAX, CLOSE_RANGE_UNSHARE) == 0;
#endif
}

} // namespace common
