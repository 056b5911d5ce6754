// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/registry/registry_store.h"

#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/private_world.h"

// Four processes hammer one store with leader-board values while the parent
// kills them at random points. Every write a child saw succeed must survive,
// and no read, during the run or after it, may see a value only half written.

namespace {

using platform::HKEY_LOCAL_MACHINE;
using platform::ReadResult;
using platform::RegistryStore;
using platform::StoredValue;

constexpr int kProcesses = 4;
constexpr int kWritesPerRound = 300;
constexpr int kKillRounds = 6;
constexpr unsigned kSeed = 20240917;
constexpr const char* kSharedKey = "Software\\Brindle2";

std::string OwnKey(int process) { return "Software\\Brindle2\\Load" + std::to_string(process); }

// The ten leader-board names.
std::string NameOfSlot(int slot) {
  return slot < 5 ? "Highscore" + std::to_string(slot + 1) : "Name" + std::to_string(slot - 4);
}

// A writer alternates between its own key (even sequence numbers) and the
// shared one (odd), and goes through the ten names in each.
std::string ValueNameOf(int seq) { return NameOfSlot(seq / 2 % 10); }
bool GoesToOwnKey(int seq) { return seq % 2 == 0; }

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Who wrote a value, recovered from the value itself.
struct Origin {
  int process = -1;
  int seq = -1;
  friend auto operator<=>(const Origin&, const Origin&) = default;
};

// A score is a plain decimal, as the game stores it, carrying its writer in
// its digits and two check digits (mod 97, as bank account numbers do).
std::string EncodeScore(Origin origin) {
  const std::int64_t body = std::int64_t{origin.process} * 100000 + origin.seq;
  const std::int64_t check = 98 - (body * 100) % 97;
  return std::to_string(body * 100 + check);
}

// A name is "P<process> #<seq> <filler>|<crc32 of what precedes the bar>".
std::string EncodeName(Origin origin, std::mt19937& random) {
  static constexpr std::string_view kLetters[] = {"a", "B", "z", " ", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x83\x8F"};
  std::string text = "P" + std::to_string(origin.process) + " #" + std::to_string(origin.seq) + " ";
  // Up to a few kilobytes, so that a write spans several pages and takes a while.
  const int length = std::uniform_int_distribution<int>(0, 3000)(random);
  for (int i = 0; i < length; ++i) text += kLetters[random() % std::size(kLetters)];
  char crc[16];
  std::snprintf(crc, sizeof crc, "|%08x", Crc32(text));
  return text + crc;
}

std::optional<Origin> DecodeScore(std::string_view text) {
  if (text.empty() || text.size() > 12) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value % 97 != 1) return std::nullopt;
  const std::int64_t body = value / 100;
  return Origin{static_cast<int>(body / 100000), static_cast<int>(body % 100000)};
}

std::optional<Origin> DecodeName(std::string_view text) {
  const auto bar = text.rfind('|');
  if (bar == std::string_view::npos || text.size() - bar != 9) return std::nullopt;
  char crc[16];
  std::snprintf(crc, sizeof crc, "%08x", Crc32(text.substr(0, bar)));
  if (text.substr(bar + 1) != crc) return std::nullopt;
  int process = -1, seq = -1;
  if (std::sscanf(std::string(text.substr(0, bar)).c_str(), "P%d #%d ", &process, &seq) != 2) return std::nullopt;
  return Origin{process, seq};
}

// A stored leader-board value: a text with one zero byte at its end, whose
// writer can be told from its content. Anything else is a torn value.
std::optional<Origin> Decode(const std::string& valueName, const StoredValue& value) {
  if (value.type != platform::REG_SZ || value.data.empty() || value.data.back() != 0) return std::nullopt;
  const std::string_view text(reinterpret_cast<const char*>(value.data.data()), value.data.size() - 1);
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  const std::optional<Origin> origin = valueName.starts_with("Highscore") ? DecodeScore(text) : DecodeName(text);
  if (origin && ValueNameOf(origin->seq) != valueName) return std::nullopt;
  return origin;
}

// What a child tells the parent through its pipe, one record at a time.
struct Report {
  enum Kind : std::int32_t { Acknowledged, TornRead, FailedWrite, FailedRead, Done };
  std::int32_t kind;
  std::int32_t seq;
};

void Send(int fd, Report report) {
  const char* bytes = reinterpret_cast<const char*>(&report);
  std::size_t left = sizeof report;
  while (left > 0) {
    const ssize_t written = write(fd, bytes, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) _exit(3);
    bytes += written;
    left -= static_cast<std::size_t>(written);
  }
}

// A child's life: write its next value, say so, read someone else's, again.
[[noreturn]] void RunChild(const std::string& storePath, int process, int round, int fd) {
  std::mt19937 random(kSeed + 7919u * static_cast<unsigned>(round * kProcesses + process));
  RegistryStore store(storePath);
  for (int i = 0; i < kWritesPerRound; ++i) {
    const Origin origin{process, round * 1000 + i};
    const std::string name = ValueNameOf(origin.seq);
    std::vector<std::uint8_t> data;
    const std::string text = name.starts_with("Highscore") ? EncodeScore(origin) : EncodeName(origin, random);
    data.assign(text.begin(), text.end());
    data.push_back(0);
    const bool own = GoesToOwnKey(origin.seq);
    if (store.WriteValue(HKEY_LOCAL_MACHINE, own ? OwnKey(process) : kSharedKey, name, platform::REG_SZ, data)) {
      if (own) Send(fd, {Report::Acknowledged, origin.seq});
    } else {
      Send(fd, {Report::FailedWrite, origin.seq});
    }

    const std::string readKey =
        random() % 2 == 0 ? std::string(kSharedKey) : OwnKey(static_cast<int>(random() % kProcesses));
    const std::string readName = NameOfSlot(static_cast<int>(random() % 10));
    StoredValue value;
    switch (store.ReadValue(HKEY_LOCAL_MACHINE, readKey, readName, value)) {
      case ReadResult::Found:
        if (!Decode(readName, value)) Send(fd, {Report::TornRead, origin.seq});
        break;
      case ReadResult::StoreFailed: Send(fd, {Report::FailedRead, origin.seq}); break;
      default: break;  // not written yet
    }
  }
  Send(fd, {Report::Done, 0});
  _exit(0);
}

struct Child {
  pid_t pid = -1;
  int fd = -1;
  int killAfter = -1;  // acknowledgements before SIGKILL; -1: never
  int acknowledged = 0;
  bool killed = false;
  bool done = false;
};

struct Tally {
  int acknowledged = 0;
  int killed = 0;
  int killedMidTransaction = 0;
  int tornReads = 0;
  int failedWrites = 0;
  int failedReads = 0;
  // Per process and value name, the last write the process saw succeed.
  std::map<std::pair<int, std::string>, int> lastAcknowledged;
  // Per process, the writes it may have made but never got to acknowledge.
  std::map<int, std::set<int>> inFlight;
};

class RegistryStoreStressTest : public testing::Test {
 public:
  // One round: four children at once; each is killed after its chosen number
  // of acknowledged writes (or runs to its end), and the pipes are drained.
  void RunRound(int round, std::mt19937& random, bool kill) {
    std::array<Child, kProcesses> children;
    for (int process = 0; process < kProcesses; ++process) {
      int fds[2];
      ASSERT_EQ(pipe(fds), 0);
      const pid_t pid = fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        close(fds[0]);
        RunChild(storePath, process, round, fds[1]);
      }
      close(fds[1]);
      children[process].pid = pid;
      children[process].fd = fds[0];
      children[process].killAfter = kill ? std::uniform_int_distribution<int>(0, kWritesPerRound / 2 - 1)(random) : -1;
      if (children[process].killAfter == 0) {
        // Killed at once: perhaps before it opened the store, perhaps inside its first write.
        ::kill(pid, SIGKILL);
        children[process].killed = true;
        ++tally.killed;
      }
    }

