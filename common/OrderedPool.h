#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace common {

// The state of a pool whose tasks need none of their own.
struct NoState {};

// Runs tasks on a few threads and hands their results back on the calling thread in the order
// the tasks were given, so that whatever a result prints comes out as in a run on one thread.
//
// `threads` counts the calling thread: it starts `threads` - 1 helpers, and whenever the caller
// would wait for a result it runs a waiting task itself. At most `window` tasks are in flight,
// the one being delivered among them: Submit first delivers the oldest while the window is full.
// With one thread each task runs at once inside Submit.
//
// Each thread runs its tasks with a State of its own, made and destroyed on that thread, so what
// a task keeps open between tasks (a directory, a buffer) never crosses threads. A helper calls
// `helperStarted` before its first task.
//
// Where the calling thread has much of its own to do between tasks (printing every result), a
// task it took would wait on that and hold back the run's end: with CallerTakes::No the
// `threads` are all helpers and the caller only feeds them and delivers.
enum class CallerTakes { Tasks, No };

template <typename Result, typename State = NoState>
class OrderedPool {
public:
    using Task = std::conditional_t<std::is_same_v<State, NoState>, std::function<Result()>,
                                    std::function<Result(State&)>>;

    // `deliver` takes each result on the calling thread. One that returns false ends the run:
    // nothing more is delivered or started, and Submit and Finish return false from then on.
    template <typename Deliver>
    OrderedPool(unsigned threads, std::size_t window, Deliver deliver,
                std::function<void()> helperStarted = {},
                CallerTakes callerTakes = CallerTakes::Tasks)
        : m_window(std::max<std::size_t>(1, window))
        , m_deliver(Wrap(std::move(deliver)))
        , m_helperStarted(std::move(helperStarted))
        , m_callerTakes(callerTakes == CallerTakes::Tasks) {
        // One thread runs each task inside Submit either way.
        const unsigned helpers = threads <= 1 ? 0 : m_callerTakes ? threads - 1 : threads;
        for (unsigned i = 0; i < helpers; ++i) {
            m_helpers.emplace_back([this] { Help(); });
        }
    }
    OrderedPool(const OrderedPool&) = delete;
    OrderedPool& operator=(const OrderedPool&) = delete;
    ~OrderedPool() {
        Stop();
        m_helpers.clear(); // joins them
    }

    // False once the run has ended.
    bool Submit(Task task) {
        if (m_ended) {
            return false;
        }
        if (m_helpers.empty()) {
            Result result = Run(task, m_callerState);
            return Hand(result);
        }
        if (!DeliverFinished(m_window - 1)) {
            return false;
        }
        {
            const std::lock_guard lock(m_mutex);
            m_slots.push_back({std::move(task), std::nullopt, false});
        }
        m_taskReady.notify_one();
        return true;
    }

    // Delivers the results finished at the front, without waiting for the others.
    bool DeliverReady() {
        for (;;) {
            {
                const std::lock_guard lock(m_mutex);
                if (m_ended || m_slots.empty() || !m_slots.front().result) {
                    return !m_ended;
                }
            }
            if (!DeliverOldest()) {
                return false;
            }
        }
    }

    // Delivers every result still to come.
    bool Finish() { return DeliverFinished(0); }

private:
    struct Slot {
        Task task;
        std::optional<Result> result;
        bool taken = false;
    };

    template <typename Deliver>
    static std::function<bool(Result&)> Wrap(Deliver deliver) {
        if constexpr (std::is_void_v<std::invoke_result_t<Deliver&, Result&>>) {
            return [deliver = std::move(deliver)](Result& result) mutable {
                deliver(result);
                return true;
            };
        } else {
            return deliver;
        }
    }

    static Result Run(Task& task, State& state) {
        if constexpr (std::is_same_v<State, NoState>) {
            (void)state;
            return task();
        } else {
            return task(state);
        }
    }

    bool Hand(Result& result) {
        if (!m_deliver(result)) {
            Stop();
            return false;
        }
        return true;
    }

    // Ends the helpers' work: they leave after the task in their hands.
    void Stop() {
        {
            const std::lock_guard lock(m_mutex);
            m_ended = true;
        }
        m_taskReady.notify_all();
    }

    // Delivers the oldest results until at most `keep` are pending.
    bool DeliverFinished(std::size_t keep) {
        for (;;) {
            {
                const std::lock_guard lock(m_mutex);
                if (m_ended || m_slots.size() <= keep) {
                    return !m_ended;
                }
            }
            if (!DeliverOldest()) {
                return false;
            }
        }
    }

    // The oldest slot the caller waits for; meanwhile it runs the tasks no thread has taken.
    bool DeliverOldest() {
        std::unique_lock lock(m_mutex);
        while (!m_slots.front().result) {
            Slot* open = m_callerTakes ? Untaken() : nullptr;
            if (open == nullptr) {
                m_resultReady.wait(lock, [&] { return m_slots.front().result.has_value(); });
                break;
            }
            open->taken = true;
            Task task = std::move(open->task);
            lock.unlock();
            Result result = Run(task, m_callerState);
            lock.lock();
            open->result = std::move(result);
        }
        Result result = std::move(*m_slots.front().result);
        m_slots.pop_front();
        lock.unlock();
        return Hand(result);
    }

    // The oldest task no thread has taken; the lock is held.
    Slot* Untaken() {
        for (Slot& slot : m_slots) {
            if (!slot.taken) {
                return &slot;
            }
        }
        return nullptr;
    }

    void Help() {
        if (m_helperStarted) {
            m_helperStarted();
        }
        State state;
        std::unique_lock lock(m_mutex);
        for (;;) {
            Slot* slot = nullptr;
            m_taskReady.wait(lock, [&] { return m_ended || (slot = Untaken()) != nullptr; });
            if (m_ended) {
                return;
            }
            slot->taken = true;
            Task task = std::move(slot->task);
            lock.unlock();
            Result result = Run(task, state);
            lock.lock();
            slot->result = std::move(result);
            m_resultReady.notify_one();
        }
    }

    const std::size_t m_window;
    std::function<bool(Result&)> m_deliver;
    std::function<void()> m_helperStarted;
    const bool m_callerTakes;
    State m_callerState;  // the calling thread's, for the tasks it runs while it would wait
    bool m_ended = false; // set by the calling thread under the lock; helpers read it under it
    std::mutex m_mutex;
    std::condition_variable m_taskReady;
    std::condition_variable m_resultReady;
    std::deque<Slot> m_slots; // oldest first; references stay valid while others come and go
    std::vector<std::jthread> m_helpers; // last: joined before the rest goes
};

} // namespace common
