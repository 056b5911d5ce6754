// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/leaderboard/rules/leader_board_rules.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/registry_settings.h"
#include "tests/support/private_world.h"

namespace {

void WaitFor(int fd) {
  char ignored;
  while (read(fd, &ignored, 1) < 0 && errno == EINTR) {
  }
}

// The store lies in a folder of the test's own.
class LeaderBoardStoreTest : public testing::Test {
 public:
  testsupport::PrivateWorld world;
};

// Two copies of the game end at once: both read the table, both ask a name,
// then both write. Each keeps its entry.
TEST_F(LeaderBoardStoreTest, TwoGamesEndingAtOnceBothKeepTheirEntries) {
  // Every process opens the store itself: a connection must not cross a fork.
  const pid_t seed = fork();
  ASSERT_GE(seed, 0);
  if (seed == 0) {
    common::RegistrySettings store;
    _exit(
        game::leaderboard::WriteLeaderBoard(store, {{{500, "Ada"}, {400, "Bo"}, {300, "Cy"}, {200, "Di"}, {100, "Ed"}}})
            ? 0
            : 1);
  }
  int seeded = 0;
  while (waitpid(seed, &seeded, 0) < 0 && errno == EINTR) {
  }
  ASSERT_TRUE(WIFEXITED(seeded) && WEXITSTATUS(seeded) == 0);
  const struct {
    int score;
    const char* name;
  } games[] = {{450, "One"}, {350, "Two"}};
  int asked[2];
  int go[2];
  ASSERT_EQ(pipe(asked), 0);
  ASSERT_EQ(pipe(go), 0);
  std::vector<pid_t> children;
  for (const auto& game : games) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(asked[0]);
      close(go[1]);
      common::RegistrySettings own;
      const bool written = game::leaderboard::UpdateLeaderBoard(own, game.score, [&] {
        // Both have read the table before either writes.
        if (write(asked[1], "x", 1) != 1) _exit(2);
        WaitFor(go[0]);
        return std::string(game.name);
      });
      _exit(written ? 0 : 1);
    }
    children.push_back(child);
  }
  close(asked[1]);
  close(go[0]);
  WaitFor(asked[0]);
  WaitFor(asked[0]);
  close(go[1]);
  for (const pid_t child : children) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a game's update failed";
  }
  close(asked[0]);

  common::RegistrySettings store;
  game::leaderboard::LeaderBoard table;
  game::leaderboard::ReadLeaderBoard(store, table);
  EXPECT_EQ(table,
            (game::leaderboard::LeaderBoard{{{500, "Ada"}, {450, "One"}, {400, "Bo"}, {350, "Two"}, {300, "Cy"}}}));
}

}  // namespace
