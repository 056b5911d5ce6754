// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/board/rules/board_rules.h"

namespace testsupport {

// Slot draws 0, 1, 2, ... (from 0 again at each seed): card i goes to slot i.
class CountingRandom final : public game::board::RandomSource {
 public:
  void Seed(unsigned) override { m_next = 0; }
  int Next() override { return m_next++ % 11; }

 private:
  int m_next = 0;
};

}  // namespace testsupport
