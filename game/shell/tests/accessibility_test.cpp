// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <memory>
#include <string>

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "game/board/board_banners.h"
#include "game/board/board_dialog.h"
#include "game/board/name_entry_dialog.h"
#include "game/resources/game_resources.h"
#include "game/resources/resource_ids.h"
#include "game/shell/about_dialog.h"
#include "game/shell/end_banners.h"
#include "game/shell/main_dialog.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "tests/support/counting_random.h"
#include "tests/support/stored_values.h"
#include "tests/support/widget_support.h"

// What a screen reader is told about every window of the game, read the way
// one reads it: through the accessibility interfaces Qt hands out.

using namespace game;
using testsupport::Control;
using testsupport::Key;
using testsupport::SetGameValue;
using testsupport::Window;
using testsupport::WithWindow;

namespace {

QString Told(QWidget* widget, QAccessible::Text text = QAccessible::Name) {
  QAccessibleInterface* face = widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  return face != nullptr ? face->text(text) : QString("<no interface>");
}

// Card pictures `first` to `last` of a level, each a blue square, in an installation's folder.
bool InstallPictures(const QTemporaryDir& installation, int level, int first, int last) {
  const QString folder = QString("images/Level%1").arg(level);
  if (!QDir(installation.path()).mkpath(folder)) return false;
  QImage face(8, 8, QImage::Format_RGB32);
  face.fill(Qt::blue);
  for (int picture = first; picture <= last; ++picture) {
    if (!face.save(installation.filePath(folder + QString("/Pic%1.bmp").arg(picture)), "BMP")) return false;
  }
  return true;
}

QAccessible::Role RoleOf(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face != nullptr ? face->role() : QAccessible::NoRole;
}

// Every control of the window, those without an id included, must be named.
QStringList UnnamedControls(platform::Dialog& dialog) {
  QStringList unnamed;
  for (QWidget* control : testsupport::Controls(dialog)) {
    if (Told(control).trimmed().isEmpty()) {
      unnamed << QString("%1 at %2,%3").arg(control->metaObject()->className()).arg(control->x()).arg(control->y());
    }
  }
  return unnamed;
}

// The one picture of a banner, which has no id.
QWidget* Picture(platform::Dialog& dialog) {
  for (QWidget* control : testsupport::Controls(dialog)) {
    if (testsupport::IsPicture(control)) return control;
  }
  return nullptr;
}

void Press(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(face != nullptr && face->actionInterface() != nullptr);
  QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// What a screen reader reads in the window's client area, item by item, in order.
QStringList ReadingOrder(platform::Dialog& dialog) {
  QStringList names;
  QAccessibleInterface* client = QAccessible::queryAccessibleInterface(testsupport::Client(dialog));
  for (int i = 0; client != nullptr && i < client->childCount(); ++i) {
    QAccessibleInterface* item = client->child(i);
    names << (item != nullptr ? item->text(QAccessible::Name) : QString("<none>"));
    if (item != nullptr && client->indexOfChild(item) != i) names << "<index differs>";
  }
  return names;
}

// The window's gauge as a screen reader finds it: "name (value/maximum)".
QString GaugeRead(platform::Dialog& dialog) {
  QAccessibleInterface* client = QAccessible::queryAccessibleInterface(testsupport::Client(dialog));
  for (int i = 0; client != nullptr && i < client->childCount(); ++i) {
    QAccessibleInterface* item = client->child(i);
    QAccessibleValueInterface* value = item != nullptr ? item->valueInterface() : nullptr;
    if (item == nullptr || value == nullptr) continue;
    return QString("%1 (%2/%3)")
        .arg(item->text(QAccessible::Name))
        .arg(value->currentValue().toInt())
        .arg(value->maximumValue().toInt());
  }
  return "<no gauge>";
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testsupport::TestEnvironment> m_world;

 private slots:
  void init() { m_world = std::make_unique<testsupport::TestEnvironment>(); }
  void cleanup() { m_world.reset(); }

  void mainWindowReadsTheLeaderBoardAsEntries() {
    QVERIFY(SetGameValue("Highscore1", "1240"));
    QVERIFY(SetGameValue("Name1", "Ada"));
    QVERIFY(SetGameValue("Highscore2", "980"));
    MainDialog dialog;
    WithWindow(dialog, [&] {
      QCOMPARE(Told(Window(dialog)), QString("Brindle - The memory game"));
      QCOMPARE(Told(Control(dialog, IDC_NAME1)), QString("Place 1: Ada, 1240"));
      QCOMPARE(Told(Control(dialog, IDC_NAME1 + 1)), QString("Place 2: no name, 980"));
      QCOMPARE(Told(Control(dialog, IDC_SCORE1)), QString("Place 1 score"));
      QCOMPARE(Told(Control(dialog, IDC_SCORE1), QAccessible::Value), QString("1240"));
      QCOMPARE(Told(Control(dialog, IDC_SCORE5), QAccessible::Value), QString("0"));
      QCOMPARE(Told(Control(dialog, IDC_START)), QString("Start a game"));
      QCOMPARE(RoleOf(Control(dialog, IDC_START)), QAccessible::Button);
      QCOMPARE(UnnamedControls(dialog), QStringList());
      // Read from the start area, then place by place from the first, each name before its score.
      QCOMPARE(ReadingOrder(dialog).mid(0, 5), QStringList({"Start a game", "Place 1: Ada, 1240", "Place 1 score",
                                                            "Place 2: no name, 980", "Place 2 score"}));
      QCOMPARE(ReadingOrder(dialog).last(), QString("Place 5 score"));

      // A new table read after a game is told anew.
      QVERIFY(SetGameValue("Name1", "Bo"));
      dialog.ReloadLeaderBoard();
      QCOMPARE(Told(Control(dialog, IDC_NAME1)), QString("Place 1: Bo, 1240"));
    });
  }

  // How to play is found by keys alone: the window says how to start, Tab
  // reaches the start control, which Enter presses, and F10 opens the menu.
  void keysAPlayerCanDiscover() {
    struct CountingGames final : MainDialog {
      int games = 0;
      board::BoardOutcome RunBoard(const board::BoardSetup& setup) override {
        ++games;
        return {true, false, false, setup.score, setup.lives, setup.highScore};
      }
    } dialog;
    QString menuOpened;
    WithWindow(dialog, [&] {
      QVERIFY(Told(Window(dialog), QAccessible::Description).startsWith("Press Space to start a game."));
      Control(dialog, IDC_START)->clearFocus();
      QTest::keyClick(Window(dialog), Qt::Key_Tab);
      QCOMPARE(testsupport::FocusedControl(dialog), IDC_START);
      QTest::keyClick(Control(dialog, IDC_START), Qt::Key_Return);

      Key(dialog, Qt::Key_F10);
      if (QWidget* popup = QApplication::activePopupWidget()) {
        if (auto* menu = qobject_cast<QMenu*>(popup)) menuOpened = menu->title();
        popup->close();
      }
    });
    QCOMPARE(dialog.games, 1);
    QCOMPARE(menuOpened, QString("Difficulty"));
  }

  void boardTellsCardsBoxesAndItsBanner() {
    QTemporaryDir installation;
    QVERIFY(InstallPictures(installation, 2, 13, 18));
    testsupport::ScopedCurrentFolder inside(installation.path().toStdString());

    board::BoardDialog dialog;
    QString banner, start, quit, boardName;
    QAccessible::Role startRole = QAccessible::NoRole;
    QStringList unnamedBanner;
    platform::RunAfter(10, [&] {
      board::LevelStartDialog& level = dialog.levelStartDialog;
      banner = Told(Window(level));
      start = Told(Control(level, IDC_LEVEL_START));
      quit = Told(Control(level, IDC_LEVEL_QUIT));
      startRole = RoleOf(Control(level, IDC_LEVEL_START));
      unnamedBanner = UnnamedControls(level);
      Press(Control(level, IDC_LEVEL_START));  // as an assistive tool would
    });
    QStringList unnamedBoard;
    QString score, scoreValue, lives, livesValue, high, highValue;
    platform::RunAfter(4200, [&] {
      boardName = Told(Window(dialog));
      score = Told(Control(dialog, IDC_SCORE));
      scoreValue = Told(Control(dialog, IDC_SCORE), QAccessible::Value);
      lives = Told(Control(dialog, IDC_LIVES));
      livesValue = Told(Control(dialog, IDC_LIVES), QAccessible::Value);
      high = Told(Control(dialog, IDC_HIGH_SCORE));
      highValue = Told(Control(dialog, IDC_HIGH_SCORE), QAccessible::Value);
      unnamedBoard = UnnamedControls(dialog);
      Key(dialog, Qt::Key_Return);
    });
    dialog.Run(
        {.level = 2, .stage = 3, .previewMs = 4000, .timeFactor = 3, .score = 120, .lives = 2, .highScore = 500});

    QCOMPARE(banner, QString("Level 2.3: click or press Space to start, Q to quit"));
    QCOMPARE(start, QString("Click here to Start!"));
    QCOMPARE(quit, QString("QUIT"));
    QCOMPARE(startRole, QAccessible::Button);
    QCOMPARE(unnamedBanner, QStringList());
    QCOMPARE(dialog.levelStartDialog.startChosen, 1);  // the press started the board
    QCOMPARE(boardName, QString("Board 2.3"));
    QCOMPARE(score + "=" + scoreValue, QString("Score=120"));
    QCOMPARE(lives + "=" + livesValue, QString("Lives=2"));
    QCOMPARE(high + "=" + highValue, QString("High score=500"));
    QCOMPARE(unnamedBoard, QStringList());
  }

  // One item per card, read by place from the top-left card, named after what
  // the screen shows there: the picture's subject while up, "face down" while down.
  void boardReadsOneItemPerCardByPlace() {
    QTemporaryDir installation;
    QVERIFY(InstallPictures(installation, 1, 1, 18));
    testsupport::ScopedCurrentFolder inside(installation.path().toStdString());

    testsupport::CountingRandom random;
    board::BoardDialog dialog(random);
    QStringList preview, play, afterPair;
    QString focused, clockInPreview, clockLater;
    m_world->clock.duringSleep = [&](int ms) {
      if (ms != 4000) return;
      preview = ReadingOrder(dialog);
      clockInPreview = GaugeRead(dialog);
    };
    platform::RunAfter(10, [&] { Key(dialog.levelStartDialog, Qt::Key_Space); });
    platform::RunAfter(4200, [&] {
      play = ReadingOrder(dialog);
      // Card 1 and its partner, card 7, two places along the second row.
      for (Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space}) {
        Key(dialog, key);
      }
      afterPair = ReadingOrder(dialog);
      focused = Told(Window(dialog)->focusWidget());
    });
    platform::RunAfter(6050, [&] {
      clockLater = GaugeRead(dialog);
      Key(dialog, Qt::Key_Return);
    });
    dialog.Run({.level = 1, .stage = 1, .previewMs = 4000, .timeFactor = 3, .lives = 3});

    // The first board deals the first six pictures of level 1, in order.
    const QStringList subjects = {"balloon", "whale", "sunflower", "rocket", "cactus", "doughnut"};
    QStringList faces, backs, pairFound;
    for (int place = 0; place < 12; ++place) {
      const QString card = QString("Card %1, ").arg(place + 1);
      faces << card + subjects[place % 6];
      backs << card + "face down";
      pairFound << (place == 0 || place == 6 ? faces.last() : backs.last());
    }
    const QStringList status = {"Score", "Lives", "High score"};
    QCOMPARE(preview, faces + QStringList("Time left: 14 seconds") + status);
    QCOMPARE(play, backs + QStringList("Time left: 14 seconds") + status);
    QCOMPARE(afterPair, pairFound + QStringList("Time left: 14 seconds") + status);
    QCOMPARE(focused, QString("Card 7, balloon"));
    // The clock: 13.5 s, whole until the preview ends, then counting down.
    QCOMPARE(clockInPreview, QString("Time left: 14 seconds (14/14)"));
    QCOMPARE(clockLater, QString("Time left: 12 seconds (12/14)"));
  }

  // A relaxed board as a screen reader's user hears it: the banner's facts,
  // the preview's keys, the status on S, each wrong pair and each pair found,
  // and the sound's state on M.
  void aRelaxedBoardIsHeardByEar() {
    QTemporaryDir installation;
    QVERIFY(InstallPictures(installation, 1, 1, 6));
    testsupport::ScopedCurrentFolder inside(installation.path().toStdString());
    testsupport::HeardAnnouncements heard;
    testsupport::CountingRandom random;
    board::BoardDialog dialog(random);
    QString clock;
    platform::RunAfter(10, [&] { Key(dialog.levelStartDialog, Qt::Key_Space); });
    platform::RunAfter(100, [&] { Key(dialog, Qt::Key_Space); });  // the preview ends
    platform::RunAfter(300, [&] {
      clock = GaugeRead(dialog);
      // Cards 1 and 2 (a balloon and a whale), then the balloon's partner, card 7.
      for (Qt::Key key : {Qt::Key_S, Qt::Key_Space, Qt::Key_Right, Qt::Key_Space, Qt::Key_Left, Qt::Key_Space,
                          Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space, Qt::Key_M, Qt::Key_M}) {
        Key(dialog, key);
      }
      Key(dialog, Qt::Key_Return);
    });
    dialog.Run({.level = 1, .stage = 1, .previewMs = 4000, .timeFactor = 3, .score = 50, .lives = 2,
                .relaxed = true});
    QStringList said;
    for (const std::string& text : heard.said) said << QString::fromStdString(text);
    QCOMPARE(said, QStringList({"Level 1.1. Score 50, 2 lives. Space starts, Q quits.",
                                "The cards face up: the arrows go from card to card, Space turns them all down.",
                                "Score 50, 2 lives, no time limit", "No match", "Pair of balloons. Score 60",
                                "Sound off", "Sound on"}));
    QCOMPARE(clock, QString("Time left: no time limit (14/14)"));
  }

  void cardPicturesAreNamedAfterTheirSubject_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("told");
    QTest::newRow("level 1") << "images/Level1/Pic4.bmp"
                             << "rocket";
    QTest::newRow("level 4, last") << "images/Level4/Pic18.bmp"
                                   << "face with tears of joy";
    QTest::newRow("from elsewhere") << "/opt/games/Brindle 2/images/Level3/Pic7.bmp"
                                    << "mouse";
    QTest::newRow("no such picture") << "images/Level1/Pic19.bmp"
                                     << "Pic19";
    QTest::newRow("no such level") << "images/Level5/Pic1.bmp"
                                   << "Pic1";
    QTest::newRow("another file") << "images/Level1/Pic4.png"
                                  << "Pic4";
    QTest::newRow("a player's own") << "images/holiday.bmp"
                                    << "holiday";
  }
  void cardPicturesAreNamedAfterTheirSubject() {
    QFETCH(QString, path);
    QFETCH(QString, told);
    QCOMPARE(QString::fromStdString(CardSubject(path.toStdString())), told);
  }

