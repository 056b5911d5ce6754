// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/widget_support.h"

#include <optional>
#include <sstream>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "platform/controls.h"
#include "platform/dialog_window.h"
#include "tests/support/private_world.h"
#include "tests/support/unprivileged.h"

namespace testsupport {

// Puts recording fakes in place of the program's services and drives a running dialog as a player
// would. TestEnvironment owns the fakes and installs them through scopes that last as long as it
// does; tests then read what was recorded. The window helpers look the dialog's window up on each
// call, so without a running window they find nothing and the clicks and keys do nothing.
// WithWindow runs a test's body inside the modal loop, and RerunAsUnprivilegedUser repeats the
// current case in a new process.
void RecordingSounds::Play(const std::string& path, unsigned flags) {
  played.push_back(path + (markNoDefault && (flags & platform::SND_NODEFAULT) ? " (no default)" : ""));
}

HeardAnnouncements::HeardAnnouncements() {
  // The lambda holds this, so the object must stay at its address until the destructor clears the
  // hook. It is set to null then, not to an earlier hook, so one object at a time can listen.
  platform::Announcer::Heard() = [this](const QString& text) { said.push_back(text.toStdString()); };
}

HeardAnnouncements::~HeardAnnouncements() { platform::Announcer::Heard() = nullptr; }

int ScriptedBoxes::Show(const platform::MessageBoxRequest& request) {
  shown.push_back({request.owner != nullptr, request.caption, request.text, request.flags});
  // The low four bits hold the kind of buttons; higher bits, such as an icon's, do not change the
  // answer.
  if ((request.flags & 0x0F) != platform::MB_YESNO) return platform::IDOK;
  if (answers.empty()) return platform::IDNO;
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

std::vector<std::string> ScriptedBoxes::Texts(const std::string& besides) const {
  std::vector<std::string> texts;
  for (const Box& box : shown) {
    // Every string starts with the empty one, so without the first test an empty prefix would drop
    // all the texts.
    if (besides.empty() || !box.text.starts_with(besides)) texts.push_back(box.text);
  }
  return texts;
}

bool FakeShell::OpenDocument(const std::string& path, bool maximized) {
  opened.push_back(path + (maximized ? " [maximized]" : ""));
  return false;
}

bool FakeShell::OpenUrl(const std::string& url) {
  opened.push_back(url);
  return false;
}

void TestClock::SleepMs(int ms) {
  // Runs before m_time hears of the sleep, so the hook still reads the time at which the sleep
  // began.
  if (duringSleep) duringSleep(ms);
  m_time.SleepMs(ms);
}

struct TestEnvironment::Scopes {
  // Members are destroyed in reverse order, so the private world outlasts the scopes below it.
  PrivateWorld world;
  std::optional<platform::ScopedClock> clock;
  std::optional<platform::ScopedSoundPlayer> sounds;
  std::optional<platform::ScopedMessageBoxes> boxes;
  std::optional<platform::ScopedDesktopShell> shell;
  std::optional<common::ScopedSettings> settings;
};

TestEnvironment::TestEnvironment() : m_scopes(std::make_unique<Scopes>()) {
  // The scopes are given the fakes that are members of this object. m_scopes is declared after
  // them, so it is made last and destroyed first, while the fakes still exist.
  m_scopes->clock.emplace(clock);
  m_scopes->sounds.emplace(sounds);
  m_scopes->boxes.emplace(boxes);
  m_scopes->shell.emplace(shell);
  m_scopes->settings.emplace(settings);
  platform::SetSoundOn(true);
}

// A test that turned sound off does not pass that on to the next one.
TestEnvironment::~TestEnvironment() { platform::SetSoundOn(true); }

std::string TestEnvironment::Path(const std::string& relative) const { return m_scopes->world.Path(relative); }

QWidget* Control(platform::Dialog& dialog, int id) {
  platform::DialogWindow* window = platform::WindowOf(dialog);
  return window != nullptr ? window->Control(id) : nullptr;
}

QLineEdit* Edit(platform::Dialog& dialog, int id) { return qobject_cast<QLineEdit*>(Control(dialog, id)); }

QWidget* Window(platform::Dialog& dialog) { return platform::WindowOf(dialog); }

QWidget* Client(platform::Dialog& dialog) {
  platform::DialogWindow* window = platform::WindowOf(dialog);
  return window != nullptr ? window->Client() : nullptr;
}

std::vector<QWidget*> Controls(platform::Dialog& dialog) {
  QWidget* client = Client(dialog);
  if (client == nullptr) return {};
  const QList<QWidget*> controls = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  return {controls.begin(), controls.end()};
}

bool IsPicture(const QWidget* control) { return dynamic_cast<const platform::StaticControl*>(control) != nullptr; }

const platform::Bitmap* PictureShown(platform::Dialog& dialog, int id) {
  const auto* picture = dynamic_cast<const platform::StaticControl*>(Control(dialog, id));
  // The pointer refers to what the control's Image() returns, not to a copy made here, so it
  // should not be kept past the window's life.
  return picture != nullptr ? &picture->Image() : nullptr;
}

bool ShowsRing(platform::Dialog& dialog, int id) {
  const auto* picture = dynamic_cast<const platform::StaticControl*>(Control(dialog, id));
  return picture != nullptr && picture->Ring().has_value();
}

QAction* MenuAction(platform::Dialog& dialog, int command) {
  platform::DialogWindow* window = platform::WindowOf(dialog);
  return window != nullptr ? window->MenuAction(command) : nullptr;
}

platform::Dialog* ActiveDialog() { return platform::InnermostDialog(); }

int FocusedControl(platform::Dialog& dialog) {
  QWidget* window = Window(dialog);
  QWidget* focus = window != nullptr ? window->focusWidget() : nullptr;
  for (const platform::ControlTemplate& control : dialog.Template().controls) {
    // A focused widget that matches no control of the template, such as the window itself, ends in
    // the 0 below.
    if (focus != nullptr && Control(dialog, control.id) == focus) return control.id;
  }
  return 0;
}

void ShowNow(platform::Dialog& dialog) {
  if (Window(dialog) == nullptr) return;
  // Offscreen windows are not painted unless asked: a snapshot paints the client area.
  dialog.Snapshot();
  QCoreApplication::processEvents();
}

void Click(platform::Dialog& dialog, int id) {
  if (QWidget* control = Control(dialog, id)) QTest::mouseClick(control, Qt::LeftButton);
}

void Key(platform::Dialog& dialog, Qt::Key key) {
  if (QWidget* window = Window(dialog)) QTest::keyClick(window, key);
}

void Key(platform::Dialog& dialog, int id, Qt::Key key) {
  if (QWidget* control = Control(dialog, id)) QTest::keyClick(control, key);
}

void Type(platform::Dialog& dialog, int id, const std::string& text) {
  if (QWidget* control = Control(dialog, id)) QTest::keyClicks(control, QString::fromStdString(text));
}

ScopedCurrentFolder::ScopedCurrentFolder(const std::string& folder) : m_previous(QDir::currentPath().toStdString()) {
  QDir::setCurrent(QString::fromStdString(folder));
}

ScopedCurrentFolder::~ScopedCurrentFolder() { QDir::setCurrent(QString::fromStdString(m_previous)); }

int WithWindow(platform::Dialog& dialog, std::function<void()> body) {
  // Shared with the far timer below, which may outlive this call. Once the flag is false, the
  // timer returns without touching dialog, which may be gone by then.
  auto running = std::make_shared<bool>(true);
  // Scheduled beforehand because DoModal does not return until the window closes; the body runs
  // from inside its event loop.
  platform::RunAfter(1, std::move(body));
  // Far after anything a body schedules, so it never fires inside a nested window.
  platform::RunAfter(1'000'000, [running, &dialog] {
    if (*running && dialog.IsOpen()) dialog.EndDialog(platform::IDCANCEL);
  });
  const int result = dialog.DoModal();
  *running = false;
  return result;
}

std::string RerunAsUnprivilegedUser() {
  const std::string function = QTest::currentTestFunction();
  const char* tag = QTest::currentDataTag();
  // The end of the PASS line to look for: function opens with row empty gives "::opens(empty)",
  // and without a row "::opens()". On the command line the same case is "opens:empty".
  const std::string ran = "::" + function + "(" + (tag != nullptr ? tag : "") + ")";
  const ChildOutcome outcome =
      RunProgramUnprivileged({QCoreApplication::applicationFilePath().toStdString(), "-o", "-,txt",
                              function + (tag != nullptr ? ":" + std::string(tag) : "")});
  // Passed only with its own PASS line: a case that skipped itself there ran nothing.
  bool passed = false;
  std::istringstream lines(outcome.output);
  for (std::string line; std::getline(lines, line);) {
    // The name has to match because initTestCase and cleanupTestCase print PASS lines of their
    // own.
    if (line.starts_with("PASS") && line.ends_with(ran)) passed = true;
  }
  if (outcome.Succeeded() && passed) return {};
  return "run again as user " + std::to_string(UnprivilegedUid()) + ", the case " + outcome.Ending() +
         (passed ? "" : " without passing") + "; it said:\n" + outcome.output;
}

}  // namespace testsupport
