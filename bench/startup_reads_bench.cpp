// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "common/registry_settings.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr const char* kKey = "Software\\Brindle2";
constexpr const char* kNames[] = {"Highscore1", "Highscore2", "Highscore3", "Highscore4", "Highscore5", "Name1",
                                  "Name2",      "Name3",      "Name4",      "Name5",      "Difficulty"};

// A populated store in a temporary folder, named by BRINDLE_REGISTRY while it
// lives; the variable is put back, and the folder removed, when it goes.
class PopulatedStore {
 public:
  PopulatedStore() : m_path(m_folder / "registry.db"), m_store("BRINDLE_REGISTRY", m_path) {
    common::RegistrySettings settings;
    int written = 0;
    for (int place = 1; place <= 5; ++place) {
      const std::string number = std::to_string(place);
      written += settings.Write(kKey, "Highscore" + number, std::to_string(1000 - place * 100)) ? 1 : 0;
      written += settings.Write(kKey, "Name" + number, "Player " + number) ? 1 : 0;
    }
    written += settings.Write(kKey, "Difficulty", "3") ? 1 : 0;
    m_ready = written == 11;
  }

  bool ready() const { return m_ready; }
  const std::string& path() const { return m_path; }

 private:
  testsupport::TempFolder m_folder;
  std::string m_path;
  testsupport::ScopedEnv m_store;
  bool m_ready = false;
};

int ReadStartupValues() {
  common::RegistrySettings settings;
  int found = 0;
  for (const char* name : kNames) {
    std::string text;
    found += settings.Read(kKey, name, text) ? 1 : 0;
    benchmark::DoNotOptimize(text);
  }
  return found;
}

// The main window's start-up: the leader board and the difficulty, from a store
// that the process has already opened once.
void BM_StartupReads(benchmark::State& state) {
  const PopulatedStore store;
  if (!store.ready()) state.SkipWithError("store not writable");
  for (auto _ : state) {
    if (ReadStartupValues() != 11) state.SkipWithError("a start-up value was missing");
  }
}
BENCHMARK(BM_StartupReads)->Unit(benchmark::kMicrosecond);

// The same with the store opened and checked by the first of the reads, as in a
// process that touches the store for the first time.
void BM_StartupReadsFirstOpen(benchmark::State& state) {
  const PopulatedStore store;
  if (!store.ready()) state.SkipWithError("store not writable");
  for (auto _ : state) {
    state.PauseTiming();
    // Pointing the shared store elsewhere and back drops its connection.
    setenv("BRINDLE_REGISTRY", (store.path() + ".elsewhere").c_str(), 1);
    platform::RegistryStore::Shared();
    setenv("BRINDLE_REGISTRY", store.path().c_str(), 1);
    state.ResumeTiming();
    if (ReadStartupValues() != 11) state.SkipWithError("a start-up value was missing");
  }
}
BENCHMARK(BM_StartupReadsFirstOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
