#pragma once

#include "player/desktop/MprisControl.h"

#include <QStringList>

#include <deque>

class CommandQueue;
class PlayerMprisControl;

// The media controls' commands as remote callers reach them: each call is answered at once and
// its command queued, so a burst of calls never runs one load inside another's wait. What the
// caller reads (the state), the bars' values, Raise and Quit are done directly; they never wait.
class QueuedMprisControl : public MprisControl {
public:
    QueuedMprisControl(PlayerMprisControl& control, CommandQueue& queue);

    [[nodiscard]] State CurrentState() const override;
    void Play() override;
    void Pause() override;
    void PlayPause() override;
    void Stop() override;
    void Seek(qint64 microseconds) override;
    // True: whether the place fits is decided when the command runs.
    bool SetPosition(int track, qint64 microseconds) override;
    void Next() override;
    void Previous() override;
    void SetVolumeBar(int value) override;
    void SetRate(double rate) override;
    // Refuses at once what cannot be opened; the rest opens when its turn comes, the files of
    // openings in a row together, with one load.
    [[nodiscard]] QString OpenUri(const QString& uri) override;
    void Raise() override;
    void Quit() override;

private:
    PlayerMprisControl& m_control;
    CommandQueue& m_queue;
    // The files of each opening command still waiting, in the queue's order.
    std::deque<QStringList> m_openings;
};
