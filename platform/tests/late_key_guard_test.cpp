// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/late_key_guard.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QObject>

namespace platform {
namespace {

// One key event as a window meets it: pressed or released, which key, sent by the window system
// (true) or the screen reader's late copy (false), and which popup is open then.
struct Step {
  QEvent::Type type;
  int key;
  bool spontaneous;
  int popup;  // 0 for none, else which of two popups
  bool stale;
};

constexpr auto kPress = QEvent::KeyPress;
constexpr auto kRelease = QEvent::KeyRelease;
constexpr int kAlt = Qt::Key_Alt;
constexpr int kO = Qt::Key_O;

TEST(LateKeyGuardTest, OnlyAnAltPressedBeforeThePopupOpenedIsKeptFromIt) {
  const struct {
    const char* what;
    std::vector<Step> steps;
  } cases[] = {
      {"Alt+O with a slow reader: Alt's copy comes once the menu is open",
       {{kPress, kAlt, true, 0, false},
        {kPress, kO, true, 0, false},  // the shortcut opens menu 1 at once
        {kPress, kAlt, false, 1, true},
        {kRelease, kO, true, 1, false},
        {kRelease, kAlt, false, 1, false}}},
      {"Alt+O with a quick reader: Alt's copy comes before O",
       {{kPress, kAlt, true, 0, false}, {kPress, kAlt, false, 0, false}, {kPress, kO, true, 0, false}}},
      {"Alt pressed in an open menu closes it", {{kPress, kAlt, true, 1, false}, {kPress, kAlt, false, 1, false}}},
      {"Alt pressed in one menu whose copy meets another",
       {{kPress, kAlt, true, 1, false}, {kPress, kAlt, false, 2, true}}},
      {"each copy answers its own press, in order",
       {{kPress, kAlt, true, 0, false},
        {kPress, kAlt, true, 1, false},
        {kPress, kAlt, false, 1, true},
        {kPress, kAlt, false, 1, false}}},
      {"a copy without a press, from anyone else, passes", {{kPress, kAlt, false, 1, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QObject first, second;
    const QObject* popups[] = {nullptr, &first, &second};
    LateKeyGuard guard;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      EXPECT_EQ(guard.IsStale(s.type, s.key, s.spontaneous, popups[s.popup]), s.stale) << "step " << i;
    }
  }
}

TEST(LateKeyGuardTest, APopupGoneSinceThePressIsNotTheOneOpenNow) {
  LateKeyGuard guard;
  auto closed = std::make_unique<QObject>();
  EXPECT_FALSE(guard.IsStale(kPress, kAlt, true, closed.get()));
  closed.reset();
  QObject opened;
  EXPECT_TRUE(guard.IsStale(kPress, kAlt, false, &opened));
}

}  // namespace
}  // namespace platform
