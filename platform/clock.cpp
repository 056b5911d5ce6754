// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/clock.h"

#include <chrono>
#include <thread>
#include <utility>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/timer_scheduler.h"

namespace platform {

namespace {
SteadyClock g_steadyClock;
Clock* g_clock = &g_steadyClock;
}  // namespace

std::int64_t SteadyClock::NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::SleepMs(int ms) {
  if (ms <= 0) return;
  if (QCoreApplication::instance() == nullptr) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  // The program handles nothing of its own, yet the desktop still gets its
  // answers: windows repaint when uncovered and screen readers read them and
  // get their keys. Sleep keeps the program's own input until it is over.
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

int SteadyClock::RealDelayUntil(std::int64_t dueMs) {
  const std::int64_t wait = dueMs - NowMs();
  return wait > 0 ? static_cast<int>(wait) : 0;
}

Clock& CurrentClock() { return *g_clock; }

ScopedClock::ScopedClock(Clock& clock) : m_previous(g_clock) { g_clock = &clock; }
ScopedClock::~ScopedClock() { g_clock = m_previous; }

void RunAfter(int ms, std::function<void()> action) { TimerScheduler::Instance().RunAfter(ms, std::move(action)); }

}  // namespace platform
