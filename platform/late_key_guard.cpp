// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/late_key_guard.h"

namespace platform {

namespace {

// A reader that never answers leaves its keys unrepeated; remember only the latest few.
constexpr std::size_t kHeldAltsKept = 8;

}  // namespace

bool LateKeyGuard::IsStale(QEvent::Type type, int key, bool spontaneous, const QObject* openPopup) {
  if (type != QEvent::KeyPress || key != Qt::Key_Alt) return false;
  if (spontaneous) {
    if (m_heldAlts.size() == kHeldAltsKept) m_heldAlts.pop_front();
    m_heldAlts.emplace_back(openPopup);
    return false;
  }
  if (m_heldAlts.empty()) return false;
  const QPointer<const QObject> openWhenPressed = m_heldAlts.front();
  m_heldAlts.pop_front();
  return openPopup != nullptr && openPopup != openWhenPressed;
}

}  // namespace platform