    int open = kProcesses;
    while (open > 0) {
      std::array<pollfd, kProcesses> polls{};
      for (int process = 0; process < kProcesses; ++process) {
        polls[process] = {children[process].done ? -1 : children[process].fd, POLLIN, 0};
      }
      // Bounded: a child that stops talking for 60 s has hung.
      const int ready = poll(polls.data(), polls.size(), 60000);
      if (ready < 0 && errno == EINTR) continue;
      ASSERT_GT(ready, 0) << "a child stopped reporting";
      for (int process = 0; process < kProcesses; ++process) {
        Child& child = children[process];
        if (child.done || polls[process].revents == 0) continue;
        Report report{};
        const ssize_t got = read(child.fd, &report, sizeof report);
        if (got < 0 && errno == EINTR) continue;
        if (got != static_cast<ssize_t>(sizeof report)) {
          // End of the pipe: the child has exited or was killed. A record cut
          // short cannot happen: it is smaller than the pipe's atomic write.
          child.done = true;
          --open;
          continue;
        }
        switch (report.kind) {
          case Report::Acknowledged: {
            ++tally.acknowledged;
            ++child.acknowledged;
            tally.lastAcknowledged[{process, ValueNameOf(report.seq)}] = report.seq;
            // The next write of the child, to its own key, may be made without
            // being acknowledged.
            tally.inFlight[process].insert(report.seq + 2);
            if (child.acknowledged == child.killAfter && !child.killed) {
              // A few milliseconds of jitter, so the kill lands anywhere in the
              // child's next write: waiting for the lock, inside the
              // transaction, or syncing it.
              usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 4000)(random)));
              ::kill(child.pid, SIGKILL);
              child.killed = true;
              ++tally.killed;
            }
            break;
          }
          case Report::TornRead: ++tally.tornReads; break;
          case Report::FailedWrite: ++tally.failedWrites; break;
          case Report::FailedRead: ++tally.failedReads; break;
          case Report::Done: break;
        }
      }
    }
    // A child killed before its first acknowledgement may have made its first write.
    for (int process = 0; process < kProcesses; ++process) {
      if (children[process].killed) tally.inFlight[process].insert(round * 1000);
    }
    for (Child& child : children) {
      int status = 0;
      while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
      }
      close(child.fd);
      if (!child.killed) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a child that was not killed failed";
      }
    }
    // A journal left behind means a kill landed inside a write transaction.
    if (testsupport::Exists(storePath + "-journal")) ++tally.killedMidTransaction;
  }

  testsupport::PrivateWorld world{"brindle/registry.db"};
  const std::string storePath = world.StorePath();
  Tally tally;
};

