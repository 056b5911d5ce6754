// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/board/self_closing_banner.h"

#include <utility>

#include "game/data/data_folder.h"
#include "platform/services.h"

namespace game::board {

namespace {
// Runs a dialog that ends itself: opening it starts the optional sound and a timer, and the
// timer's first tick goes through OnCancel. The behaviour given at construction sets the delay and
// whether Escape may end it sooner.
constexpr int kCloseTimer = 1;
}  // namespace

SelfClosingBanner::SelfClosingBanner(const platform::DialogTemplate& dialogTemplate, Behaviour behaviour)
    : Dialog(dialogTemplate), m_behaviour(std::move(behaviour)) {}

bool SelfClosingBanner::OnInitDialog() {
  Dialog::OnInitDialog();
  if (!m_behaviour.sound.empty()) {
    platform::PlaySound(DataFile(m_behaviour.sound), platform::SND_ASYNC | platform::SND_NODEFAULT);
  }
  SetTimer(kCloseTimer, m_behaviour.durationMs);
  if (!told.empty()) Announce(told);
  return true;
}

void SelfClosingBanner::OnTimer(int id) {
  if (id != kCloseTimer) return;
  // Stopped before OnCancel, so one opening gives one timed cancel.
  KillTimer(kCloseTimer);
  OnCancel();
}

// Holds back only Escape's key-down, and only while escapeCloses is false; other messages get the
// base dialog's handling.
platform::FilterResult SelfClosingBanner::PreTranslateMessage(const platform::InputMessage& message) {
  // Passed on as an ordinary key, Escape never reaches the cancel path.
  if (!m_behaviour.escapeCloses && message.kind == platform::InputMessage::Kind::KeyDown &&
      message.key == platform::InputMessage::kEscape) {
    return platform::FilterResult::PassOn;
  }
  return Dialog::PreTranslateMessage(message);
}

}  // namespace game::board
