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

#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/services.h"

class QLineEdit;
class QWidget;

namespace testsupport {

// Every sound asked for, in order; "(stopped)" where one was cut off.
class RecordingSounds final : public platform::SoundPlayer {
 public:
  void Play(const std::string& path, unsigned flags) override;
  void Stop() override { played.push_back("(stopped)"); }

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
  // The texts of the boxes shown, in order.
  std::vector<std::string> Texts() const;
};

// Documents and addresses the program asked the desktop to open; it never opens them.
class FakeShell final : public platform::DesktopShell {
 public:
  bool OpenDocument(const std::string& path, bool maximized) override;
  bool OpenUrl(const std::string& url) override;

  std::vector<std::string> opened;
};

// One test's world: a temporary folder holding its store ($BRINDLE_REGISTRY),
// home ($HOME) and menu folder ($XDG_DATA_HOME, "share"), a virtual clock, and
// the fakes above in place of the real services, for the object's life.
class TestEnvironment {
 public:
  TestEnvironment();
  ~TestEnvironment();
  TestEnvironment(const TestEnvironment&) = delete;
  TestEnvironment& operator=(const TestEnvironment&) = delete;

  // A path below the temporary folder.
  std::string Path(const std::string& relative = {}) const;

  platform::VirtualClock clock;
  RecordingSounds sounds;
  ScriptedBoxes boxes;
  FakeShell shell;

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
// Text typed into the control, key by key.
void Type(platform::Dialog& dialog, int id, const std::string& text);

// Runs `body` once the window is open, then closes it should it still be
// open; returns what DoModal returned.
int WithWindow(platform::Dialog& dialog, std::function<void()> body);

}  // namespace testsupport