TEST_F(RegistryStoreStressTest, KilledWritersLoseNoAcknowledgedWriteAndTearNoValue) {
  std::mt19937 random(kSeed);
  // A first round of pure load, then rounds of kills.
  RunRound(0, random, false);
  for (int round = 1; round <= kKillRounds && !HasFatalFailure(); ++round) RunRound(round, random, true);
  ASSERT_FALSE(HasFatalFailure());

  EXPECT_EQ(tally.tornReads, 0);
  EXPECT_EQ(tally.failedWrites, 0);
  EXPECT_EQ(tally.failedReads, 0);
  EXPECT_GE(tally.acknowledged, kProcesses * kWritesPerRound / 2);
  EXPECT_GT(tally.killed, 0);

  // The store opens as a whole, undamaged database, and a new connection rolls
  // back whatever a kill left half done.
  RegistryStore store(storePath);
  StoredValue probe;
  ASSERT_NE(store.ReadValue(HKEY_LOCAL_MACHINE, kSharedKey, "Highscore1", probe), ReadResult::StoreFailed);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(storePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
  }

  int checked = 0;
  for (int process = 0; process < kProcesses; ++process) {
    for (int slot = 0; slot < 10; ++slot) {
      const std::string name = NameOfSlot(slot);
      const auto last = tally.lastAcknowledged.find({process, name});
      StoredValue value;
      const ReadResult result = store.ReadValue(HKEY_LOCAL_MACHINE, OwnKey(process), name, value);
      if (last == tally.lastAcknowledged.end()) {
        // Never acknowledged: absent, or a write made just before a kill.
        if (result != ReadResult::Found) continue;
      } else {
        ASSERT_EQ(result, ReadResult::Found) << "an acknowledged write is lost: " << OwnKey(process) << "\\" << name;
      }
      const std::optional<Origin> origin = Decode(name, value);
      ASSERT_TRUE(origin) << "torn value at " << OwnKey(process) << "\\" << name;
      EXPECT_EQ(origin->process, process);
      const bool isLastAcknowledged = last != tally.lastAcknowledged.end() && origin->seq == last->second;
      const bool isLaterUnacknowledged = tally.inFlight[process].contains(origin->seq) &&
                                         (last == tally.lastAcknowledged.end() || origin->seq > last->second);
      EXPECT_TRUE(isLastAcknowledged || isLaterUnacknowledged)
          << OwnKey(process) << "\\" << name << " holds write " << origin->seq << ", not the last acknowledged one";
      ++checked;
    }
  }
  EXPECT_GE(checked, kProcesses * 10 - kProcesses);
  for (int slot = 0; slot < 10; ++slot) {
    const std::string name = NameOfSlot(slot);
    StoredValue value;
    ASSERT_EQ(store.ReadValue(HKEY_LOCAL_MACHINE, kSharedKey, name, value), ReadResult::Found) << name;
    EXPECT_TRUE(Decode(name, value)) << "torn shared value " << name;
  }

  RecordProperty("acknowledged_writes", tally.acknowledged);
  RecordProperty("kills", tally.killed);
  RecordProperty("rounds_with_a_kill_inside_a_transaction", tally.killedMidTransaction);
  std::printf("acknowledged writes: %d, kills: %d, rounds ending with a hot journal: %d of %d\n", tally.acknowledged,
              tally.killed, tally.killedMidTransaction, kKillRounds);
}

}  // namespace
