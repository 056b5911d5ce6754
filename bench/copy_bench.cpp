// Copying the installation medium with CopyFolder, side by side with cp -r of
// the same tree to the same disk. Also a larger made-up tree, where the cost
// of starting cp matters less, and the installer's whole copy step (the
// check of the target, then the copy).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/files/copy_folder.h"
#include "platform/files/directory.h"
#include "platform/files/tests/temp_folder.h"

extern char** environ;

namespace {

using platform::testing::RemoveTree;
using platform::testing::TempFolder;

TempFolder* g_temp = nullptr;

bool RunCp(const std::string& source, const std::string& destination) {
  std::vector<char*> argv{const_cast<char*>("cp"), const_cast<char*>("-r"), const_cast<char*>(source.c_str()),
                          const_cast<char*>(destination.c_str()), nullptr};
  pid_t pid = 0;
  if (::posix_spawnp(&pid, "cp", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

enum class Way { CopyFolder, CheckThenCopy, CpR };

void Copy(benchmark::State& state, const std::string& source, Way way) {
  const std::string destination = *g_temp / "copy";
  std::uint64_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RemoveTree(destination);
    ::sync();
    state.ResumeTiming();
    switch (way) {
      case Way::CopyFolder:
      case Way::CheckThenCopy: {
        if (way == Way::CheckThenCopy && !platform::CheckCopyTarget(source, destination).ok()) {
          state.SkipWithError("target check failed");
          return;
        }
        const platform::CopyResult result = platform::CopyFolder(source, destination);
        if (!result.ok()) {
          state.SkipWithError("copy failed");
          return;
        }
        bytes = result.bytesCopied;
        break;
      }
      case Way::CpR:
        if (!RunCp(source, destination)) {
          state.SkipWithError("cp failed");
          return;
        }
        break;
    }
  }
  if (bytes == 0) bytes = platform::CheckCopyTarget(source, destination + "-measure").sourceBytes;
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  RemoveTree(destination);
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
    for (int i = 0; i < 25; ++i) platform::testing::WriteFile(folder + "/file" + std::to_string(i), big);
  }
  ::mkdir((root + "/small").c_str(), 0755);
  for (int i = 0; i < 1000; ++i) platform::testing::WriteFile(root + "/small/" + std::to_string(i), small);
  return root;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TempFolder temp;
  g_temp = &temp;
  const std::string medium = BRINDLE_DATA_DIR;
  if (platform::ListDirectory(medium).entries.empty()) {
    std::fprintf(stderr, "The medium %s is empty: build the default target first.\n", medium.c_str());
    return 1;
  }
  const std::string madeUp = MadeUpTree();
  for (const auto& [name, source] : {std::pair<std::string, std::string>{"medium", medium}, {"made-up", madeUp}}) {
    benchmark::RegisterBenchmark(("CopyFolder/" + name).c_str(), Copy, source, Way::CopyFolder)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("CheckThenCopy/" + name).c_str(), Copy, source, Way::CheckThenCopy)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("cp -r/" + name).c_str(), Copy, source, Way::CpR)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
