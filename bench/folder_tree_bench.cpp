// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Expanding, then collapsing, a folder with many subfolders: the folder tree's
// own work over a window-less tree control, and the whole path through the
// installer's window, the view's layout and painting included (offscreen, or
// the display of QT_QPA_PLATFORM when it names one). For the window, the
// resident memory the open folder holds and what stays after it closes; and a
// walk down a tree twenty folders deep, each step timed.

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <QApplication>

#include "installer/folder_tree.h"
#include "installer/installer_dialog.h"
#include "installer/tests/fake_tree_control.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/files/file_services.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_browser.h"

namespace {

using platform::kNoItem;
using platform::TreeControl;
using platform::TreeItem;

testsupport::TempFolder* g_temp = nullptr;
installer::InstallerDialog* g_dialog = nullptr;

// One drive holding a folder "<count>" with that many empty subfolders, made once.
std::string Drive(int count) {
  static std::map<int, std::string> made;
  if (auto it = made.find(count); it != made.end()) return it->second;
  const std::string drive = *g_temp / ("drive" + std::to_string(count)) + "/";
  ::mkdir(drive.c_str(), 0755);
  const std::string big = drive + std::to_string(count);
  ::mkdir(big.c_str(), 0755);
  for (int i = 0; i < count; ++i) ::mkdir((big + "/folder " + std::to_string(i)).c_str(), 0755);
  made[count] = drive;
  return drive;
}

TreeItem FirstChild(TreeControl& tree, TreeItem item) { return tree.GetChildItem(item); }

// A drive holding a chain of `depth` folders, each beside `siblings` - 1 others.
std::string DeepDrive(int depth, int siblings) {
  static std::string made;
  if (!made.empty()) return made;
  made = *g_temp / "deep" + "/";
  ::mkdir(made.c_str(), 0755);
  std::string level = made;
  for (int d = 0; d < depth; ++d) {
    for (int i = 0; i < siblings; ++i) ::mkdir((level + "folder " + std::to_string(i)).c_str(), 0755);
    level += "folder 0/";
  }
  return made;
}

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Root and drive expanded; returns the folder with `count` subfolders, collapsed.
TreeItem Prepare(TreeControl& tree, installer::FolderTree& folders) {
  folders.InitTree(true);
  tree.Expand(folders.rootItem, true);
  const TreeItem drive = FirstChild(tree, folders.rootItem);
  tree.Expand(drive, true);
  return FirstChild(tree, drive);
}

void ExpandCollapse(benchmark::State& state, TreeControl& tree, installer::FolderTree& folders, bool measureExpand,
                    void (*settle)()) {
  const TreeItem big = Prepare(tree, folders);
  settle();
  const int images = folders.imageList.GetImageCount();
  const double before = ResidentMiB();
  double open = 0;
  for (auto _ : state) {
    if (!measureExpand) state.PauseTiming();
    tree.Expand(big, true);
    settle();
    if (measureExpand) {
      state.PauseTiming();
    } else {
      state.ResumeTiming();
    }
    open = std::max(open, ResidentMiB() - before);
    tree.Expand(big, false);
    settle();
    if (measureExpand) state.ResumeTiming();
  }
  if (folders.imageList.GetImageCount() != images) state.SkipWithError("images leaked");
  state.counters["subfolders"] = static_cast<double>(state.range(0));
  state.counters["MiB_open"] = open;
  state.counters["MiB_after_close"] = ResidentMiB() - before;
}

void NoSettle() {}
void ProcessEvents() { QApplication::processEvents(); }

void Fake(benchmark::State& state, bool measureExpand) {
  testsupport::TestBrowser browser;
  browser.drives = {{Drive(static_cast<int>(state.range(0))), "Bench"}};
  installer::testing::FakeTreeControl tree;
  const platform::ScopedFolderBrowser browserInPlace(browser);
  installer::FolderTree folders;
  tree.expandedChanged = [&folders](TreeItem item, bool expanded) { folders.OnItemExpanded(item, expanded); };
  folders.Attach(&tree);
  ExpandCollapse(state, tree, folders, measureExpand, NoSettle);
}

void BM_FolderTreeExpand(benchmark::State& state) { Fake(state, true); }
void BM_FolderTreeCollapse(benchmark::State& state) { Fake(state, false); }

testsupport::TestBrowser g_windowBrowser;

void Window(benchmark::State& state, bool measureExpand) {
  g_windowBrowser.drives = {{Drive(static_cast<int>(state.range(0))), "Bench"}};
  ExpandCollapse(state, *g_dialog->tree.Control(), g_dialog->tree, measureExpand, ProcessEvents);
}

void BM_InstallerWindowExpand(benchmark::State& state) { Window(state, true); }
void BM_InstallerWindowCollapse(benchmark::State& state) { Window(state, false); }

// Down a tree twenty folders deep with 500 folders at each level, one
// expansion at a time, then closed from the top: the slowest step counts.
void BM_InstallerWindowDeepTree(benchmark::State& state) {
  constexpr int kDepth = 20;
  g_windowBrowser.drives = {{DeepDrive(kDepth, 500), "Deep"}};
  TreeControl& tree = *g_dialog->tree.Control();
  installer::FolderTree& folders = g_dialog->tree;
  double slowest = 0;
  int levels = 0;
  const auto step = [&](TreeItem item, bool expand) {
    const auto started = std::chrono::steady_clock::now();
    tree.Expand(item, expand);
    QApplication::processEvents();
    slowest = std::max(slowest,
                       std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
  };
  for (auto _ : state) {
    folders.InitTree(true);
    tree.Expand(folders.rootItem, true);
    QApplication::processEvents();
    const TreeItem drive = FirstChild(tree, folders.rootItem);
    TreeItem item = drive;
    levels = 0;
    for (int d = 0; d <= kDepth && item != kNoItem; ++d) {
      step(item, true);
      tree.SelectItem(item);
      if (tree.GetChildCount(item) >= 500) ++levels;
      TreeItem next = FirstChild(tree, item);
      while (next != kNoItem && tree.GetItemText(next) != "folder 0") next = tree.GetNextSiblingItem(next);
      item = next;
    }
    if (tree.GetChildCount(drive) != 500) state.SkipWithError("the drive was not read");
    step(drive, false);
  }
  state.counters["slowest_step_ms"] = slowest;
  state.counters["levels_of_500"] = levels;
}

#define SIZES ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_FolderTreeExpand) SIZES;
BENCHMARK(BM_FolderTreeCollapse) SIZES;
BENCHMARK(BM_InstallerWindowExpand) SIZES;
BENCHMARK(BM_InstallerWindowCollapse) SIZES;
BENCHMARK(BM_InstallerWindowDeepTree)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  const testsupport::ScopedEnv display("QT_QPA_PLATFORM");  // put back at the end
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::ApplyStandardLook();
  benchmark::Initialize(&argc, argv);
  testsupport::TempFolder temp;
  g_temp = &temp;
  const platform::ScopedFolderBrowser browserInPlace(g_windowBrowser);
  installer::InstallerDialog dialog;
  g_dialog = &dialog;
  platform::RunAfter(1, [&dialog] {
    benchmark::RunSpecifiedBenchmarks();
    dialog.EndDialog(platform::IDCANCEL);
  });
  dialog.DoModal();
  benchmark::Shutdown();
  return 0;
}
