// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/dialog.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/data_exchange.h"
#include "platform/dialog_window.h"
#include "platform/paint_context.h"
#include "platform/services.h"
#include "platform/translation.h"
#include "tests/support/widget_support.h"

using namespace platform;

namespace {

// Checks how platform dialogs handle fields, timers, sleep, input, painting, trees, ownership,
// layout and language. A typical test sets handlers on a ProbeDialog, calls DoModal, which blocks
// until EndDialog, and then compares what the handlers recorded. Steps that need an open window
// and a running loop are put off with RunAfter. A failed QVERIFY or QCOMPARE inside a lambda
// leaves only that lambda, so a failsafe timer ends a stuck run, and flags such as checked show
// that a lambda reached its end. Tests that replace the clock, the language or the message boxes
// put them back.
enum : int { kEditNumber = 100, kEditText = 101, kClickArea = 102, kTree = 103, kFailsafeTimer = 99 };

// The shared layout has no push button, which the test of Enter relies on, and no kSystemModal, so
// the window stays in the ordinary layer. Positions are in dialog units: the tests expect 200
// units to be 300 pixels wide, and x 10 to land on pixel 15.
DialogTemplate TestTemplate() {
  DialogTemplate t;
  t.id = 1;
  t.units = {200, 100};
  t.caption = "Test";
  t.style = kCaption | kSystemMenu | kCentered;
  t.controls = {
      {kEditNumber, ControlKind::Edit, {10, 10, 40, 14}, "", kBorder | kNumber},
      {kEditText, ControlKind::Edit, {10, 30, 80, 14}, "", kBorder | kTabStop},
      {kClickArea, ControlKind::Frame, {100, 10, 50, 50}, "", kNotify | kBlackFrame},
      {kTree, ControlKind::TreeView, {10, 50, 80, 40}, "", kHasButtons | kHasLines | kBorder | kTabStop},
  };
  return t;
}

// A dialog whose handlers are set by each test.
class ProbeDialog : public Dialog {
 public:
  // The template is a parameter so that tests can change the style, size or controls and still use
  // the same recording handlers.
  explicit ProbeDialog(const DialogTemplate& dialogTemplate = TestTemplate()) : Dialog(dialogTemplate) {}

  // DoDataExchange copies number and text into the boxes when a run opens and back on OK. They
  // belong to the dialog object, not its window, so they outlive a run.
  int number = 0;
  std::string text;
  std::function<void()> onInit;
  std::function<void(int)> onTimer;
  std::function<void(PaintContext&)> onPaint;
  // While this is empty, messages get FilterResult::Translate; setting it to nullptr in the middle
  // of a run brings that default back.
  std::function<FilterResult(const InputMessage&)> filter;
  std::vector<int> commands;
  // Holds each report of an item opening or closing in the order it came, so a comparison also
  // catches a report that came twice.
  std::vector<std::pair<TreeItem, bool>> expansions;
  int cancels = 0;
  // Off by default, so that tests may use numbers above 9, such as 70, without a refusal on OK.
  bool checkRange = false;

 protected:
  // The failsafe is set before onInit runs, so it also covers a check that fails in onInit itself.
  // Its 600000 ms count on the clock in force and lie far beyond the longest planned run here,
  // 1050 ms.
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    SetTimer(kFailsafeTimer, 600000);  // a failed check inside a run must not hang the test
    if (onInit) onInit();
    return true;
  }
  void DoDataExchange(DataExchange& dx) override {
    dx.Text(kEditNumber, number);
    // The range check comes after the exchange of the same field, because it judges the value just
    // read from the box: 12 typed on OK is in number by the time it is compared with 0 to 9.
    if (checkRange) dx.MinMaxInt(number, 0, 9);
    dx.Text(kEditText, text);
  }
  void OnTimer(int id) override {
    // The failsafe never reaches onTimer, so tests can count ticks without allowing for it. The
    // code -2 is neither IDOK nor IDCANCEL, so a test that compares DoModal's result fails when
    // the run ended this way.
    if (id == kFailsafeTimer) {
      EndDialog(-2);
    } else if (onTimer) {
      onTimer(id);
    }
  }
  void OnPaint(PaintContext& dc) override {
    if (onPaint) onPaint(dc);
  }
  // Id 0 stands for the dialog's own background, which turns black; controls keep their colours.
  // The painting test needs the black to tell erased pixels from the red it drew, and the test of
  // a window inside another needs a host whose colours differ from the desktop's.
  bool OnCtlColor(ControlColors& colors, int controlId) override {
    if (controlId != 0) return false;
    colors.brush = RGB(0, 0, 0);
    return true;
  }
  bool OnCommand(int id) override {
    commands.push_back(id);
    // Reports only the click area's command as handled here.
    return id == kClickArea;
  }
  void OnCancel() override {
    // Counted before the base class ends the run with IDCANCEL, so a test can tell a cancel that
    // went through this handler from a plain EndDialog.
    ++cancels;
    Dialog::OnCancel();
  }
  void OnTreeItemExpanded(int controlId, TreeItem item, bool expanded) override {
    if (controlId == kTree) expansions.emplace_back(item, expanded);
  }
  FilterResult PreTranslateMessage(const InputMessage& message) override {
    return filter ? filter(message) : FilterResult::Translate;
  }
};

// Valid only while the dialog is open: each run has a new window, so a control's pointer must not
// be kept from one run to the next.
QWidget* ControlOf(Dialog& dialog, int id) { return WindowOf(dialog)->Control(id); }

