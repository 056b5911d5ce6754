// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>

#include <QEvent>
#include <QPointer>

namespace platform {

// With a screen reader running, the toolkit's accessibility bridge holds each
// key back until the reader has seen it, then delivers a copy of it. Shortcuts
// act on the key at once. When the reader answers slowly (it does for the first
// keys after a program starts), the copy of the Alt of Alt+O arrives after
// Alt+O has opened its menu, and an open menu closes on Alt: the menu shows and
// is gone again. LateKeyGuard tells such a copy apart from an Alt the player
// presses while the menu is open.
class LateKeyGuard {
 public:
  // Whether a key event about to reach a window is the late copy of an Alt that
  // was pressed before the popup now open (`openPopup`, null when none)
  // showed. `spontaneous` is true for the event as the window system sent it,
  // false for the bridge's copy.
  bool IsStale(QEvent::Type type, int key, bool spontaneous, const QObject* openPopup);

 private:
  // For each Alt pressed whose copy has not come yet: the popup open then.
  std::deque<QPointer<const QObject>> m_heldAlts;
};

}  // namespace platform
