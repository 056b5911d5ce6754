// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include "platform/late_key_guard.h"

namespace platform {

// The toolkit's application object of every program, keeping keys that a
// screen reader held back from acting late (LateKeyGuard).
class Application final : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  LateKeyGuard m_lateKeys;
};

}  // namespace platform
