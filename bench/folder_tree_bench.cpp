// Expanding, then collapsing, a folder with many subfolders: the folder tree's
// own work over a window-less tree control, and the whole path through the
// installer's window (offscreen platform, the view's layout included).

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include <QApplication>

#include "installer/folder_tree.h"
#include "installer/installer_dialog.h"
#include "installer/tests/fake_tree_control.h"
#include "installer/tests/test_browser.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/files/tests/temp_folder.h"

namespace {

using platform::kNoItem;
using platform::TreeControl;
using platform::TreeItem;

platform::testing::TempFolder* g_temp = nullptr;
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
  const int images = folders.imageList.GetImageCount();
  for (auto _ : state) {
    if (!measureExpand) state.PauseTiming();
    tree.Expand(big, true);
    settle();
    if (measureExpand) {
      state.PauseTiming();
    } else {
      state.ResumeTiming();
    }
    tree.Expand(big, false);
    settle();
    if (measureExpand) state.ResumeTiming();
  }
  if (folders.imageList.GetImageCount() != images) state.SkipWithError("images leaked");
  state.counters["subfolders"] = static_cast<double>(state.range(0));
}

void NoSettle() {}
void ProcessEvents() { QApplication::processEvents(); }

void Fake(benchmark::State& state, bool measureExpand) {
  installer::testing::TestBrowser browser;
  browser.drives = {{Drive(static_cast<int>(state.range(0))), "Bench"}};
  installer::testing::FakeTreeControl tree;
  installer::FolderTree folders(browser);
  tree.expandedChanged = [&folders](TreeItem item, bool expanded) { folders.OnItemExpanded(item, expanded); };
  folders.Attach(&tree);
  ExpandCollapse(state, tree, folders, measureExpand, NoSettle);
}

void BM_FolderTreeExpand(benchmark::State& state) { Fake(state, true); }
void BM_FolderTreeCollapse(benchmark::State& state) { Fake(state, false); }

installer::testing::TestBrowser g_windowBrowser;

void Window(benchmark::State& state, bool measureExpand) {
  g_windowBrowser.drives = {{Drive(static_cast<int>(state.range(0))), "Bench"}};
  ExpandCollapse(state, *g_dialog->tree.Control(), g_dialog->tree, measureExpand, ProcessEvents);
}

void BM_InstallerWindowExpand(benchmark::State& state) { Window(state, true); }
void BM_InstallerWindowCollapse(benchmark::State& state) { Window(state, false); }

#define SIZES ->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_FolderTreeExpand) SIZES;
BENCHMARK(BM_FolderTreeCollapse) SIZES;
BENCHMARK(BM_InstallerWindowExpand) SIZES;
BENCHMARK(BM_InstallerWindowCollapse) SIZES;

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::ApplyStandardLook();
  benchmark::Initialize(&argc, argv);
  platform::testing::TempFolder temp;
  g_temp = &temp;
  installer::InstallerServices services;
  services.browser = &g_windowBrowser;
  installer::InstallerDialog dialog(services);
  g_dialog = &dialog;
  platform::RunAfter(1, [&dialog] {
    benchmark::RunSpecifiedBenchmarks();
    dialog.EndDialog(platform::IDCANCEL);
  });
  dialog.DoModal();
  benchmark::Shutdown();
  return 0;
}
