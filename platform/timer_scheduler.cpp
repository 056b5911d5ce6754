// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/timer_scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/clock.h"

namespace platform {

// Keeps every timer and delayed action in one unsorted list and arms a single-shot Qt timer for
// the earliest. Each change to the list ends in Rearm, which searches it again; the timeout runs
// FireNext, which fires at most one entry and rearms for the next. Due times are in the current
// clock's time, which also turns them into real delays.
TimerScheduler& TimerScheduler::Instance() {
  static TimerScheduler scheduler;
  return scheduler;
}

TimerScheduler::TimerScheduler() {
  m_timer.setSingleShot(true);
  m_timer.setTimerType(Qt::PreciseTimer);
  connect(&m_timer, &QTimer::timeout, this, [this] { FireNext(); });
}

void TimerScheduler::Start(TimerTarget* target, int id, int periodMs) {
  // Starting a running timer again replaces it, so a target has one entry for each id.
  Stop(target, id);
  const int period = std::max(periodMs, 1);
  m_entries.push_back(Entry{target, id, period, CurrentClock().NowMs() + period, m_nextOrder++, {}});
  Rearm();
}

void TimerScheduler::Stop(TimerTarget* target, int id) {
  std::erase_if(m_entries, [&](const Entry& e) { return e.target == target && e.id == id; });
  Rearm();
}

void TimerScheduler::StopAll(TimerTarget* target) {
  std::erase_if(m_entries, [&](const Entry& e) { return e.target == target; });
  Rearm();
}

void TimerScheduler::RunAfter(int ms, std::function<void()> action) {
  m_entries.push_back(Entry{nullptr, 0, 0, CurrentClock().NowMs() + std::max(ms, 0), m_nextOrder++, std::move(action)});
  Rearm();
}

void TimerScheduler::Rearm() {
  if (m_entries.empty()) {
    m_timer.stop();
    return;
  }
  const auto next = std::min_element(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  m_timer.start(CurrentClock().RealDelayUntil(next->due));
}

TimerScheduler::Hold::Hold() { ++Instance().m_holds; }

TimerScheduler::Hold::~Hold() {
  // FireNext returns without rearming while held, so the last release must do it or nothing would
  // fire again.
  if (--Instance().m_holds == 0) Instance().Rearm();
}

void TimerScheduler::FireNext() {
  if (m_entries.empty() || m_holds > 0) return;
  auto next = std::min_element(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  Clock& clock = CurrentClock();
  if (next->due > clock.NowMs()) {
    if (clock.RealDelayUntil(next->due) > 0) {  // woke early
      Rearm();
      return;
    }
    clock.Reached(next->due);
  }
  // Reschedule before running the handler: it may run a nested modal loop
  // that needs the other timers going.
  if (next->target) {
    TimerTarget* target = next->target;
    const int id = next->id;
    next->due = clock.NowMs() + next->periodMs;
    // A fresh order puts it behind entries already due at the same time, so they get their turn
    // first.
    next->order = m_nextOrder++;
    Rearm();
    target->TimerFired(id);
  } else {
    // Moved out before the erase destroys it; the action may itself change the list, so the entry
    // must be gone first.
    std::function<void()> action = std::move(next->action);
    m_entries.erase(next);
    Rearm();
    action();
  }
}

}  // namespace platform