  void bannersSayWhatTheirPicturesSay_data() {
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("words");
    QTest::newRow("game over") << "game over"
                               << "GAME OVER";
    QTest::newRow("completed") << "completed"
                               << "WELDONE! You have completed Brindle 2 (if you haven't already, try a higher "
                                  "difficulty level)";
    QTest::newRow("board cleared") << "board cleared"
                                   << "WELDONE!";
    QTest::newRow("time up") << "time up"
                             << "BAD LUCK!";
  }
  void bannersSayWhatTheirPicturesSay() {
    QFETCH(QString, banner);
    QFETCH(QString, words);
    std::unique_ptr<platform::Dialog> dialog;
    if (banner == "game over") dialog = std::make_unique<GameOverDialog>();
    if (banner == "completed") dialog = std::make_unique<GameCompletedDialog>();
    if (banner == "board cleared") dialog = std::make_unique<board::BoardClearedDialog>();
    if (banner == "time up") dialog = std::make_unique<board::TimeUpDialog>();
    QString window, picture;
    QAccessible::Role role = QAccessible::NoRole;
    platform::RunAfter(1, [&] {
      window = Told(Window(*dialog));
      picture = Told(Picture(*dialog));
      role = RoleOf(Picture(*dialog));
    });
    dialog->DoModal();  // closes itself
    QCOMPARE(window, words);
    QCOMPARE(picture, words);
    QCOMPARE(role, QAccessible::Graphic);
  }

  void aboutBoxNamesItsPictureAndLinks() {
    AboutDialog about(AuthorContact{"ada@example.org", "https://example.org/ada"});
    WithWindow(about, [&] {
      QCOMPARE(Told(Control(about, IDC_ABOUT_PICTURE)), QString("Brindle 2, the memory game. Thanks for playing!"));
      QCOMPARE(Told(Control(about, IDC_ABOUT_EMAIL)), QString("E-mail the author: ada@example.org"));
      QCOMPARE(Told(Control(about, IDC_ABOUT_WEB)), QString("The author's web page: https://example.org/ada"));
      QCOMPARE(RoleOf(Control(about, IDC_ABOUT_WEB)), QAccessible::Button);
      QCOMPARE(UnnamedControls(about), QStringList());
    });
  }

  void nameEntryNamesItsBox() {
    board::NameEntryDialog entry;
    entry.enteredName = "Ada";
    WithWindow(entry, [&] {
      QCOMPARE(Told(Control(entry, IDC_NAME)), QString("Your name"));
      QCOMPARE(Told(Control(entry, IDC_NAME), QAccessible::Value), QString("Ada"));
      QCOMPARE(UnnamedControls(entry), QStringList());
    });
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
