// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A click on a card until its face is painted, and a clock tick with its
// repaint, measured inside a running board window (offscreen platform, clock
// sped up so the preview and pauses cost nothing). The board reads its
// pictures and sounds from the medium's Data folder, as the game started
// there does; the settings store is a temporary one of the bench's own.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include "game/board/board_dialog.h"
#include "game/data/data_folder.h"
#include "game/resources/resource_ids.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/dialog_window.h"
#include "platform/services.h"
#include "tests/support/temp_folder.h"

namespace {

class BenchBoard final : public game::board::BoardDialog {
 public:
  void Tick() { OnTimer(1); }
};

BenchBoard* g_board = nullptr;

// A time factor large enough that the clicks are measured long before any time-out.
constexpr int kTimeFactor = 1000;
// The ticks from just past the warning to the time-out: the tick measurement stays within them.
constexpr int kTicksPastWarning = (game::board::kTicksAllowed - game::board::kWarningTicks) * kTimeFactor - 1;

// How often the bench looks, in clock time, for the board to reach the state it waits for, and when it gives up.
constexpr int kLookEveryMs = 10;
constexpr int kGiveUpAfterMs = 60000;

QWidget* Control(int id) { return platform::WindowOf(*g_board)->Control(id); }

void RepaintNow() { platform::WindowOf(*g_board)->repaint(); }

// A wrong pair each round: the first click shows a face, the second shows
// one and turns both back, so the board never clears.
void BM_CardClickToFacePainted(benchmark::State& state) {
  for (auto _ : state) {
    QTest::mouseClick(Control(game::IDC_CARD_BACK0 + 0), Qt::LeftButton);
    RepaintNow();
    state.PauseTiming();
    QTest::mouseClick(Control(game::IDC_CARD_BACK0 + 1), Qt::LeftButton);
    // What the clicks posted is handled between rounds, as the event loop does between clicks.
    QCoreApplication::sendPostedEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CardClickToFacePainted)->Unit(benchmark::kMicrosecond);

// Past the warning every tick redraws the warning face: the clock is run on to it first.
void BM_ClockTickWithRepaint(benchmark::State& state) {
  while (g_board->rules().ticks() <= game::board::kWarningTicks * kTimeFactor) g_board->Tick();
  for (auto _ : state) {
    g_board->Tick();
    g_board->UpdateWindow();
    RepaintNow();
  }
}
BENCHMARK(BM_ClockTickWithRepaint)->Unit(benchmark::kMicrosecond)->Iterations(kTicksPastWarning);

// Every box is answered at once, so that none holds up the board; the set-up
// is faulty when the board had anything to say.
class AnsweredBoxes final : public platform::MessageBoxes {
 public:
  int Show(const platform::MessageBoxRequest& request) override {
    told.push_back(request.text);
    return platform::IDOK;
  }

  std::vector<std::string> told;
};

// Runs `then` once `ready` holds, looking again every kLookEveryMs; past
// kGiveUpAfterMs it runs `giveUp` instead.
void WhenReady(std::function<bool()> ready, std::function<void()> then, std::function<void()> giveUp,
               int waitedMs = 0) {
  if (ready()) {
    then();
  } else if (waitedMs >= kGiveUpAfterMs) {
    giveUp();
  } else {
    platform::RunAfter(kLookEveryMs, [ready = std::move(ready), then = std::move(then), giveUp = std::move(giveUp),
                                      waitedMs]() mutable {
      WhenReady(std::move(ready), std::move(then), std::move(giveUp), waitedMs + kLookEveryMs);
    });
  }
}

}  // namespace

int main(int argc, char** argv) {
  const testsupport::ScopedEnv offscreen("QT_QPA_PLATFORM", "offscreen");
  const testsupport::TempFolder temp;
  const testsupport::ScopedEnv store("BRINDLE_REGISTRY", temp / "registry.db");
  QApplication application(argc, argv);
  platform::ApplyStandardLook();
  benchmark::Initialize(&argc, argv);
  platform::VirtualClock clock;
  platform::ScopedClock scopedClock(clock);
  AnsweredBoxes boxes;
  platform::ScopedMessageBoxes scopedBoxes(boxes);

  // Started in the medium's Data folder, as the menu shortcut starts the game in its installation.
  game::LocateGameData(BRINDLE_DATA_DIR, platform::ProgramFolder());
  if (game::DataFolder().empty()) {
    std::fprintf(stderr, "board_bench: no game data in %s or beside the bench: build the medium first\n",
                 BRINDLE_DATA_DIR);
    return 1;
  }
  BenchBoard board;
  g_board = &board;
  game::board::LevelStartDialog& banner = board.levelStartDialog();
  std::string fault;
  const auto giveUp = [&](const std::string& waitedFor) {
    return [&, waitedFor] {
      fault = "gave up waiting for " + waitedFor;
      if (banner.IsOpen()) banner.EndDialog(platform::IDCANCEL);
      board.EndDialog(platform::IDCANCEL);
    };
  };
  WhenReady([&] { return banner.IsOpen() && platform::WindowOf(banner)->isVisible(); },
            [&] {
              QTest::mouseClick(platform::WindowOf(banner)->Control(game::IDC_LEVEL_START), Qt::LeftButton);
              // Clicks count once the preview is over and the clock has ticked.
              WhenReady([&] { return board.rules().ticks() > 0; },
                        [&] {
                          if (boxes.told.empty()) benchmark::RunSpecifiedBenchmarks();
                          board.EndDialog(platform::IDCANCEL);
                        },
                        giveUp("the board's clock to start"));
            },
            giveUp("the level banner"));
  board.Run({.level = 1, .stage = 1, .previewMs = 4000, .timeFactor = kTimeFactor, .lives = 3});
  benchmark::Shutdown();
  for (const std::string& text : boxes.told) std::fprintf(stderr, "board_bench: the game said: %s\n", text.c_str());
  if (!fault.empty()) std::fprintf(stderr, "board_bench: %s\n", fault.c_str());
  return boxes.told.empty() && fault.empty() ? 0 : 1;
}
