// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/dialog.h"

namespace game::board {

// A picture that may start a sound when it opens and closes itself a fixed
// time later, through its cancel path.
class SelfClosingBanner : public platform::Dialog {
 public:
  struct Behaviour {
    int durationMs = 0;
    bool escapeCloses = true;
    std::string sound;  // started with no default sound; empty: none
  };

  SelfClosingBanner(const platform::DialogTemplate& dialogTemplate, Behaviour behaviour);

  // What a screen reader says as the banner opens (its facts: bonus, score,
  // lives left); set before each run, nothing when empty.
  std::string told;

 protected:
  bool OnInitDialog() override;
  void OnTimer(int id) override;
  platform::FilterResult PreTranslateMessage(const platform::InputMessage& message) override;

 private:
  Behaviour m_behaviour;
};

}  // namespace game::board
