/*
 * Opens and lists directories on helper threads and hands each result over through a promise and
 * its future. Start queues a slot, Help runs slots from the front of the queue with the lock
 * released, and Take runs a slot itself when no thread has begun it. A slot taken that way stays
 * in the queue until a thread finds its flag set and passes on.
 */
#include "common/ListingAhead.h"

#include <cerrno>
#include <fcntl.h>

namespace common {

ListingAhead::Slot::Slot(int parentFd, std::string name)
    : m_parent(::fcntl(parentFd, F_DUPFD_CLOEXEC, 0))
    , m_parentError(m_parent.IsOpen() ? 0 : errno)
    , m_name(std::move(name)) {
    result = m_promise.get_future();
}

bool ListingAhead::Slot::Run() {
    // The exchange lets just the first caller through, as a promise accepts its value only once.
    if (m_taken.exchange(true)) {
        return false;
    }
    OpenedDirectory opened = m_parent.IsOpen() ? OpenSubdirectory(m_parent.Get(), m_name)
                                               : OpenedDirectory{FileDescriptor(), m_parentError};
    m_parent.Reset();
    m_promise.set_value(List(std::move(opened)));
    return true;
}

ListingAhead::ListingAhead(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) {
        m_threads.emplace_back([this] { Help(); });
    }
}

ListingAhead::~ListingAhead() {
    {
        const std::lock_guard lock(m_mutex);
        m_ended = true;
        m_queue.clear();
    }
    m_ready.notify_all();
    // Joins the threads. One in the middle of a listing finishes it first, and needs the mutex
    // again to see m_ended, so the lock must be released by now.
    m_threads.clear();
}

std::shared_ptr<ListingAhead::Slot> ListingAhead::Start(int parentFd, const std::string& name) {
    auto slot = std::make_shared<Slot>(parentFd, name);
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(slot);
    }
    m_ready.notify_one();
    return slot;
}

ListingAhead::Listed ListingAhead::Take(const std::shared_ptr<Slot>& slot) {
    (void)slot->Run(); // no thread had begun it yet: rather than wait for one
    // get() empties the future, so a slot can be taken only once.
    return slot->result.get();
}

ListingAhead::Listed ListingAhead::List(OpenedDirectory opened) {
    Listed listed{std::move(opened), {}, {}};
    if (!listed.opened.fd.IsOpen()) {
        return listed;
    }
    listed.contents = ListDirectory(listed.opened.fd.Get());
    if (listed.contents.error == 0 && ::fstat(listed.opened.fd.Get(), &listed.st) != 0) {
        listed.contents.error = errno;
    }
    return listed;
}

void ListingAhead::Help() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_ready.wait(lock, [this] { return m_ended || !m_queue.empty(); });
        if (m_ended) {
            return;
        }
        const std::shared_ptr<Slot> slot = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        (void)slot->Run();
        lock.lock();
    }
}

} // namespace common