// How many of Qt's image plugins the process has loaded.
int MappedImagePlugins() {
  QFile maps("/proc/self/maps");
  // A failure to read the list gives -1, which matches no expected count, so it cannot pass for
  // "no plugins".
  if (!maps.open(QIODevice::ReadOnly)) return -1;
  QSet<QByteArray> plugins;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    // A library is mapped in several pieces, each with its own line in the list. Cutting the line
    // from its first slash leaves the path alone, and the set then counts each path once.
    if (line.contains("/imageformats/")) plugins.insert(line.mid(line.indexOf('/')));
  }
  return static_cast<int>(plugins.size());
}

// Stands for a screen reader's bridge: a filter on the whole program that sees each key as it comes.
class KeyListener final : public QObject {
 public:
  // The filter needs no removal: Qt drops an event filter when its object is destroyed.
  KeyListener() { qApp->installEventFilter(this); }
  std::vector<int> heard;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) heard.push_back(static_cast<QKeyEvent*>(event)->key());
    // Returning false lets the event go on to its receiver; true would swallow the key and change
    // what the test observes.
    return false;
  }
};

}  // namespace

// Qt Test runs the slots in the order they are declared, with init before and cleanup after each
// one, even after a failure. The icon test depends on that order and has to stay first, since a
// later test may load image plugins.
class DialogTest : public QObject {
  Q_OBJECT

 private:
  // One clock serves all the tests and is not set back between them, so a test that measures time
  // takes the moment of its start and compares differences.
  VirtualClock m_clock;
  // Optional, so that init can put the clock in force and cleanup can take it out around each
  // test. A test that needs another clock nests its own ScopedClock, which ends with the test's
  // body, before cleanup.
  std::optional<ScopedClock> m_scopedClock;

 private slots:
  void init() { m_scopedClock.emplace(m_clock); }
  void cleanup() { m_scopedClock.reset(); }

