#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace common {

// Runs tasks on a few threads and hands their results back on the calling thread in the order
// the tasks were given, so that whatever a result prints comes out as in a run on one thread.
// At most `window` tasks are in flight; Submit waits for the oldest when the window is full.
// With one thread each task runs at once inside Submit.
template <typename Result>
class OrderedPool {
public:
    using Task = std::function<Result()>;
    using Deliver = std::function<void(Result&)>;

    OrderedPool(unsigned threads, std::size_t window, Deliver deliver)
        : m_window(std::max<std::size_t>(1, window))
        , m_deliver(std::move(deliver)) {
        for (unsigned i = 0; threads > 1 && i < threads; ++i) {
            m_threads.emplace_back([this] { Work(); });
        }
    }
    OrderedPool(const OrderedPool&) = delete;
    OrderedPool& operator=(const OrderedPool&) = delete;
    ~OrderedPool() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_taskReady.notify_all();
        m_threads.clear(); // joins them
    }

    void Submit(Task task) {
        if (m_threads.empty()) {
            Result result = task();
            m_deliver(result);
            return;
        }
        {
            const std::lock_guard lock(m_mutex);
            m_slots.push_back({std::move(task), std::nullopt, false});
        }
        m_taskReady.notify_one();
        DeliverFinished(m_window);
    }

    // Delivers every result still to come.
    void Finish() { DeliverFinished(0); }

private:
    struct Slot {
        Task task;
        std::optional<Result> result;
        bool taken = false;
    };

    // Delivers the finished results at the front, waiting while more than `keep` are pending.
    void DeliverFinished(std::size_t keep) {
        for (;;) {
            std::unique_lock lock(m_mutex);
            if (m_slots.empty()) {
                return;
            }
            if (!m_slots.front().result) {
                if (m_slots.size() <= keep) {
                    return;
                }
                m_resultReady.wait(lock, [&] { return m_slots.front().result.has_value(); });
            }
            Result result = std::move(*m_slots.front().result);
            m_slots.pop_front();
            lock.unlock();
            m_deliver(result);
        }
    }

    void Work() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            Slot* slot = nullptr;
            m_taskReady.wait(lock, [&] {
                if (m_stopping) {
                    return true;
                }
                for (Slot& candidate : m_slots) {
                    if (!candidate.taken) {
                        slot = &candidate;
                        return true;
                    }
                }
                return false;
            });
            if (m_stopping) {
                return;
            }
            slot->taken = true;
            Task task = std::move(slot->task);
            lock.unlock();
            Result result = task();
            lock.lock();
            slot->result = std::move(result);
            m_resultReady.notify_one();
        }
    }

    const std::size_t m_window;
    Deliver m_deliver;
    std::mutex m_mutex;
    std::condition_variable m_taskReady;
    std::condition_variable m_resultReady;
    std::deque<Slot> m_slots; // oldest first; references stay valid while others come and go
    bool m_stopping = false;
    std::vector<std::jthread> m_threads; // last: joined before the rest goes
};

} // namespace common
