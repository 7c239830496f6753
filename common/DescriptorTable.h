#pragma once

namespace common {

// Gives the calling thread a descriptor table of its own that holds only the standard streams.
// Threads that open and close file after file then stop queueing for the one lock of a shared
// table, and the kernel looks their descriptors up without counting references. Afterwards the
// thread must neither use a descriptor opened by another thread nor hand one of its own over.
// False where the kernel refuses: the thread then keeps sharing the table, which is slower only.
bool UsePrivateDescriptorTable();

} // namespace common