  // First, while no picture has been read: the window icon's renderings are
  // read without any image plugin. A reader left to guess a format asks, and
  // so loads, every plugin there is, with its libraries.
  void theWindowIconLoadsNoImagePlugin() {
    // A red 16 by 16 picture, written as bytes: Qt's own writer would load the plugins.
    static const char kRedPng[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x10\x00\x00\x00\x10"
        "\x08\x06\x00\x00\x00\x1f\xf3\xff\x61\x00\x00\x00\x19\x49\x44\x41\x54\x78\xda\x63\xf8\xcf\xc0\xf0"
        "\x9f\x12\xcc\x30\x6a\xc0\xa8\x01\xa3\x06\x0c\x17\x03\x00\x30\xc4\xfe\x10\x8a\xc6\x4c\xe5\x00\x00"
        "\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    QTemporaryDir folder;
    QFile rendering(folder.filePath("game-16.png"));
    QVERIFY(rendering.open(QIODevice::WriteOnly));
    // The array ends with the zero that C++ adds to a string literal; taking one off the size
    // keeps it out of the file.
    QCOMPARE(rendering.write(kRedPng, sizeof kRedPng - 1), qint64(sizeof kRedPng - 1));
    // Closing writes out what is still buffered, so that WindowIcon finds a whole picture on the
    // disk.
    rendering.close();
    // Checks the starting point: with a plugin loaded already, the same count at the end would
    // prove nothing.
    QCOMPARE(MappedImagePlugins(), 0);
    // No game.ico exists in the folder. The icon has to come from the rendering that lies beside
    // that name, game-16.png.
    const QIcon icon = WindowIcon(folder.filePath("game.ico").toStdString());
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    QCOMPARE(icon.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    // Counted again only after a pixmap was asked for and its pixels read, so that decoding the
    // picture is covered as well as finding it.
    QCOMPARE(MappedImagePlugins(), 0);
  }

  void modalRunReturnsTheEndCodeAndFieldsSurviveRuns() {
    ProbeDialog dialog;
    dialog.number = 7;
    int shownAtOpen = -1;
    dialog.onInit = [&] {
      shownAtOpen = qobject_cast<QLineEdit*>(ControlOf(dialog, kEditNumber))->text().toInt();
      // The change is put off until the loop runs, while shownAtOpen is read in onInit itself;
      // this shows that the box was filled before OnInitDialog's handler was called.
      RunAfter(10, [&] {
        qobject_cast<QLineEdit*>(ControlOf(dialog, kEditNumber))->setText("8");
        dialog.SendCommand(IDOK);
      });
    };
    QCOMPARE(dialog.DoModal(), IDOK);
    QCOMPARE(shownAtOpen, 7);
    QCOMPARE(dialog.number, 8);
    QVERIFY(!dialog.IsOpen());
    // A second run starts from the fields, with a new window.
    QCOMPARE(dialog.DoModal(), IDOK);
    QCOMPARE(shownAtOpen, 8);
  }

  void nestedModalRunsEndInnermostFirst() {
    ProbeDialog outer, inner;
    std::vector<std::string> order;
    outer.onInit = [&] {
      RunAfter(5, [&] {
        inner.onInit = [&] { RunAfter(5, [&] { inner.EndDialog(IDCANCEL); }); };
        // Blocks inside the outer dialog's action until the inner run ends, so the next line runs
        // only after that. The outer dialog must still be open then.
        inner.DoModal();
        order.push_back("inner closed");
        QVERIFY(outer.IsOpen());
        outer.EndDialog(IDOK);
        outer.EndDialog(IDCANCEL);  // a second end is ignored
      });
    };
    QCOMPARE(outer.DoModal(), IDOK);
    QCOMPARE(order, std::vector<std::string>{"inner closed"});
  }

  void okRefusesToCloseWhileAValueIsOutOfRange() {
    testsupport::ScriptedBoxes boxes;
    // Puts the scripted boxes in place of the real ones for this test, so a refusal is recorded
    // instead of waiting for someone to close a box.
    ScopedMessageBoxes scoped(boxes);
    ProbeDialog dialog;
    dialog.checkRange = true;
    dialog.number = 3;
    bool stillOpenAfterBadOk = false;
    dialog.onInit = [&] {
      RunAfter(1, [&] {
        auto* edit = qobject_cast<QLineEdit*>(ControlOf(dialog, kEditNumber));
        // The box opened showing 3. Without clearing it, the typed digits would be added to that
        // one.
        edit->clear();
        QTest::keyClicks(edit, "1x-2");  // a number box takes digits only
        QCOMPARE(edit->text(), QString("12"));
        // 12 is a number but above 9, so OK brings the range message and the dialog stays open.
        // The command is handled before SendCommand returns, so IsOpen can be asked at once.
        dialog.SendCommand(IDOK);
        stillOpenAfterBadOk = dialog.IsOpen();
        // setText goes round the filter on typed keys, which is the way to get a box without a
        // number. OK then brings the other message, and 4 at last closes the dialog.
        edit->setText("x");
        dialog.SendCommand(IDOK);
        edit->setText("4");
        dialog.SendCommand(IDOK);
      });
    };
    QCOMPARE(dialog.DoModal(), IDOK);
    QVERIFY(stillOpenAfterBadOk);
    QCOMPARE(dialog.number, 4);
    QCOMPARE(boxes.Texts(),
             (std::vector<std::string>{"Please enter an integer between 0 and 9.", "Please enter an integer."}));
  }

  // A number reads in the language's digits, as the screen reader says it, and is read back from them.
  void numbersShowInTheLanguagesDigits() {
    UseLanguage("ar");
    ProbeDialog dialog;
    dialog.number = 70;
    QString shown;
    dialog.onInit = [&] {
      RunAfter(1, [&] {
        shown = qobject_cast<QLineEdit*>(ControlOf(dialog, kEditNumber))->text();
        dialog.SendCommand(IDOK);
      });
    };
    QCOMPARE(dialog.DoModal(), IDOK);
    // Set back before the checks, because a failed QCOMPARE leaves the test at once and would
    // leave the later tests in Arabic.
    UseLanguage("en");
    QCOMPARE(shown, QString::fromUtf8("\u0667\u0660"));  // seventy in Arabic-Indic digits
    QCOMPARE(dialog.number, 70);
  }

  void periodicTimerTicksOnClockTimeAndStopsWithTheWindow() {
    ProbeDialog dialog;
    int ticks = 0;
    dialog.onInit = [&] {
      // The period is 100 and the run ends at 1050, between two ticks, so the ticks at 100, 200
      // and so on to 1000 make exactly 10.
      QVERIFY(dialog.SetTimer(1, 100));
      RunAfter(1050, [&] { dialog.EndDialog(IDOK); });
    };
    dialog.onTimer = [&](int id) {
      QCOMPARE(id, 1);
      ++ticks;
    };
    const auto start = m_clock.NowMs();
    dialog.DoModal();
    // On the test's clock the run takes exactly 1050 ms, so both the count and the length can be
    // compared without any tolerance.
    QCOMPARE(ticks, 10);
    QCOMPARE(m_clock.NowMs() - start, 1050);
    QVERIFY(!dialog.SetTimer(1, 100));  // no window, no timer
  }

  void sleepBlocksTicksAndMissedTicksAreNotMadeUp() {
    ProbeDialog dialog;
    std::vector<std::int64_t> tickTimes;
    const auto start = m_clock.NowMs();
    dialog.onInit = [&] {
      dialog.SetTimer(1, 100);
      RunAfter(1000, [&] { dialog.EndDialog(IDOK); });
    };
    dialog.onTimer = [&](int) {
      tickTimes.push_back(m_clock.NowMs() - start);
      // Only the first tick sleeps: it comes at 100 and holds everything up until 600.
      if (tickTimes.size() == 1) Sleep(500);
    };
    dialog.DoModal();
    // One late tick when the pause ends, then the period from there.
    QCOMPARE(tickTimes, (std::vector<std::int64_t>{100, 600, 700, 800, 900}));
  }

  // The real clock keeps the event loop going while the program sleeps, so
  // the desktop's requests are answered; timers must still wait.
  void sleepThatKeepsTheEventLoopGoingFiresNoTimer() {
    // Takes the place of the clock from init for this test; its duringSleep hook lets the test act
    // in the middle of a Sleep call.
    testsupport::TestClock clock;
    ScopedClock scoped(clock);
    int sleeps = 0;
    clock.duringSleep = [&](int) {
      // Runs the event loop in the middle of the sleep, the moment at which a timer or a waiting
      // action could wrongly get through.
      QCoreApplication::processEvents();
      ++sleeps;
    };
    ProbeDialog dialog;
    std::vector<std::int64_t> tickTimes;
    const auto start = clock.NowMs();
    bool actionRanInSleep = false;
    dialog.onInit = [&] {
      dialog.SetTimer(1, 100);
      RunAfter(1000, [&] { dialog.EndDialog(IDOK); });
    };
    dialog.onTimer = [&](int) {
      tickTimes.push_back(clock.NowMs() - start);
      if (tickTimes.size() != 1) return;
      // The action is due at once, so it would run in the sleep if anything let it. The counter
      // goes up only after the loop has been run, so a value of 0 here means the sleep was still
      // on.
      RunAfter(0, [&] { actionRanInSleep = sleeps == 0; });
      Sleep(500);
    };
    dialog.DoModal();
    QCOMPARE(sleeps, 1);
    QVERIFY(!actionRanInSleep);
    // The times are the same as with the clock that runs no events while it sleeps.
    QCOMPARE(tickTimes, (std::vector<std::int64_t>{100, 600, 700, 800, 900}));
  }

  // While the program sleeps, a screen reader's bridge gets the keys as they come; the dialog gets
  // the keys and clicks after the sleep, in order, as if they had waited for it.
  void sleepKeepsTheDialogsInputForAfterButNotTheScreenReaders() {
    testsupport::TestClock clock;
    ScopedClock scoped(clock);
    int sleeps = 0;
    // Made before the dialog and listening to the whole application, so it hears keys whether or
    // not the dialog takes them.
    KeyListener listener;
    ProbeDialog dialog;
    std::vector<std::string> handled;
    std::vector<int> heardDuringSleep;
    QString typed;
    dialog.filter = [&](const InputMessage& m) {
      if (m.kind == InputMessage::Kind::KeyDown) handled.push_back("key " + std::to_string(m.key));
      if (m.kind == InputMessage::Kind::LeftButtonDown) handled.push_back("click " + std::to_string(m.controlId));
      // The counter is still 0 until the sleep is nearly over, so a message that gets through too
      // soon leaves an extra entry and spoils the comparison at the end.
      if (sleeps == 0) handled.push_back("during the sleep");
      return FilterResult::Translate;
    };
    clock.duringSleep = [&](int) {
      QTest::keyClick(ControlOf(dialog, kEditText), Qt::Key_S);
      QTest::mouseClick(ControlOf(dialog, kClickArea), Qt::LeftButton);
      QTest::keyClick(ControlOf(dialog, kEditText), Qt::Key_M);
      // Copied while the sleep is still on, so that keys handed to the dialog afterwards cannot
      // add to the list.
      heardDuringSleep = listener.heard;
      QCoreApplication::processEvents();
      ++sleeps;
    };
    dialog.onInit = [&] {
      RunAfter(10, [&] {
        // The focus is set before the sleep.
        ControlOf(dialog, kEditText)->setFocus();
        Sleep(500);
        // Still nothing when Sleep returns: the kept input is handed on only once this action has
        // gone back to the event loop. The next action, 10 ms later, is where the typed text can
        // be read.
        QCOMPARE(handled, std::vector<std::string>{});
        RunAfter(10, [&] {
          typed = qobject_cast<QLineEdit*>(ControlOf(dialog, kEditText))->text();
          dialog.EndDialog(IDOK);
        });
      });
    };
    dialog.DoModal();
    QCOMPARE(heardDuringSleep, (std::vector<int>{Qt::Key_S, Qt::Key_M}));
    // Key codes are the capital letters' codes, 83 for S and 77 for M. The click stands between
    // them, so the order is kept across keys and mouse, while the box receives the small letters.
    QCOMPARE(handled, (std::vector<std::string>{"key 83", "click " + std::to_string(kClickArea), "key 77"}));
    QCOMPARE(typed, QString("sm"));
  }

  void killTimerStopsOnlyThatTimer() {
    ProbeDialog dialog;
    std::vector<int> ids;
    dialog.onInit = [&] {
      dialog.SetTimer(1, 100);
      dialog.SetTimer(2, 250);
      // The end at 550 lies after the second timer's ticks at 250 and 500 and before its third at
      // 750.
      RunAfter(550, [&] { dialog.EndDialog(IDOK); });
    };
    dialog.onTimer = [&](int id) {
      ids.push_back(id);
      // Stops the timer from within its own tick, after one tick at 100; the other timer has to go
      // on undisturbed.
      if (id == 1) dialog.KillTimer(1);
    };
    dialog.DoModal();
    QCOMPARE(ids, (std::vector<int>{1, 2, 2}));
  }

  // The standard look draws the menu bar's overflow arrow itself, and only when it is shown.
  void standardLookDrawsTheOverflowArrow() {
    ApplyStandardLook();
    const QIcon arrow = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QImage drawn = arrow.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    int inked = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      // Counts pixels that are more than half opaque. An empty icon gives 0; asking for at least 8
      // of 256 leaves the arrow's exact shape free to change.
      for (int x = 0; x < drawn.width(); ++x) inked += qAlpha(drawn.pixel(x, y)) > 128 ? 1 : 0;
    }
    QVERIFY2(inked >= 8, qPrintable(QString::number(inked)));
  }

  void escapeCancelsUnlessTheFilterPassesItOn() {
    ProbeDialog dialog;
    dialog.filter = [](const InputMessage& m) {
      // PassOn keeps the dialog from acting on the key as Escape, so the first press leaves it
      // open. With the filter taken away, the second press cancels, and a cancel count of 1 shows
      // that the first did not count.
      return m.kind == InputMessage::Kind::KeyDown && m.key == InputMessage::kEscape ? FilterResult::PassOn
                                                                                     : FilterResult::Translate;
    };
    dialog.onInit = [&] {
      RunAfter(1, [&] {
        QTest::keyClick(ControlOf(dialog, kEditText), Qt::Key_Escape);
        QVERIFY(dialog.IsOpen());
        dialog.filter = nullptr;
        QTest::keyClick(ControlOf(dialog, kEditText), Qt::Key_Escape);
      });
    };
    QCOMPARE(dialog.DoModal(), IDCANCEL);
    QCOMPARE(dialog.cancels, 1);
  }

  void enterWithoutButtonsIsOk() {
    ProbeDialog dialog;
    dialog.onInit = [&] {
      RunAfter(1, [&] {
        qobject_cast<QLineEdit*>(ControlOf(dialog, kEditText))->setText("  spaced name ");
        // The template has no default button to press, so Enter itself has to end the run as OK.
        // The text's leading and trailing spaces must come back untouched.
        QTest::keyClick(ControlOf(dialog, kEditText), Qt::Key_Return);
      });
    };
    QCOMPARE(dialog.DoModal(), IDOK);
    QCOMPARE(dialog.text, std::string("  spaced name "));
  }

  void clicksOnANotifyStaticAreCommandsUnlessDiscardedOrCaptured() {
    ProbeDialog dialog;
    bool discard = true;
    dialog.filter = [&](const InputMessage& m) {
      // Only the press is discarded. The release that follows still gets through, and without its
      // press it must not count as a click.
      return discard && m.kind == InputMessage::Kind::LeftButtonDown ? FilterResult::Discard : FilterResult::Translate;
    };
    dialog.onInit = [&] {
      RunAfter(1, [&] {
        QWidget* area = ControlOf(dialog, kClickArea);
        QTest::mouseClick(area, Qt::LeftButton);
        QVERIFY(dialog.commands.empty());
        discard = false;
        // With the mouse captured by the dialog, a click over the area belongs to the dialog and
        // is no command. The list is never cleared, so the single entry at the end covers all
        // three clicks.
        dialog.SetCapture();
        QTest::mouseClick(area, Qt::LeftButton);
        QVERIFY(dialog.commands.empty());
        dialog.ReleaseCapture();
        QTest::mouseClick(area, Qt::LeftButton);
        QCOMPARE(dialog.commands, std::vector<int>{kClickArea});
        dialog.EndDialog(IDOK);
      });
    };
    dialog.DoModal();
  }

  void paintedAreaStaysUntilErased() {
    ProbeDialog dialog;
    int paints = 0;
    dialog.onPaint = [&](PaintContext& dc) {
      ++paints;
      // Only the first paint draws, so anything red seen later was kept, not drawn anew.
      if (paints == 1) dc.FillRect({0, 0, 20, 20}, RGB(255, 0, 0));
    };
    dialog.onInit = [&] {
      RunAfter(1, [&] {
        QCOMPARE(paints, 1);
        // Pixel (5, 5) lies inside the red square and clear of the controls, the nearest of which
        // starts at (15, 16).
        QCOMPARE(dialog.Snapshot().PixelAt(5, 5), 0xFF0000u);
        dialog.Invalidate(false);
        // Paints at once instead of waiting for the loop, so the count and the pixels can be
        // checked on the next lines.
        dialog.UpdateWindow();
        QCOMPARE(paints, 2);
        QCOMPARE(dialog.Snapshot().PixelAt(5, 5), 0xFF0000u);  // nothing drawn, nothing lost
        dialog.Invalidate(true);
        dialog.UpdateWindow();
        QCOMPARE(dialog.Snapshot().PixelAt(5, 5), 0x000000u);  // erased with the dialog's brush
        dialog.EndDialog(IDOK);
      });
    };
    dialog.DoModal();
  }

  void treeKeepsOrderImagesAndReportsExpansion() {
    ProbeDialog dialog;
    ImageList images;
    images.Create(16, 16);
    QCOMPARE(images.AddThemeIcon("computer"), 0);
    QCOMPARE(images.AddThemeIcon("folder"), 1);
    QCOMPARE(images.AddThemeIcon("folder-open"), 2);
    dialog.onInit = [&] {
      TreeControl* tree = dialog.GetTreeControl(kTree);
      QVERIFY(tree);
      tree->SetImageList(&images);
      const TreeItem root = tree->InsertItem("My Computer", 0, 0, kNoItem);
      const TreeItem a = tree->InsertItem("a", 1, 2, root);
      const TreeItem b = tree->InsertItem("b", 1, 2, root);
      // An unnamed child is enough to make its parent count as having something below it, as the
      // check of ItemHasChildren shows.
      tree->InsertItem("", 0, 0, a);
      QCOMPARE(tree->GetRootItem(), root);
      QCOMPARE(tree->GetChildItem(root), a);
      QCOMPARE(tree->GetNextSiblingItem(a), b);
      QCOMPARE(tree->GetNextSiblingItem(b), kNoItem);
      QCOMPARE(tree->GetParentItem(b), root);
      QVERIFY(tree->ItemHasChildren(a));
      QVERIFY(!tree->ItemHasChildren(b));
      // The list holds only images 0 to 2. The item still keeps 5 and 6 as given, so the indices
      // are not checked against the list.
      QVERIFY(tree->SetItemImage(b, 5, 6));
      int image = 0, selected = 0;
      QVERIFY(tree->GetItemImage(b, image, selected));
      QCOMPARE(std::pair(image, selected), std::pair(5, 6));
      tree->Expand(a, true);
      tree->Expand(a, false);
      QCOMPARE(dialog.expansions, (std::vector<std::pair<TreeItem, bool>>{{a, true}, {a, false}}));
      // Takes the item's own child along with it. The root then has one child left, b.
      tree->DeleteItem(a);
      QCOMPARE(tree->GetChildCount(root), 1);
      QCOMPARE(tree->GetItemText(tree->GetChildItem(root)), std::string("b"));
      QVERIFY(tree->SelectItem(b));
      QCOMPARE(tree->GetSelectedItem(), b);
      dialog.EndDialog(IDOK);
    };
    dialog.DoModal();
    // The tree ends with the window, so asking for it after the run gives null. The image list is
    // the test's own and can still be changed: removing one of three leaves two.
    QVERIFY(!dialog.GetTreeControl(kTree));
    QVERIFY(images.Remove(1));
    QCOMPARE(images.GetImageCount(), 2);
  }

  void keysOpenAtMostOneLevelAndNeverAnItemWithNothingBelow() {
    ProbeDialog dialog;
    dialog.onInit = [&] {
      TreeControl* tree = dialog.GetTreeControl(kTree);
      auto* widget = qobject_cast<QTreeView*>(ControlOf(dialog, kTree));
      const TreeItem root = tree->InsertItem("My Computer", 0, 0, kNoItem);
      const TreeItem drive = tree->InsertItem("File System", 0, 0, root);
      const TreeItem folder = tree->InsertItem("home", 0, 0, drive);
      const TreeItem placeholder = tree->InsertItem("", 0, 0, folder);
      // "*" would open everything below, and a tree that fills items as they open would never stop.
      tree->SelectItem(root);
      // Qt's tree view opens the whole branch on this key by default. Here only the root may open,
      // and the levels below it must stay closed.
      QTest::keyClick(widget, Qt::Key_Asterisk);
      QVERIFY(tree->IsExpanded(root));
      QVERIFY(!tree->IsExpanded(drive));
      QVERIFY(!tree->IsExpanded(folder));
      // A placeholder shows no row: a folder opened on nothing else shows nothing under it,
      // it cannot be chosen, and no key opens it further.
      tree->Expand(drive, true);
      tree->Expand(folder, true);
      QStringList rows;
      // Walks the rows that the view really shows, from the top down until no row is left, so an
      // item that exists but is hidden does not appear.
      for (QModelIndex row = widget->model()->index(0, 0); row.isValid(); row = widget->indexBelow(row)) {
        rows << row.data().toString();
      }
      QCOMPARE(rows, QStringList({"My Computer", "File System", "home"}));
      QVERIFY(!tree->SelectItem(placeholder));
      QVERIFY(tree->SelectItem(folder));
      QTest::keyClick(widget, Qt::Key_Plus);
      QTest::keyClick(widget, Qt::Key_Asterisk);
      QVERIFY(!tree->IsExpanded(placeholder));
      QCOMPARE(tree->GetSelectedItem(), folder);
      // Each item was opened once: the asterisk opened the root, Expand opened the other two, and
      // the keys pressed on the opened folder added no further report.
      QCOMPARE(dialog.expansions,
               (std::vector<std::pair<TreeItem, bool>>{{root, true}, {drive, true}, {folder, true}}));
      dialog.EndDialog(IDOK);
    };
    dialog.DoModal();
  }

  void aWindowOpenedWithoutOwnerBelongsToTheOneThatOpenedItAndSharesItsLayer() {
    ProbeDialog outer, inner;
    DialogTemplate onTop = TestTemplate();
    onTop.style |= kSystemModal;
    Dialog topmost(onTop);
    QWidget* innerOwner = nullptr;
    // Starts as the opposite of what is expected, so the check fails if the inner dialog's handler
    // never ran.
    bool innerOnTop = true;
    bool boxOnTop = false;
    const QWidget* boxOwner = nullptr;
    outer.onInit = [&] {
      RunAfter(5, [&] {
        inner.onInit = [&] {
          innerOwner = WindowOf(inner)->parentWidget();
          innerOnTop = WindowOf(inner)->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
          inner.EndDialog(IDOK);
        };
        inner.DoModal();
        // The outer window is still open here, so its pointer can be compared. Later boxOwner is
        // compared only with null, because its window may be gone by then.
        QCOMPARE(innerOwner, static_cast<QWidget*>(WindowOf(outer)));
        QVERIFY(!innerOnTop);
        QCOMPARE(OwnerWindow(nullptr), static_cast<QWidget*>(WindowOf(outer)));
        outer.EndDialog(IDOK);
      });
    };
    outer.DoModal();
    QCOMPARE(OwnerWindow(nullptr), static_cast<QWidget*>(nullptr));
    // Owned by a window that stays on top, a window stays on top too.
    inner.onInit = [&] {
      boxOwner = WindowOf(inner)->parentWidget();
      boxOnTop = WindowOf(inner)->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      inner.EndDialog(IDOK);
    };
    // Queued before the run starts, because a plain Dialog has no onInit handler to do it from.
    // The action waits until the topmost dialog's loop runs.
    RunAfter(5, [&] {
      inner.DoModal();
      topmost.EndDialog(IDOK);
    });
    topmost.DoModal();
    QVERIFY(boxOwner != nullptr);
    QVERIFY(boxOnTop);
  }

  void aWindowOpenedOverOneWithoutFrameRunsInsideItWithTheKeys() {
    // A board and its banner: neither has a frame; the banner is smaller.
    DialogTemplate frameless = TestTemplate();
    // Replaces the whole style, which drops kCaption and kSystemMenu, the parts that would give
    // the window a frame.
    frameless.style = kSystemModal | kCentered;
    DialogTemplate small = frameless;
    small.units = {100, 40};
    small.controls = {{kClickArea, ControlKind::Frame, {10, 10, 40, 20}, "", kNotify}};
    ProbeDialog board(frameless), banner(small);
    bool checked = false;
    board.onInit = [&] {
      RunAfter(1, [&] {
        QWidget* boardWindow = WindowOf(board);
        // Gives the board a known focus before the banner opens, to be compared with the focus
        // after it has closed.
        board.SetFocus(kEditText);
        banner.onInit = [&] {
          RunAfter(1, [&] {
            QWidget* bannerWindow = WindowOf(banner);
            // The banner is a child widget inside the board, not a window of its own. That is also
            // why the focus is asked of the board's window below.
            QVERIFY(!bannerWindow->isWindow());
            QCOMPARE(bannerWindow->window(), boardWindow);
            // Allows up to 2 pixels in all, since halving odd sizes rounds.
            QVERIFY((bannerWindow->geometry().center() - boardWindow->rect().center()).manhattanLength() <= 2);
            // The board takes neither clicks nor keys while the banner runs; the banner has the keys.
            QTest::mouseClick(ControlOf(board, kClickArea), Qt::LeftButton);
            QTest::keyClick(ControlOf(board, kEditText), Qt::Key_Escape);
            QVERIFY(board.commands.empty());
            QCOMPARE(board.cancels, 0);
            QWidget* focus = boardWindow->focusWidget();
            QVERIFY(focus == bannerWindow || bannerWindow->isAncestorOf(focus));
            QTest::mouseClick(ControlOf(banner, kClickArea), Qt::LeftButton);
            QCOMPARE(banner.commands, std::vector<int>{kClickArea});
            QTest::keyClick(focus, Qt::Key_Escape);
            checked = true;
          });
        };
        // Returns to the board's action only when Escape has cancelled the banner. The board must
        // not have counted that Escape, so its own cancel count ends at 1.
        QCOMPARE(banner.DoModal(), IDCANCEL);
        QVERIFY(checked);
        // The board has its focus, its clicks and its keys back.
        QCOMPARE(boardWindow->focusWidget(), ControlOf(board, kEditText));
        QTest::mouseClick(ControlOf(board, kClickArea), Qt::LeftButton);
        QCOMPARE(board.commands, std::vector<int>{kClickArea});
        QTest::keyClick(ControlOf(board, kEditText), Qt::Key_Escape);
      });
    };
    QCOMPARE(board.DoModal(), IDCANCEL);
    QCOMPARE(board.cancels, 1);
  }

  void aWindowRunInsideAnotherKeepsTheDesktopsColoursAndNotTheHostsBlack() {
    DialogTemplate frameless = TestTemplate();
    frameless.style = kSystemModal | kCentered;
    DialogTemplate small = frameless;
    small.units = {100, 40};
    small.controls = {{IDC_STATIC, ControlKind::Text, {5, 5, 90, 10}, "Words", kNone}};
    ProbeDialog board(frameless);  // paints itself black
    Dialog entry(small);           // keeps the standard colours
    QColor window, text;
    board.onInit = [&] {
      RunAfter(1, [&] {
        // Queued before DoModal, which blocks, so that it runs while the entry window is open
        // inside the board.
        RunAfter(1, [&] {
          window = WindowOf(entry)->palette().color(QPalette::Window);
          text = WindowOf(entry)->findChild<QLabel*>()->palette().color(QPalette::WindowText);
          entry.EndDialog(IDOK);
        });
        entry.DoModal();
        board.EndDialog(IDOK);
      });
    };
    board.DoModal();
    QCOMPARE(window, QApplication::palette().color(QPalette::Window));
    QCOMPARE(text, QApplication::palette().color(QPalette::WindowText));
    // Different colours for words and ground mean that the words can be seen; the host's black
    // taken over for just one of the two could hide them.
    QVERIFY(window != text);
  }

  void aWindowWithoutOwnerIsOneOfItsOwnAndAWindowThatGaveWayOwnsNone() {
    DialogTemplate frameless = TestTemplate();
    frameless.style = kSystemModal | kCentered;
    ProbeDialog main, board(frameless);
    QWidget* boardOwner = nullptr;
    // Starts as a type the test does not expect. The owner starts as null, which is the expected
    // answer, so it is this value that shows the handler ran.
    Qt::WindowType boardType = Qt::Widget;
    main.onInit = [&] {
      RunAfter(1, [&] {
        QCOMPARE(WindowOf(main)->windowType(), Qt::Window);
        // Minimised for the game, the main window owns none of its windows.
        main.Minimize();
        QVERIFY(main.IsIconic());
        board.onInit = [&] {
          RunAfter(1, [&] {
            boardOwner = WindowOf(board)->parentWidget();
            boardType = WindowOf(board)->windowType();
            // Asked besides the parent widget, because the window system keeps its own link
            // between windows. The native window exists only once the board is shown, hence the
            // RunAfter.
            QCOMPARE(WindowOf(board)->windowHandle()->transientParent(), static_cast<QWindow*>(nullptr));
            board.EndDialog(IDOK);
          });
        };
        board.DoModal();
        main.Restore();
        QVERIFY(!main.IsIconic());
        main.EndDialog(IDOK);
      });
    };
    main.DoModal();
    QCOMPARE(boardOwner, static_cast<QWidget*>(nullptr));
    QCOMPARE(boardType, Qt::Window);
  }

  void controlsMoveShowAndHideByPixel() {
    ProbeDialog dialog;
    dialog.onInit = [&] {
      // The sizes fit edges that are converted and cut to whole pixels before they are subtracted,
      // at 1.5 pixels across and 13/8 down. From 10 to 24 units down gives 16 to 39, so 23 high. A
      // button of the same 14 units at 80 runs from 130 to 152 and is 22 high.
      QCOMPARE(dialog.GetControlRect(kEditNumber), (Rect{15, 16, 60, 23}));
      // These are pixels, not dialog units, and come back as they were given.
      dialog.SetControlPos(kClickArea, {60, 0, 125, 125}, true);
      QCOMPARE(dialog.GetControlRect(kClickArea), (Rect{60, 0, 125, 125}));
      dialog.ShowControl(kClickArea, false);
      QVERIFY(!dialog.IsControlVisible(kClickArea));
      dialog.EndDialog(IDOK);
    };
    dialog.DoModal();
  }

  // Which controls the keys reach: by Tab those with a tab stop (a click area
  // only when it reports clicks), every button, and an edit box also by a click.
  void eachKindOfControlTakesTheKeysAsItsStyleSays_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("style");
    QTest::addColumn<Qt::FocusPolicy>("policy");
    const auto row = [](const char* name, ControlKind kind, unsigned style, Qt::FocusPolicy policy) {
      // The kind travels through the test table as an int and is turned back into a ControlKind in
      // the test. The values must follow the order of the columns above.
      QTest::newRow(name) << int(kind) << style << policy;
    };
    row("edit box", ControlKind::Edit, kBorder, Qt::ClickFocus);
    row("edit box with a tab stop", ControlKind::Edit, kBorder | kTabStop, Qt::StrongFocus);
    row("text", ControlKind::Text, kNone, Qt::NoFocus);
    row("button", ControlKind::PushButton, kNone, Qt::StrongFocus);
    row("default button", ControlKind::DefPushButton, kNone, Qt::StrongFocus);
    row("click area", ControlKind::Frame, kNotify, Qt::NoFocus);
    row("click area with a tab stop", ControlKind::Frame, kNotify | kTabStop, Qt::TabFocus);
    row("picture with a tab stop", ControlKind::Picture, kTabStop, Qt::NoFocus);
    row("tree", ControlKind::TreeView, kHasButtons, Qt::NoFocus);
    row("tree with a tab stop", ControlKind::TreeView, kHasButtons | kTabStop, Qt::StrongFocus);
  }
  void eachKindOfControlTakesTheKeysAsItsStyleSays() {
    QFETCH(int, kind);
    QFETCH(unsigned, style);
    QFETCH(Qt::FocusPolicy, policy);
    enum : int { kControl = 120 };
    DialogTemplate t = TestTemplate();
    t.controls = {{kControl, ControlKind(kind), {10, 10, 40, 14}, "Go", style}};
    ProbeDialog dialog(t);
    // No row expects WheelFocus, so a policy that was never read cannot pass.
    Qt::FocusPolicy taken = Qt::WheelFocus;
    dialog.onInit = [&] {
      taken = ControlOf(dialog, kControl)->focusPolicy();
      dialog.EndDialog(IDOK);
    };
    dialog.DoModal();
    QCOMPARE(taken, policy);
  }

