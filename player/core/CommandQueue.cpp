/*
 * Keeps commands in arrival order and runs them from the event loop. Posting calls Schedule, which
 * has at most one RunPending call outstanding; that call drains the queue, or, during a wait, has
 * the Waiter schedule it again afterwards.
 */
#include "player/core/CommandQueue.h"

#include "common/services/Waiter.h"

#include <QPointer>

CommandQueue::CommandQueue(Waiter& waiter, QObject* parent)
    : QObject(parent)
    , m_waiter(waiter) {}

void CommandQueue::Post(Command command) {
    m_items.push_back({std::move(command), {}, {}, nullptr});
    Schedule();
}

bool CommandQueue::PostOrJoin(const void* tag, Command command) {
    // Only the last item is compared, so a different command posted in between ends the joining
    // and the order is kept.
    if (!m_items.empty() && tag != nullptr && m_items.back().tag == tag) {
        return true;
    }
    m_items.push_back({std::move(command), {}, {}, tag});
    Schedule();
    return false;
}

void CommandQueue::PostStep(int direction, Step step) {
    // Next, Next, Previous in a row make one item, which keeps the first call's `step`; a command
    // between them starts a new item.
    if (m_items.empty() || !m_items.back().step) {
        m_items.push_back({{}, std::move(step), {}, nullptr});
    }
    m_items.back().steps.Add(direction);
    Schedule();
}

void CommandQueue::Schedule() {
    // A running drain picks up new items in its own loop and needs no further event.
    if (m_scheduled || m_running) {
        return;
    }
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &CommandQueue::RunPending, Qt::QueuedConnection);
}

void CommandQueue::RunPending() {
    m_scheduled = false;
    if (m_running || m_items.empty()) {
        return;
    }
    if (m_waiter.Ended()) {
        m_items.clear();
        return;
    }
    // Inside a wait of the windows' own commands (a fade, a search, a load): once it is over.
    if (m_waiter.Waiting()) {
        if (!m_afterWaits) {
            m_afterWaits = true;
            // The queue may be destroyed before the wait returns, hence the QPointer.
            m_waiter.AfterWaits([queue = QPointer<CommandQueue>(this)] {
                if (queue) {
                    queue->m_afterWaits = false;
                    queue->Schedule();
                }
            });
        }
        return;
    }
    m_running = true;
    while (!m_items.empty() && !m_waiter.Ended()) {
        // Taken out before the call, since the command may post and so change the deque.
        Item item = std::move(m_items.front());
        m_items.pop_front();
        if (item.step) {
            item.step(item.steps);
        } else {
            item.command();
        }
    }
    m_running = false;
    // Items are left here only when the program ended during the drain; they are dropped.
    m_items.clear();
}
