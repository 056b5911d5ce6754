// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QObject>
#include <QTimer>

namespace platform {

class TimerTarget {
 public:
  virtual void TimerFired(int id) = 0;

 protected:
  ~TimerTarget() = default;
};

// All window timers and delayed actions of the process, on one Qt timer armed
// for the earliest due time of the current clock. A periodic timer that fell
// behind (the thread slept) fires once and then keeps its period from there:
// missed ticks are not made up.
class TimerScheduler final : public QObject {
 public:
  static TimerScheduler& Instance();

  void Start(TimerTarget* target, int id, int periodMs);
  void Stop(TimerTarget* target, int id);
  void StopAll(TimerTarget* target);
  void RunAfter(int ms, std::function<void()> action);

  // While held, nothing fires; what fell due meanwhile fires once released.
  class Hold {
   public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
  };

 private:
  struct Entry {
    TimerTarget* target = nullptr;  // null for a one-shot action
    int id = 0;
    int periodMs = 0;
    std::int64_t due = 0;
    std::uint64_t order = 0;  // equal due times fire in the order they were set
    std::function<void()> action;
  };

  TimerScheduler();
  void Rearm();
  void FireNext();

  QTimer m_timer;
  std::vector<Entry> m_entries;
  std::uint64_t m_nextOrder = 0;
  int m_holds = 0;
};

}  // namespace platform