  void aNumberBoxTakesDigitsAlone() {
    ProbeDialog dialog;
    QString typed;
    dialog.onInit = [&] {
      auto* box = qobject_cast<QLineEdit*>(ControlOf(dialog, kEditNumber));
      box->clear();
      // The letter, the minus sign and the space are dropped one by one, and the digits around
      // them stay: "4a-2 " becomes 42.
      QTest::keyClicks(box, "4a-2 ");
      typed = box->text();
      dialog.EndDialog(IDOK);
    };
    dialog.DoModal();
    QCOMPARE(typed, QStringLiteral("42"));
  }

  // Laid out from the right, a window's controls lie mirrored and its texts
  // start at the right, while pictures and the click areas over them keep
  // their places, and so does every control of a window laid out over its own
  // art. A change of language lays an open window out again, both ways, and
  // the program still speaks of places as from the left.
  void fromTheRightControlsAreMirroredButArtIsNot_data() {
    QTest::addColumn<bool>("painted");
    QTest::newRow("a window of controls") << false;
    QTest::newRow("a window laid out over its art") << true;
  }
  void fromTheRightControlsAreMirroredButArtIsNot() {
    QFETCH(bool, painted);
    enum : int { kLabel = 110, kButton = 111, kPicture = 112 };
    DialogTemplate t = TestTemplate();
    // Adds kPaintedLayout to the template's style for the window over its own art; the other case
    // adds kDialogNone.
    t.style |= painted ? kPaintedLayout : kDialogNone;
    t.controls.push_back({kLabel, ControlKind::Text, {10, 62, 80, 8}, "Name", kNone});
    t.controls.push_back({kButton, ControlKind::PushButton, {10, 80, 40, 14}, "OK", kTabStop});
    t.controls.push_back({kPicture, ControlKind::Picture, {150, 62, 20, 20}, "", kNone});
    const int width = DialogUnitsToPixelsX(200);
    const QRect buttonFromTheLeft(15, 130, 60, 22);
    // The mirrored place keeps the same distance from the other edge: with a width of 300, 300 -
    // 15 - 60 puts the button at 225.
    const QRect buttonFromTheRight(width - 15 - 60, 130, 60, 22);
    // Where the controls lie and which side the label's text starts at.
    const auto check = [&](Dialog& dialog, bool fromTheRight) {
      // Only the reading direction follows the language in both cases. Places and the text's side
      // change only when the window is not laid out over its art.
      const bool mirrored = fromTheRight && !painted;
      QCOMPARE(ControlOf(dialog, kButton)->geometry(), mirrored ? buttonFromTheRight : buttonFromTheLeft);
      QCOMPARE(ControlOf(dialog, kEditText)->x(), mirrored ? width - 15 - 120 : 15);
      QCOMPARE(ControlOf(dialog, kClickArea)->x(), 150);
      QCOMPARE(ControlOf(dialog, kPicture)->x(), 225);
      auto* label = qobject_cast<QLabel*>(ControlOf(dialog, kLabel));
      QCOMPARE(label->isRightToLeft(), fromTheRight);
      // Qt swaps left and right in a plain alignment when the direction is from the right, so the
      // side must be worked out from both. Over art the label reads from the right and yet stays
      // at the left.
      const Qt::Alignment side = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
      QCOMPARE(side & (Qt::AlignLeft | Qt::AlignRight), mirrored ? Qt::AlignRight : Qt::AlignLeft);
      // Asked through the dialog, the button is at 15 in both directions; only the widget's real
      // place differs.
      QCOMPARE(dialog.GetControlRect(kButton), (Rect{15, 130, 60, 22}));
    };
    UseLanguage("ar");
    ProbeDialog dialog(t);
    bool checked = false;
    testsupport::WithWindow(dialog, [&] {
      check(dialog, true);
      // A place the program gives is from the left too.
      dialog.SetControlPos(kButton, Rect{20, 130, 60, 22});
      // In a mirrored window, 20 from the left becomes 300 - 20 - 60 = 220 on the screen.
      QCOMPARE(ControlOf(dialog, kButton)->x(), painted ? 20 : width - 20 - 60);
      // Put back, since the checks that follow expect the button at its first place.
      dialog.SetControlPos(kButton, Rect{15, 130, 60, 22});
      // The window stays open through both changes of language, so this covers laying out again in
      // either direction, not just at opening.
      UseLanguage("en");
      check(dialog, false);
      UseLanguage("ar");
      check(dialog, true);
      checked = true;
    });
    UseLanguage("en");
    QVERIFY(checked);
  }
};

// Makes the application object and runs the slots. The generated code included after it is needed
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(DialogTest)
#include "dialog_test.moc"
