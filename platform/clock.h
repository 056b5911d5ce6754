// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/services.h"

namespace platform {

// The one source of time for timers, Sleep and self-closing windows. Tests
// install a virtual clock so nothing waits real durations.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowMs() = 0;
  // Blocks the program: no input is handled until it returns (a virtual
  // clock only moves its time on).
  virtual void SleepMs(int ms) = 0;
  // How long the event loop really waits before `dueMs` counts as reached.
  virtual int RealDelayUntil(std::int64_t dueMs) = 0;
  // Called when a wait for `dueMs` has ended; a virtual clock jumps there.
  virtual void Reached(std::int64_t dueMs) = 0;
};

class SteadyClock final : public Clock {
 public:
  std::int64_t NowMs() override;
  void SleepMs(int ms) override;
  int RealDelayUntil(std::int64_t dueMs) override;
  void Reached(std::int64_t) override {}
};

// Time that moves only when something waits: every wait ends at once and the
// clock jumps to its end, so timers fire in their true order instantly.
class VirtualClock final : public Clock {
 public:
  std::int64_t NowMs() override { return m_now; }
  void SleepMs(int ms) override { m_now += ms > 0 ? ms : 0; }
  int RealDelayUntil(std::int64_t) override { return 0; }
  void Reached(std::int64_t dueMs) override {
    if (dueMs > m_now) m_now = dueMs;
  }

 private:
  std::int64_t m_now = 0;
};

Clock& CurrentClock();

// A test installs its own clock with a ScopedService<Clock>.
template <>
Clock*& ServiceInPlace<Clock>();
using ScopedClock = ScopedService<Clock>;

// Runs `action` once on the user-interface thread after `ms` of clock time.
void RunAfter(int ms, std::function<void()> action);

// Paints what is pending in every open window, then blocks the program for
// `ms`, handling no input and no timer; the desktop's own requests (paints,
// screen readers) are still answered.
void Sleep(int ms);

}  // namespace platform
