// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "game/board/rules/board_rules.h"

namespace testsupport {

// Draws for the board from a script: the given draws in order, from the
// first again at each seed and whenever they run out (0 when there are
// none). It records the seeds and counts the draws.
class ScriptedRandom final : public game::board::RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int> draws = {}) : m_draws(std::move(draws)) {}

  void Seed(unsigned seed) override {
    seeds.push_back(seed);
    m_next = 0;
  }
  int Next() override {
    ++used;
    if (m_draws.empty()) return 0;
    if (m_next == m_draws.size()) m_next = 0;
    return m_draws[m_next++];
  }

  std::size_t used = 0;
  std::vector<unsigned> seeds;

 private:
  std::vector<int> m_draws;
  std::size_t m_next = 0;
};

// Slot draws 0, 1, ..., 10, from 0 again at each seed: card i goes to slot i.
inline ScriptedRandom CardsInOrder() { return ScriptedRandom({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}); }

}  // namespace testsupport
