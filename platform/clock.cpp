// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/clock.h"

#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/dialog_window.h"
#include "platform/timer_scheduler.h"

namespace platform {

namespace {

// Keeps the clicks and keys meant for the program's windows while it sleeps,
// in order, and hands them on when it wakes, as a thread that sleeps finds its
// input waiting. It sits on the widgets themselves, after the filters set on
// the whole program: a screen reader's bridge still sees every key as it
// comes, so the screen reader's own keys work during the sleep.
class InputKeptWhileAsleep final : public QObject {
 public:
  InputKeptWhileAsleep() {
    for (QWidget* widget : QApplication::allWidgets()) widget->installEventFilter(this);
  }
  ~InputKeptWhileAsleep() override {
    for (auto& [receiver, event] : m_kept) {
      if (receiver) QCoreApplication::postEvent(receiver, event.release());
    }
  }
  InputKeptWhileAsleep(const InputKeptWhileAsleep&) = delete;
  InputKeptWhileAsleep& operator=(const InputKeptWhileAsleep&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A shortcut's question comes again with the key itself.
    if (!IsInput(*event) || event->type() == QEvent::ShortcutOverride) return false;
    m_kept.emplace_back(watched, std::unique_ptr<QEvent>(event->clone()));
    return true;
  }

 private:
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_kept;
};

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

template <>
Clock*& ServiceInPlace<Clock>() {
  static SteadyClock steady;
  static Clock* current = &steady;
  return current;
}

Clock& CurrentClock() { return *ServiceInPlace<Clock>(); }

void RunAfter(int ms, std::function<void()> action) { TimerScheduler::Instance().RunAfter(ms, std::move(action)); }

void Sleep(int ms) {
  RepaintOpenWindows();
  const TimerScheduler::Hold noTimers;
  const InputKeptWhileAsleep keptInput;
  CurrentClock().SleepMs(ms);
}

}  // namespace platform
