// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWidget>

#include "game/board/board_banners.h"
#include "game/board/board_dialog.h"
#include "game/board/name_entry_dialog.h"
#include "game/data/data_folder.h"
#include "game/resources/game_resources.h"
#include "game/resources/resource_ids.h"
#include "game/shell/about_dialog.h"
#include "game/shell/end_banners.h"
#include "game/shell/main_dialog.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "platform/translation.h"
#include "tests/support/scripted_random.h"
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

// A catalogue that writes every text in capitals, its count's %n kept: what
// is told in lower case under it never came from the catalogues.
class CapitalsCatalogue final : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char*, int) const override {
    return QString::fromUtf8(source).toUpper().replace("%N", "%n");
  }
};

// The capitals in a language other than English for the object's life, then English again.
class InCapitals {
 public:
  InCapitals() {
    platform::UseLanguage("de");
    QCoreApplication::installTranslator(&m_capitals);
  }
  ~InCapitals() {
    QCoreApplication::removeTranslator(&m_capitals);
    platform::UseLanguage("en");
  }

 private:
  CapitalsCatalogue m_capitals;
};

// Every text of a template: its caption, its controls' and its menu's.
QStringList TemplateTexts(const platform::DialogTemplate& t) {
  QStringList texts{QString::fromStdString(t.caption), QString::fromStdString(t.accessibleName)};
  for (const platform::ControlTemplate& control : t.controls) {
    texts << QString::fromStdString(control.text) << QString::fromStdString(control.accessibleName);
  }
  std::function<void(const std::vector<platform::MenuItemTemplate>&)> addMenu = [&](const auto& items) {
    for (const platform::MenuItemTemplate& item : items) {
      texts << QString::fromStdString(item.text);
      addMenu(item.items);
    }
  };
  addMenu(t.menu.items);
  texts.removeAll(QString());
  return texts;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testsupport::TestEnvironment> m_world;

 private slots:
  // As the game starts: in English, its numbers written without group separators.
  void initTestCase() { platform::UseLanguage("en"); }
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
      board::LevelStartDialog& level = dialog.levelStartDialog();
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
    QCOMPARE(dialog.levelStartDialog().startChosen, 1);  // the press started the board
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

    testsupport::ScriptedRandom random = testsupport::CardsInOrder();
    board::BoardDialog dialog(random);
    QStringList preview, play, afterPair;
    QString focused, clockInPreview, clockLater;
    m_world->clock.duringSleep = [&](int ms) {
      if (ms != 4000) return;
      preview = ReadingOrder(dialog);
      clockInPreview = GaugeRead(dialog);
    };
    platform::RunAfter(10, [&] { Key(dialog.levelStartDialog(), Qt::Key_Space); });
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
    testsupport::ScriptedRandom random = testsupport::CardsInOrder();
    board::BoardDialog dialog(random);
    QString clock;
    platform::RunAfter(10, [&] { Key(dialog.levelStartDialog(), Qt::Key_Space); });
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
    dialog.Run({.level = 1, .stage = 1, .previewMs = 4000, .timeFactor = 3, .score = 50, .lives = 2, .relaxed = true});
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
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pairName");
    QTest::newRow("level 1") << "images/Level1/Pic4.bmp"
                             << "rocket"
                             << "rockets";
    QTest::newRow("level 4, last") << "images/Level4/Pic18.bmp"
                                   << "face with tears of joy"
                                   << "faces with tears of joy";
    QTest::newRow("from elsewhere") << "/opt/games/Brindle 2/images/Level3/Pic7.bmp"
                                    << "mouse"
                                    << "mice";
    QTest::newRow("a plural already") << "images/Level2/Pic3.bmp"
                                      << "cherries"
                                      << "cherries";
    QTest::newRow("no such picture") << "images/Level1/Pic19.bmp"
                                     << "Pic19"
                                     << "Pic19";
    QTest::newRow("no such level") << "images/Level5/Pic1.bmp"
                                   << "Pic1"
                                   << "Pic1";
    QTest::newRow("another file") << "images/Level1/Pic4.png"
                                  << "Pic4"
                                  << "Pic4";
    QTest::newRow("a player's own") << "images/holiday.bmp"
                                    << "holiday"
                                    << "holiday";
  }
  void cardPicturesAreNamedAfterTheirSubject() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, pairName);
    const CardWords words = CardSubject(path.toStdString());
    QCOMPARE(QString::fromStdString(words.name), name);
    QCOMPARE(QString::fromStdString(words.pairName), pairName);
  }

  void bannersSayWhatTheirPicturesSay_data() {
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("words");
    QTest::newRow("game over") << "game over"
                               << "GAME OVER";
    QTest::newRow("completed") << "completed"
                               << "Well done! You have completed Brindle 2 (if you haven't already, try a higher "
                                  "difficulty level)";
    QTest::newRow("board cleared") << "board cleared"
                                   << "Well done!";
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

  // Every text a player reads or hears, in each window and message, comes
  // from the catalogues, and a language asked for after the windows' templates
  // were first made gets them made anew in it.
  void everyTextComesFromTheCatalogues() {
    const std::string english = MainDialogTemplate().caption;
    QStringList told;
    {
      InCapitals capitals;
      testsupport::HeardAnnouncements heard;
      for (const platform::DialogTemplate* t :
           {&MainDialogTemplate(), &BoardDialogTemplate(), &NameEntryDialogTemplate(), &LevelStartDialogTemplate(),
            &BoardClearedDialogTemplate(), &TimeUpDialogTemplate(), &GameOverDialogTemplate(),
            &GameCompletedDialogTemplate(), &AboutDialogTemplate()}) {
        told << TemplateTexts(*t);
      }
      told << QString::fromStdString(LoadGameString(IDS_ABOUTBOX)) << QString::fromStdString(MissingDataMessage({}));

      // The main window, its sound key and its exit question, and a game lost on its first board.
      QVERIFY(SetGameValue("Highscore1", "1240"));
      QVERIFY(SetGameValue("Name1", "ADA"));
      struct LostGame final : MainDialog {
        board::BoardOutcome RunBoard(const board::BoardSetup& setup) override {
          return {false, true, false, setup.score, 0, setup.highScore};
        }
      } window;
      WithWindow(window, [&] {
        told << Told(Window(window)) << Told(Window(window), QAccessible::Description) << ReadingOrder(window);
        Key(window, Qt::Key_M);
        window.SendCommand(ID_EXIT);
        Key(window, Qt::Key_Space);
      });

      // A relaxed board with a picture missing, its banner, status, cards, pairs and sound.
      QTemporaryDir installation;
      QVERIFY(InstallPictures(installation, 1, 2, 6));
      testsupport::ScopedCurrentFolder inside(installation.path().toStdString());
      testsupport::ScriptedRandom random = testsupport::CardsInOrder();
      board::BoardDialog board(random);
      platform::RunAfter(10, [&] {
        told << Told(Window(board.levelStartDialog()));
        Key(board.levelStartDialog(), Qt::Key_Space);
      });
      platform::RunAfter(100, [&] {
        told << Told(Window(board)) << ReadingOrder(board) << GaugeRead(board);
        Key(board, Qt::Key_Space);
      });
      platform::RunAfter(300, [&] {
        // Card 1 (blank) and card 2, then card 1's partner, card 7.
        for (Qt::Key key : {Qt::Key_S, Qt::Key_Space, Qt::Key_Right, Qt::Key_Space, Qt::Key_Left, Qt::Key_Space,
                            Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space, Qt::Key_M}) {
          Key(board, key);
        }
        told << ReadingOrder(board);
        Key(board, Qt::Key_Return);
      });
      board.Run(
          {.level = 1, .stage = 1, .previewMs = 4000, .timeFactor = 3, .score = 1240, .lives = 2, .relaxed = true});

      // A board against the clock, which runs out.
      board::BoardDialog timed(random);
      platform::RunAfter(10, [&] { Key(timed.levelStartDialog(), Qt::Key_Space); });
      platform::RunAfter(4500, [&] {
        told << GaugeRead(timed);
        Key(timed, Qt::Key_S);
      });
      timed.Run({.level = 1, .stage = 1, .previewMs = 4000, .timeFactor = 1, .lives = 2});

      AboutDialog about(AuthorContact{"ADA@EXAMPLE.ORG", "HTTPS://EXAMPLE.ORG/ADA"});
      WithWindow(about, [&] { told << Told(Control(about, IDC_ABOUT_EMAIL)) << Told(Control(about, IDC_ABOUT_WEB)); });
      board::NameEntryDialog entry;
      entry.score = 1240;
      WithWindow(entry, [&] { told << Told(Control(entry, IDC_NAME)); });

      for (const std::string& text : heard.said) told << QString::fromStdString(text);
      for (const testsupport::ScriptedBoxes::Box& box : m_world->boxes.shown) {
        told << QString::fromStdString(box.caption)
             << QString::fromStdString(box.text).remove("images/Level1/Pic1.bmp");
      }
      QVERIFY(told.contains("PAIR OF BLANKS. SCORE 1250"));
      QVERIFY(told.contains("GAME OVER. FINAL SCORE 0."));
      QVERIFY(told.contains("TIME IS UP. 1 LIVES LEFT."));
    }
    // The languages of the Language menu are named as their own readers write them, in every language.
    for (const platform::Language& language : platform::CarriedLanguages()) told.removeAll(language.name);
    const QStringList inLowerCase = told.filter(QRegularExpression("[a-z]"));
    QVERIFY2(inLowerCase.isEmpty(), qPrintable(inLowerCase.join(" | ")));
    QCOMPARE(MainDialogTemplate().caption, english);
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
