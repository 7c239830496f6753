// The playlist window's whole-list commands on lists of 1,000, 32,767 and 200,000 entries with
// every other entry selected: the model's pass alone, and the pass with the list's repaint.
#include "player/core/playlist/PlaylistModel.h"
#include "player/playlist/window/PlaylistView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Replaces the model's texts and then selects the even indexes, so 1,000 entries give 500 selected
// and 32,767 give 16,384. The texts go in first because the indexes refer to the new list.
void Fill(PlaylistModel& model, int count) {
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i) {
        texts << QStringLiteral("/home/user/Music/Some Artist/Some Album/%1 - A Title.mp3").arg(i);
    }
    model.SetTexts(texts);
    for (int i = 0; i < count; i += 2) {
        model.SetSelected(i, true);
    }
}

using Command = std::function<void(PlaylistModel&)>;

// Commands that leave the list as long as it was run again and again on one list; removals get
// a fresh list before each run, outside the timing.
void Run(benchmark::State& state, const Command& command, bool refill, bool repaint) {
    const auto count = static_cast<int>(state.range(0));
    PlaylistModel model;
    Fill(model, count);
    std::unique_ptr<PlaylistView> view;
    if (repaint) {
        view = std::make_unique<PlaylistView>(model, nullptr);
        view->resize(352, 400);
        view->show();
        // Lets the window handle its show and first paint events here, before the timed loop
        // begins.
        QApplication::processEvents();
    }
    for (auto _ : state) {
        // Without a refill, each iteration starts from the list as the previous one left it,
        // including its order and selection.
        if (refill) {
            state.PauseTiming();
            Fill(model, count);
            // Handles the events that the refill queued for the view while the clock is stopped;
            // otherwise they could be charged to the command.
            QApplication::processEvents();
            state.ResumeTiming();
        }
        command(model);
        if (view) {
            // repaint() paints before it returns. update() would only queue a paint event, and the
            // timed part runs no event loop to deliver it.
            view->viewport()->repaint();
        }
    }
    state.counters["entries"] = count;
}

// Turns one command into six benchmarks, two modes at three sizes, with names such as
// "Reverse/model/1000".
void Register(const char* name, Command command, bool refill) {
    for (const bool repaint : {false, true}) {
        const std::string full = std::string(name) + (repaint ? "/repainted" : "/model");
        benchmark::RegisterBenchmark(full.c_str(),
                                     [command, refill, repaint](benchmark::State& state) {
                                         Run(state, command, refill, repaint);
                                     })
            ->Arg(1000)
            ->Arg(32767)
            ->Arg(200000)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    // QApplication picks its platform plugin on construction, so the variable has to be set before
    // that. A value already in the environment wins, which allows a run on a real display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    Register(
        "MoveSelectedUp", [](PlaylistModel& m) { m.MoveSelectedUp(); }, false);
    Register(
        "MoveSelectedDown", [](PlaylistModel& m) { m.MoveSelectedDown(); }, false);
    Register(
        "Reverse", [](PlaylistModel& m) { m.Reverse(); }, false);
    Register(
        "SelectAll", [](PlaylistModel& m) { m.SelectAll(); }, false);
    Register(
        "InvertSelection", [](PlaylistModel& m) { m.InvertSelection(); }, false);
    Register(
        "UnselectAll", [](PlaylistModel& m) { m.UnselectAll(); }, false);
    // The two removals pass true: they shorten the list, so a second run without a refill would
    // measure a different, smaller job.
    Register(
        "RemoveSelected", [](PlaylistModel& m) { (void)m.RemoveSelected(); }, true);
    Register(
        "RemoveAllButSelected", [](PlaylistModel& m) { (void)m.RemoveUnselected(); }, true);
    // All Register calls come before this, since RunSpecifiedBenchmarks runs only what is
    // registered by then.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
