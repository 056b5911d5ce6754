// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the widget tests stand on: recording fakes of the program's services,
// a private store, home and menu folder on a virtual clock, and the ways to
// reach, click and type into a running window. The tests reach the toolkit
// through these only.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <Qt>

#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/services.h"
#include "tests/support/memory_settings.h"

class QAction;
class QLineEdit;
class QWidget;

namespace testsupport {

// Every sound asked for, in order; "(stopped)" where one was cut off.
class RecordingSounds final : public platform::SoundPlayer {
 public:
  void Play(const std::string& path, unsigned flags) override;
  void Stop() override { played.push_back("(stopped)"); }
  // A recorded sound never ends by itself: it plays until it is cut off.
  bool IsPlaying() const override { return !played.empty() && played.back() != "(stopped)"; }

  // Marks each sound asked for without the default beep: "... (no default)".
  bool markNoDefault = false;
  std::vector<std::string> played;
};

// Message boxes answered from a script: yes/no questions take the next
// answer (No when none is left), every other box is OK.
class ScriptedBoxes final : public platform::MessageBoxes {
 public:
  struct Box {
    bool owned = false;
    std::string caption;
    std::string text;
    unsigned flags = 0;
  };
  int Show(const platform::MessageBoxRequest& request) override;

  std::vector<Box> shown;
  std::deque<int> answers;
  // The texts of the boxes shown, in order; with `besides`, those not starting with it.
  std::vector<std::string> Texts(const std::string& besides = {}) const;
};

// Documents and addresses the program asked the desktop to open; it never opens them.
class FakeShell final : public platform::DesktopShell {
 public:
  bool OpenDocument(const std::string& path, bool maximized) override;
  bool OpenUrl(const std::string& url) override;

  std::vector<std::string> opened;
};

// Virtual time, kept as platform::VirtualClock keeps it, that lets a test
// look at the windows while the program sleeps (as during the board's
// preview): `duringSleep`, when set, runs as each sleep begins, given its length.
class TestClock final : public platform::Clock {
 public:
  std::int64_t NowMs() override { return m_time.NowMs(); }
  void SleepMs(int ms) override;
  int RealDelayUntil(std::int64_t dueMs) override { return m_time.RealDelayUntil(dueMs); }
  void Reached(std::int64_t dueMs) override { m_time.Reached(dueMs); }

  std::function<void(int ms)> duringSleep;

 private:
  platform::VirtualClock m_time;
};

// What the windows announce to screen readers while it lives, in order.
class HeardAnnouncements {
 public:
  HeardAnnouncements();
  ~HeardAnnouncements();
  HeardAnnouncements(const HeardAnnouncements&) = delete;
  HeardAnnouncements& operator=(const HeardAnnouncements&) = delete;

  std::vector<std::string> said;
};

// One test's world: its PrivateWorld (a temporary folder holding its store,
// home and menu folder), a virtual clock, and
// the fakes above in place of the real services, for the object's life. The
// game's settings (common::Settings()) are kept in memory, in `settings`.
class TestEnvironment {
 public:
  TestEnvironment();
  ~TestEnvironment();
  TestEnvironment(const TestEnvironment&) = delete;
  TestEnvironment& operator=(const TestEnvironment&) = delete;

  // A path below the temporary folder.
  std::string Path(const std::string& relative = {}) const;
  // The store's file ($BRINDLE_REGISTRY); it is made on the first write.
  std::string StorePath() const { return Path("registry.db"); }

  TestClock clock;
  RecordingSounds sounds;
  ScriptedBoxes boxes;
  FakeShell shell;
  MemorySettings settings;

 private:
  struct Scopes;
  std::unique_ptr<Scopes> m_scopes;
};

// The control `id` of a running window; null when it is not running.
QWidget* Control(platform::Dialog& dialog, int id);
// The edit control `id` of a running window; null when there is none.
QLineEdit* Edit(platform::Dialog& dialog, int id);
// The window of a running dialog; null when it is not running.
QWidget* Window(platform::Dialog& dialog);
// The client area of a running window, where its controls lie; null when it is not running.
QWidget* Client(platform::Dialog& dialog);
// Every control of a running window, those without an id included; none when it is not running.
std::vector<QWidget*> Controls(platform::Dialog& dialog);
// Whether the control is a picture or a frame, as a banner's picture and the card sides are.
bool IsPicture(const QWidget* control);
// The picture that picture control `id` shows (a null bitmap when it shows
// none); null when the window is not running or `id` is no picture control.
const platform::Bitmap* PictureShown(platform::Dialog& dialog, int id);
// Whether picture control `id` shows the ring that marks where the keyboard is.
bool ShowsRing(platform::Dialog& dialog, int id);
// The menu item that sends `command` in a running window; null when there is none.
QAction* MenuAction(platform::Dialog& dialog, int command);
// The dialog whose window runs innermost (the active modal one); null when none runs.
platform::Dialog* ActiveDialog();
// The control of a running window that has the keyboard focus, by id (0: the window or none).
int FocusedControl(platform::Dialog& dialog);

// Paints the window now and handles what its showing set going.
void ShowNow(platform::Dialog& dialog);

// A left click on the control, as the player makes it.
void Click(platform::Dialog& dialog, int id);
// A key pressed and released in the window.
void Key(platform::Dialog& dialog, Qt::Key key);
// A key pressed and released in the control, as when it has the focus.
void Key(platform::Dialog& dialog, int id, Qt::Key key);
// Text typed into the control, key by key.
void Type(platform::Dialog& dialog, int id, const std::string& text);

// Makes `folder` the current one for the object's life, as the game runs
// inside its installation.
class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const std::string& folder);
  ~ScopedCurrentFolder();
  ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
  ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

 private:
  std::string m_previous;
};

// Runs `body` once the window is open, then closes it should it still be
// open; returns what DoModal returned.
int WithWindow(platform::Dialog& dialog, std::function<void()> body);

// Runs the current test function, on its current data row, again in a fresh
// copy of this program as an unprivileged user: for what permission bits do,
// which do not bind root. A fresh program, not a forked one, so that it has
// its own application object. Returns what went wrong, empty when the case
// ran there and passed.
std::string RerunAsUnprivilegedUser();

}  // namespace testsupport
