// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A click on a card until its face is painted, and a clock tick with its
// repaint, measured inside a running board window (offscreen platform, clock
// sped up so the preview and pauses cost nothing).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include "game/board/board_dialog.h"
#include "game/resources/resource_ids.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/dialog_window.h"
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

}  // namespace

int main(int argc, char** argv) {
  const testsupport::ScopedEnv offscreen("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::ApplyStandardLook();
  benchmark::Initialize(&argc, argv);
  platform::VirtualClock clock;
  platform::ScopedClock scopedClock(clock);

  BenchBoard board;
  g_board = &board;
  platform::RunAfter(1, [&] {
    QTest::mouseClick(platform::WindowOf(board.levelStartDialog())->Control(game::IDC_LEVEL_START), Qt::LeftButton);
  });
  platform::RunAfter(5000, [&] {
    benchmark::RunSpecifiedBenchmarks();
    board.EndDialog(platform::IDCANCEL);
  });
  board.Run({.level = 1, .stage = 1, .previewMs = 4000, .timeFactor = kTimeFactor, .lives = 3});
  benchmark::Shutdown();
  return 0;
}
