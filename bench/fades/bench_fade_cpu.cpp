// Runs one real 8-second fade-out under the player's event-loop waiter and reports the
// processor time it took and how late its steps came. The budget is 5 % of one core.
//   build/release/bench/fades/bench_fade_cpu [fade milliseconds]
#include "common/desktop/EventLoopWaiter.h"
#include "common/desktop/SteadyClock.h"
#include "common/services/MessageBoxes.h"
#include "common/services/SettingsStore.h"
#include "player/core/FadeSteps.h"
#include "player/core/Fades.h"
#include "player/core/Main_Module.h"
#include "player/core/Navigator.h"
#include "player/core/PlaybackLevels.h"
#include "player/core/PlaylistCommands.h"
#include "player/core/media/MediaPlayer.h"
#include "player/core/playlist/PlaylistModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

// A component that has a file loaded and plays nothing.
class SilentPlayer final : public MediaPlayer {
public:
    void SetMediaPath(const QString& path) override { m_path = path; }
    [[nodiscard]] QString MediaPath() const override { return m_path; }
    // Reports Running whatever Start and Stop were asked to do, so the fade code sees a playing
    // component throughout.
    [[nodiscard]] int PlayState() const override { return Running; }
    [[nodiscard]] double Position() const override { return 0; }
    [[nodiscard]] double Length() const override { return 600; }
    void SetPlaybackRate(double) override {}
    void SetVolumeLevel(int) override {}
    void SetWaveOutVolume(quint16, quint16) override {}
    void SetDisplayForeColor(quint32) override {}
    void SetDisplayBackColor(quint32) override {}
    [[nodiscard]] quint32 DisplayForeColor() const override { return 0; }
    [[nodiscard]] quint32 DisplayBackColor() const override { return 0; }
    [[nodiscard]] QString DisplayText() const override { return {}; }
    void SetVideoWindow(quintptr) override {}
    void Start() override {}
    void Stop() override {}

private:
    QString m_path;
};

// Answers every lookup with a null string and drops every write, so no stored setting can change
// the measurement.
class NoSettings final : public SettingsStore {
public:
    [[nodiscard]] QString Value(const QString&, const QString&) override { return {}; }
    void SetValue(const QString&, const QString&, const QString&) override {}
};

// Returns at once and answers every question with no, so no dialog can hold up the timed run.
class NoMessages final : public MessageBoxes {
public:
    void Show(Icon, const QString&, const QString&) override {}
    [[nodiscard]] bool AskYesNo(Icon, const QString&, const QString&) override { return false; }
};

// Processor time used so far by all threads of the process. Time spent sleeping in the event loop
// does not count, which is what separates this figure from the wall time. Only the difference of
// two readings is used.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int fadeMs = argc > 1 ? std::atoi(argv[1]) : 8000;

    SilentPlayer media;
    media.SetMediaPath(QStringLiteral("/music/bench.mp3"));
    NoSettings settings;
    SteadyClock clock;
    EventLoopWaiter waiter(clock);
    PlaylistModel playlist;
    NoMessages messages;
    // Navigator and Fades share this one object, and the handler below listens to it to see each
    // step of the fade.
    PlaybackLevels levels;
    Navigator navigator(media, playlist, waiter, levels);
    PlaylistCommands commands(playlist, navigator, messages);
    Main_Module module(media, navigator, commands, settings);
    // Must be the same duration that the handler passes to DueMs; otherwise the lateness would be
    // measured against another schedule.
    module.SetFadeOutTime(fadeMs);
    module.SetPlayNextWhenFadeOut(false);
    Fades fades(module, media, levels, waiter);

    // One entry for each VolumeChanged signal, so its size is also the number of steps reported at
    // the end.
    std::vector<qint32> lateness;
    quint32 start = 0;
    // Connected before the fade starts so that the first step is counted. The handler captures
    // start by reference and therefore sees the value assigned just before FadeOut, not the 0 it
    // has here.
    QObject::connect(&levels, &PlaybackLevels::VolumeChanged, [&] {
        // Signals are matched to steps by counting: the first is step 1, the second step 2. A step
        // due at 200 ms that arrives 203 ms after the start is recorded as 3, and an early one
        // would be negative.
        const int step = static_cast<int>(lateness.size()) + 1;
        lateness.push_back(Clock::Between(start, clock.NowMs()) -
                           static_cast<qint32>(FadeSteps::DueMs(step, fadeMs)));
    });

    // The processor clock is read before the wall clock here and after it below, so the processor
    // reading encloses the whole wall interval.
    const double cpuBefore = CpuSeconds();
    start = clock.NowMs();
    fades.FadeOut();
    const qint32 wallMs = Clock::Between(start, clock.NowMs());
    const double cpuMs = (CpuSeconds() - cpuBefore) * 1000;

    // The lower bound of 1 ms avoids a division by zero when the fade returns at once. With 80 ms
    // of processor time in 8,000 ms the share is 1 %.
    const double share = 100.0 * cpuMs / std::max(wallMs, 1);
    // max_element returns end() for an empty range, which must not be dereferenced, so a fade
    // without steps reports 0.
    const qint32 worst = lateness.empty() ? 0 : *std::max_element(lateness.begin(), lateness.end());
    std::printf("fade-out of %d ms: %zu steps in %d ms, %.1f ms of processor time = %.2f %% of "
                "one core; latest step %d ms after its due time\n",
                fadeMs, lateness.size(), wallMs, cpuMs, share, worst);
    // The exit status depends on the processor share alone: exactly 5 % already fails, while late
    // steps are printed but do not.
    return share < 5.0 ? 0 : 1;
}
