#pragma once

#include "player/core/TrackSteps.h"

#include <QObject>

#include <deque>
#include <functional>

class Waiter;

// The commands that come from outside the windows (the desktop's media controls, a later
// `velmora`, drops, the command line). A caller is answered at once; its command runs later from
// the event loop, one at a time, and never inside another command's wait: a command that waits
// lets events run, and a call that arrives meanwhile must not start a load of its own there, or
// a burst of calls would nest one wait inside the other until the stack runs out.
class CommandQueue : public QObject {
    Q_OBJECT

public:
    using Command = std::function<void()>;
    using Step = std::function<void(const TrackSteps& steps)>;

    explicit CommandQueue(Waiter& waiter, QObject* parent = nullptr);

    void Post(Command command);
    // Next (+1) or Previous (-1). Steps in a row that have not run yet are one command: a
    // burst of them loads once, on the track they step to together.
    void PostStep(int direction, Step step);

    // For commands that gather what comes in a row (the files of a burst of openings): true when
    // the last command waiting is one posted with the same `tag`, which will take the new
    // request along; otherwise `command` is posted with that tag and false returned.
    [[nodiscard]] bool PostOrJoin(const void* tag, Command command);

    // Commands posted and not yet run.
    [[nodiscard]] qsizetype Pending() const { return static_cast<qsizetype>(m_items.size()); }

private:
    struct Item {
        Command command;
        Step step;
        TrackSteps steps;
        const void* tag = nullptr;
    };

    void Schedule();
    void RunPending();

    Waiter& m_waiter;
    std::deque<Item> m_items;
    bool m_scheduled = false;
    bool m_running = false;
    bool m_afterWaits = false;
};
