// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Copying with CopyFolder, side by side with cp -r of the same tree to the
// same disk: the installation medium, 2,000 files of 1 KiB in 20 folders,
// 2,000 files of 100 bytes in one folder, and a larger made-up tree where the
// cost of starting cp matters less. Also the installer's whole copy step (the
// check of the target, then the copy).
//
// Pair/<tree> runs the two copies one after the other, taking turns at going
// first, each into a fresh folder with the disk's earlier writes flushed
// before it. Its time is CopyFolder's; its counters are medians over the
// pairs: ours_ms, cp_ms, and cp/ours, cp's time over ours pair by pair (above
// 1: CopyFolder is the faster).
//
//   copy_bench [--pairs=N] [--medium=FOLDER] [benchmark flags]
// --pairs: pairs per tree (default 15); --medium: another medium's Data folder.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files/copy_folder.h"
#include "platform/files/directory.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

using testsupport::RemoveTree;
using testsupport::TempFolder;

TempFolder* g_temp = nullptr;

bool RunCp(const std::string& source, const std::string& destination) {
  std::vector<char*> argv{const_cast<char*>("cp"), const_cast<char*>("-r"), const_cast<char*>(source.c_str()),
                          const_cast<char*>(destination.c_str()), nullptr};
  pid_t pid = 0;
  if (::posix_spawnp(&pid, "cp", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RunCopyFolder(const std::string& source, const std::string& destination) {
  return platform::CopyFolder(source, destination).ok();
}

// Seconds one copy takes into a fresh folder, the disk's earlier writes flushed first; negative when it failed.
double TimeCopy(bool (*copy)(const std::string&, const std::string&), const std::string& source,
                const std::string& destination) {
  RemoveTree(destination);
  ::sync();
  const auto start = std::chrono::steady_clock::now();
  const bool ok = copy(source, destination);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return ok ? took.count() : -1;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Pair(benchmark::State& state, const std::string& source) {
  const std::string ours = *g_temp / "ours";
  const std::string theirs = *g_temp / "cp";
  std::vector<double> oursTimes, cpTimes, ratios;
  bool cpFirst = false;
  for (auto _ : state) {
    double a = 0, b = 0;
    if (cpFirst) {
      b = TimeCopy(RunCp, source, theirs);
      a = TimeCopy(RunCopyFolder, source, ours);
    } else {
      a = TimeCopy(RunCopyFolder, source, ours);
      b = TimeCopy(RunCp, source, theirs);
    }
    cpFirst = !cpFirst;
    if (a < 0 || b < 0) {
      state.SkipWithError(a < 0 ? "copy failed" : "cp failed");
      break;
    }
    state.SetIterationTime(a);
    oursTimes.push_back(a);
    cpTimes.push_back(b);
    ratios.push_back(b / a);
  }
  state.counters["ours_ms"] = Median(oursTimes) * 1e3;
  state.counters["cp_ms"] = Median(cpTimes) * 1e3;
  state.counters["cp/ours"] = Median(ratios);
  RemoveTree(ours);
  RemoveTree(theirs);
}

void CheckThenCopy(benchmark::State& state, const std::string& source) {
  const std::string destination = *g_temp / "copy";
  std::uint64_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RemoveTree(destination);
    ::sync();
    state.ResumeTiming();
    if (!platform::CheckCopyTarget(source, destination).ok()) {
      state.SkipWithError("target check failed");
      return;
    }
    const platform::CopyResult result = platform::CopyFolder(source, destination);
    if (!result.ok()) {
      state.SkipWithError("copy failed");
      return;
    }
    bytes = result.bytesCopied;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  RemoveTree(destination);
}

// `folders` folders of `perFolder` files of `size` bytes each.
std::string SmallFiles(const std::string& name, int folders, int perFolder, std::size_t size) {
  const std::string root = *g_temp / name;
  ::mkdir(root.c_str(), 0755);
  const std::string bytes(size, 's');
  for (int f = 0; f < folders; ++f) {
    const std::string folder = folders == 1 ? root : root + "/folder" + std::to_string(f);
    ::mkdir(folder.c_str(), 0755);
    for (int i = 0; i < perFolder; ++i) testsupport::WriteFile(folder + "/file" + std::to_string(i), bytes);
  }
  return root;
}

// 40 folders of 25 files of 48 KiB, and 1,000 files of 1 KiB: about 48 MiB.
std::string MadeUpTree() {
  const std::string root = *g_temp / "made-up";
  ::mkdir(root.c_str(), 0755);
  const std::string big(48 * 1024, 'b');
  const std::string small(1024, 's');
  for (int f = 0; f < 40; ++f) {
    const std::string folder = root + "/folder" + std::to_string(f);
    ::mkdir(folder.c_str(), 0755);
    for (int i = 0; i < 25; ++i) testsupport::WriteFile(folder + "/file" + std::to_string(i), big);
  }
  ::mkdir((root + "/small").c_str(), 0755);
  for (int i = 0; i < 1000; ++i) testsupport::WriteFile(root + "/small/" + std::to_string(i), small);
  return root;
}

// Takes this program's own flags out of argv.
std::string TakeFlag(int& argc, char** argv, const std::string& flag, const std::string& fallback) {
  std::string value = fallback;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind(flag + "=", 0) == 0) {
      value = arg.substr(flag.size() + 1);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  const int pairs = std::max(1, std::atoi(TakeFlag(argc, argv, "--pairs", "15").c_str()));
  const std::string medium = TakeFlag(argc, argv, "--medium", BRINDLE_DATA_DIR);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TempFolder temp;
  g_temp = &temp;
  if (platform::ListDirectory(medium).entries.empty()) {
    std::fprintf(stderr, "The medium %s is empty: build the default target first.\n", medium.c_str());
    return 1;
  }
  const std::vector<std::pair<std::string, std::string>> trees = {
      {"medium", medium},
      {"2000x1KiB", SmallFiles("small-1k", 20, 100, 1024)},
      {"2000x100B-one-folder", SmallFiles("small-100", 1, 2000, 100)},
      {"made-up", MadeUpTree()},
  };
  ::sync();
  for (const auto& [name, source] : trees) {
    benchmark::RegisterBenchmark(("Pair/" + name).c_str(), Pair, source)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(pairs);
  }
  for (const auto& [name, source] : {trees.front(), trees.back()}) {
    benchmark::RegisterBenchmark(("CheckThenCopy/" + name).c_str(), CheckThenCopy, source)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
