// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/shell/main_dialog.h"

#include <unistd.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStyle>
#include <QTest>

#include "common/registry_settings.h"
#include "game/data/data_folder.h"
#include "game/resources/resource_ids.h"
#include "game/shell/end_banners.h"
#include "game/shell/rules/game_flow.h"
#include "platform/clock.h"
#include "platform/geometry.h"
#include "platform/registry/registry_store.h"
#include "platform/services.h"
#include "platform/translation.h"
#include "tests/support/stored_values.h"
#include "tests/support/widget_support.h"

using namespace game;
using platform::IDYES;
using testsupport::Click;
using testsupport::Edit;
using testsupport::GameValue;
using testsupport::Key;
using testsupport::SetGameValue;
using testsupport::WithWindow;

namespace {

// Walks the difficulties from easiest to hardest and returns the commands that carry a mark.
// Because it returns a list, a comparison with a one-element vector catches a missing mark as well
// as two marks at once.
std::vector<int> CheckedDifficulties(const MainDialog& dialog) {
  std::vector<int> checked;
  for (int command : {ID_EASIEST, ID_EASY, ID_INTERMEDIATE, ID_HARD, ID_HARDEST}) {
    if (dialog.IsMenuItemChecked(command)) checked.push_back(command);
  }
  return checked;
}

// The main window with the board replaced by chosen outcomes.
class ScriptedGame final : public MainDialog {
 public:
  // Must be set before a game starts: RunBoard calls it without a check, and an empty
  // std::function throws std::bad_function_call.
  std::function<BoardOutcome(const BoardSetup&)> board;
  // One entry per board played, in order of play. The size therefore counts the boards, and the
  // entries show what score, lives and high score were carried from one board to the next.
  std::vector<BoardSetup> setups;
  // Overwritten by each board, so after a game it tells how the window stood at the last one.
  bool minimizedDuringGame = false;

  // The tests read the clock and the window's state straight after this call, so they rely on the
  // command returning once the whole game, its end banner included, is over.
  void Start() { SendCommand(IDC_START); }

 protected:
  // Takes the place of the real board: notes the setup and the window's state first, then lets the
  // test's function decide the outcome. It uses no clock time, which lets a test attribute the
  // time of a whole game to the banners.
  BoardOutcome RunBoard(const BoardSetup& setup) override {
    setups.push_back(setup);
    minimizedDuringGame = IsIconic();
    return board(setup);
  }
};

// The main window with its board in reach, for games played on the real board.
class OpenMainDialog final : public MainDialog {
 public:
  using MainDialog::boardDialog;
};

// What ClearTheFirstBoardThenQuit scores: six pairs, and the bonus less the one tick used.
constexpr int kFirstBoardScore = 6 * 10 + 160 - 1;

// A game on the real board, as a player plays it: board 1.1 started and
// cleared as soon as its clock runs, then the game quit on the level banner of
// 1.2 and the name entry, when asked, answered with the name it offers.
void ClearTheFirstBoardThenQuit(OpenMainDialog& dialog) {
  // The steps below are only scheduled here and run later, inside the game's own dialogs. So call
  // this before sending IDC_START, which returns when the game has ended, and keep the dialog
  // alive until then, since the callbacks hold a reference to its board.
  board::BoardDialog& board = dialog.boardDialog;
  platform::RunAfter(10, [&board] { Click(board.levelStartDialog(), IDC_LEVEL_START); });
  // The preview ends at 4010 and the clock ticks from 4110 on.
  platform::RunAfter(4150, [&board] {
    // Relies on the deal putting the partner of card n six places further on: 0 goes with 6, 1
    // with 7, up to 5 with 11, which makes the twelve cards of the board. The resulting score is
    // 60 + 160 - 1 = 219.
    for (int pair = 0; pair < 6; ++pair) {
      Click(board, IDC_CARD_BACK0 + pair);
      Click(board, IDC_CARD_BACK0 + pair + 6);
    }
  });
  // The cleared banner has closed after its four seconds, and 1.2 shows its level banner.
  platform::RunAfter(9000, [&board] { Click(board.levelStartDialog(), IDC_LEVEL_QUIT); });
  // Ten milliseconds after the quit, so that a test can look at the open name entry in between, at
  // 9005. The check for an open dialog makes this step do nothing when no name was asked for.
  platform::RunAfter(9010, [&board] {
    if (board.nameEntryDialog().IsOpen()) Key(board.nameEntryDialog(), Qt::Key_Return);
  });
}

// A file that cannot be opened gives a marker text instead of an empty array, so it can be told
// from an empty file. Two reads of an unopenable path compare equal, and a path that became
// readable in between does not.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each one, and again
// for each row where a function of the same name ending in _data supplies rows. Most tests prepare
// the store, open a window through WithWindow, send commands or keys, and then compare the window,
// the store and what the environment recorded.
class MainDialogTest : public QObject {
  Q_OBJECT

 private:
  // Holds what the windows talk to in a test: the store, the clock, the message boxes, the sounds
  // and the shell. It is a pointer so that each test can start with a new one, with nothing stored
  // or recorded by the test before.
  std::unique_ptr<testsupport::TestEnvironment> m_world;

 private slots:
  void init() {
    m_world = std::make_unique<testsupport::TestEnvironment>();
    m_world->sounds.markNoDefault = true;
  }
  void cleanup() {
    // The data folder is set through a free function and not through m_world, so it is put back by
    // hand. Otherwise the "/opt/brindle" of one test would still stand in front of the sound paths
    // of the next.
    SetDataFolder("");
    m_world.reset();
  }

  void emptyStoreShowsZeroScoresAndChecksIntermediate() {
    MainDialog dialog;
    // A QCOMPARE that fails inside a lambda by default returns from the lambda alone. The test is
    // marked as failed, but the code after WithWindow still runs, so that code must not depend on
    // the lambda having reached its end.
    WithWindow(dialog, [&] {
      for (int id : {IDC_SCORE1, IDC_SCORE2, IDC_SCORE3, IDC_SCORE4, IDC_SCORE5}) {
        QCOMPARE(Edit(dialog, id)->text(), QString("0"));
      }
    });
    // Read after the window has closed: the leader board, the check marks and the difficulty live
    // in the dialog object and outlast its window.
    QCOMPARE(dialog.leaderBoard[0].name, std::string());
    QCOMPARE(CheckedDifficulties(dialog), std::vector<int>{ID_INTERMEDIATE});
    QCOMPARE(dialog.difficulty, 3);
    QCOMPARE(GameValue("Difficulty"), std::string("<missing>"));  // reading creates nothing
  }

  // The number runs against the difficulty: 1 is the hardest and 5 the easiest. Leading blanks and
  // trailing text do not matter, so " 4" counts as 4 and "5x" as 5, while a number outside 1 to 5,
  // or a text without one, falls back to 3.
  void storedDifficultyGivesOneCheckMark_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("difficulty");
    QTest::newRow("1") << "1" << ID_HARDEST << 1;
    QTest::newRow("2") << "2" << ID_HARD << 2;
    QTest::newRow("3") << "3" << ID_INTERMEDIATE << 3;
    QTest::newRow("4") << " 4" << ID_EASY << 4;
    QTest::newRow("5") << "5x" << ID_EASIEST << 5;
    QTest::newRow("0") << "0" << ID_INTERMEDIATE << 3;
    QTest::newRow("7") << "7" << ID_INTERMEDIATE << 3;
    QTest::newRow("text") << "hard" << ID_INTERMEDIATE << 3;
    QTest::newRow("huge") << "99999999999999" << ID_INTERMEDIATE << 3;
  }
  void storedDifficultyGivesOneCheckMark() {
    QFETCH(QString, stored);
    QFETCH(int, command);
    QFETCH(int, difficulty);
    QVERIFY(SetGameValue("Difficulty", stored.toUtf8().constData()));
    MainDialog dialog;
    // The empty body is enough: opening the window is what reads the store.
    WithWindow(dialog, [] {});
    QCOMPARE(CheckedDifficulties(dialog), std::vector<int>{command});
    QCOMPARE(dialog.difficulty, difficulty);
    // The stored text is kept as it was beside the number made from it: for "5x" the number is 5
    // and the text still "5x", for "hard" the number is 3 and the text "hard".
    QCOMPARE(dialog.difficultyText, stored.toStdString());
  }

  // Scores are read up to the first character that is not part of the number, so "  42xyz" shows
  // 42 and "abc" shows 0. Names are taken as plain text, and markup in them must appear letter for
  // letter.
  void leaderBoardIsShownFromTheStoreWithColours() {
    QVERIFY(SetGameValue("Highscore1", "500"));
    QVERIFY(SetGameValue("Highscore2", "  42xyz"));
    QVERIFY(SetGameValue("Highscore3", "-7"));
    QVERIFY(SetGameValue("Highscore4", "abc"));
    QVERIFY(SetGameValue("Name1", "Ada"));
    QVERIFY(SetGameValue("Name2", "<b>not bold</b>"));
    MainDialog dialog;
    WithWindow(dialog, [&] {
      QCOMPARE(Edit(dialog, IDC_SCORE1)->text(), QString("500"));
      QCOMPARE(Edit(dialog, IDC_SCORE2)->text(), QString("42"));
      QCOMPARE(Edit(dialog, IDC_SCORE3)->text(), QString("-7"));
      QCOMPARE(Edit(dialog, IDC_SCORE4)->text(), QString("0"));
      // The name controls have consecutive ids, so Name2 is at IDC_NAME1 + 1.
      QCOMPARE(dialog.GetControlText(IDC_NAME1 + 1), std::string("<b>not bold</b>"));
      // The text colour follows the number, black for 500 and red for -7. The box colour is looked
      // at on row 5, which has no stored score.
      QCOMPARE(Edit(dialog, IDC_SCORE1)->palette().color(QPalette::Text), QColor(0, 0, 0));
      QCOMPARE(Edit(dialog, IDC_SCORE3)->palette().color(QPalette::Text), QColor(200, 0, 0));
      QCOMPARE(Edit(dialog, IDC_SCORE5)->palette().color(QPalette::Base), QColor(200, 200, 200));
    });
    QCOMPARE(dialog.leaderBoard[0].name, std::string("Ada"));
  }

  // The store is read while the window is still open, so a choice has to be written when it is
  // made and not when the window closes. The second dialog then has to find the 5 left by the last
  // choice.
  void choosingADifficultyMovesTheCheckAndStoresIt() {
    MainDialog dialog;
    WithWindow(dialog, [&] {
      dialog.SendCommand(ID_HARD);
      QCOMPARE(CheckedDifficulties(dialog), std::vector<int>{ID_HARD});
      QCOMPARE(GameValue("Difficulty"), std::string("2"));
      dialog.SendCommand(ID_EASIEST);
      QCOMPARE(CheckedDifficulties(dialog), std::vector<int>{ID_EASIEST});
      QCOMPARE(GameValue("Difficulty"), std::string("5"));
    });
    QCOMPARE(dialog.difficulty, 5);
    MainDialog again;  // remembered at the next start, shown as one group of choices with one mark
    QList<QAction*> group;
    WithWindow(again, [&] {
      QAction* easiest = testsupport::MenuAction(again, ID_EASIEST);
      // The null check comes first because an action outside a group has no group to ask about
      // exclusiveness.
      QVERIFY(easiest->actionGroup() != nullptr && easiest->actionGroup()->isExclusive());
      group = easiest->actionGroup()->actions();
      QCOMPARE(group.size(), 5);
      QCOMPARE(easiest->actionGroup()->checkedAction(), easiest);
    });
    // Opening the same object a second time must neither lose the mark nor leave two of them.
    WithWindow(again, [] {});
    QCOMPARE(CheckedDifficulties(again), std::vector<int>{ID_EASIEST});
  }

  // The first row holds a null QString, which stands for no stored value at all. Of the rows, just
  // "0" turns the sound off; an unknown text such as "loud" leaves it on.
  void soundChoiceIsReadFromTheStore_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    QTest::newRow("missing") << QString() << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("junk") << "loud" << true;
  }
  void soundChoiceIsReadFromTheStore() {
    QFETCH(QString, stored);
    QFETCH(bool, on);
    if (!stored.isNull()) QVERIFY(SetGameValue("Sound", stored.toUtf8().constData()));
    // Starts from the opposite of what the row expects, so a window that did not apply the stored
    // choice would fail.
    platform::SetSoundOn(!on);  // whatever a previous window left
    MainDialog dialog;
    WithWindow(dialog, [] {});
    QCOMPARE(platform::IsSoundOn(), on);
    QCOMPARE(dialog.IsMenuItemChecked(ID_SOUND), on);
    // Opening the window must not write: a missing value stays missing, and "loud" is not tidied
    // to "1".
    QCOMPARE(GameValue("Sound"), stored.isNull() ? std::string("<missing>") : stored.toStdString());
  }

  // Both ways of switching, the menu command and the M key, have to change the same three things:
  // the check mark, the stored value and whether a sound is heard.
  void soundMenuAndMKeySilenceEverySoundAndStoreTheChoice() {
    const testsupport::RecordingSounds& sounds = m_world->sounds;
    MainDialog dialog;
    QStringList menus;
    WithWindow(dialog, [&] {
      for (QAction* menu : testsupport::Window(dialog)->findChild<QMenuBar*>()->actions()) menus << menu->text();
      platform::PlaySound("Sounds/next.wav", platform::SND_ASYNC);
      dialog.SendCommand(ID_SOUND);  // off: the sound playing stops
      QVERIFY(!dialog.IsMenuItemChecked(ID_SOUND));
      QCOMPARE(GameValue("Sound"), std::string("0"));
      platform::PlaySound("Sounds/ding.wav", platform::SND_ASYNC);  // not heard
      Key(dialog, Qt::Key_M);                                       // on again
      QVERIFY(dialog.IsMenuItemChecked(ID_SOUND));
      QCOMPARE(GameValue("Sound"), std::string("1"));
      platform::PlaySound("Sounds/clap.wav", platform::SND_ASYNC);
    });
    QCOMPARE(menus, QStringList({"Difficulty", "&Options", "&Help", "&Exit"}));
    // The record shows the order: next.wav plays, switching off adds "(stopped)", ding.wav leaves
    // no entry because the sound is off, and clap.wav is heard again. Switching on adds no entry
    // of its own.
    QCOMPARE(sounds.played, (std::vector<std::string>{"Sounds/next.wav", "(stopped)", "Sounds/clap.wav"}));
  }

  // "Take your time": off unless stored as "1", written only when the player
  // changes it, remembered at the next start, and given to every board.
  void takeYourTimeIsAChoiceTheBoardsFollow() {
    // A value that is neither missing nor "1". It has to count as off and survive the first game
    // unchanged, since the player has not touched the choice yet.
    QVERIFY(SetGameValue("Relaxed", "yes"));
    ScriptedGame game;
    // The first flag asks to quit, so a game ends after one board. The two presses of Space
    // therefore give two setups, one from before the choice and one from after it.
    game.board = [](const BoardSetup& setup) {
      return BoardOutcome{true, false, false, setup.score, setup.lives, setup.highScore};
    };
    WithWindow(game, [&] {
      QVERIFY(!game.IsMenuItemChecked(ID_TAKE_YOUR_TIME));
      Key(game, Qt::Key_Space);
      QCOMPARE(GameValue("Relaxed"), std::string("yes"));
      game.SendCommand(ID_TAKE_YOUR_TIME);
      QVERIFY(game.IsMenuItemChecked(ID_TAKE_YOUR_TIME));
      QCOMPARE(GameValue("Relaxed"), std::string("1"));
      Key(game, Qt::Key_Space);
    });
    QCOMPARE(game.setups.size(), size_t(2));
    QVERIFY(!game.setups[0].relaxed);
    QVERIFY(game.setups[1].relaxed);
    MainDialog again;
    WithWindow(again, [&] { QVERIFY(again.IsMenuItemChecked(ID_TAKE_YOUR_TIME)); });
  }

  // Options > Language: kept in the store, the window's words follow it at once, and "System
  // language" brings the desktop's back; a stored language the game lacks plays as the desktop's.
  void aChosenLanguageTakesOverTheWindowAtOnce() {
    const auto languages = platform::CarriedLanguages();
    // A language's menu command is ID_LANGUAGE_FIRST plus its place in the carried list: the third
    // language, at index 2, has ID_LANGUAGE_FIRST + 2. The order of the list and the order of the
    // commands have to agree.
    const int german = ID_LANGUAGE_FIRST + int(std::find_if(languages.begin(), languages.end(),
                                                            [](const auto& l) { return std::string(l.code) == "de"; }) -
                                               languages.begin());
    // Collects the window title and the first entry of each menu bar that is not hidden. Hidden
    // bars are passed over, as a bar that is no longer shown may still be a child of the window. A
    // second visible bar would add a third word and fail the comparison with two.
    const auto shown = [](MainDialog& dialog) {
      QWidget* window = testsupport::Window(dialog);
      QStringList words{window->windowTitle()};
      for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (!bar->isHidden()) words << bar->actions().first()->text();
      }
      return words;
    };
    const QStringList english{"Brindle - The memory game", "Difficulty"};
    QStringList germanWords;
    MainDialog game;
    WithWindow(game, [&] {
      QVERIFY(game.IsMenuItemChecked(ID_LANGUAGE_SYSTEM));
      QCOMPARE(shown(game), english);
      game.SendCommand(german);
      QCOMPARE(GameValue("Language"), std::string("de"));
      QCOMPARE(platform::LanguageInUse(), std::string("de"));
      QVERIFY(game.IsMenuItemChecked(german) && !game.IsMenuItemChecked(ID_LANGUAGE_SYSTEM));
      // Looked up while German is in use, so the test follows the translation instead of repeating
      // its words. The list is kept outside the lambda because the window opened later must show
      // the same words.
      germanWords = {QString::fromStdString(platform::Tr("MainWindow", "Brindle - The memory game")),
                     QString::fromStdString(platform::Tr("Menu", "Difficulty"))};
      // Guards the next comparison: if the lookup gave back the English words, a window that had
      // not changed would pass it.
      QVERIFY(germanWords != english);
      QCOMPARE(shown(game), germanWords);
      game.SendCommand(ID_LANGUAGE_SYSTEM);
      QCOMPARE(GameValue("Language"), std::string());
      // The expected language is worked out from the desktop's list with the same function the
      // platform offers, so no fixed code is assumed here.
      QCOMPARE(platform::LanguageInUse(), platform::PickLanguage("", platform::DesktopLanguages()));
    });
    // The next start reads the choice with the window's other values and opens in it.
    QVERIFY(SetGameValue("Language", "de"));
    MainDialog reopened;
    WithWindow(reopened, [&] {
      QCOMPARE(platform::LanguageInUse(), std::string("de"));
      QVERIFY(reopened.IsMenuItemChecked(german));
      QCOMPARE(shown(reopened), germanWords);
    });
    QVERIFY(SetGameValue("Language", "tlh"));
    MainDialog again;
    WithWindow(again, [&] { QVERIFY(again.IsMenuItemChecked(ID_LANGUAGE_SYSTEM)); });
    // The language is set for the whole process and not for one dialog. Later tests compare
    // English texts, such as the question asked on exit, so it is put back here.
    platform::UseLanguage("en");
  }

  // Arabic chosen in the menu lays the window out from the right at once: the
  // menu bar starts at the right, and the leader board's names, which keep
  // their places over the drawn panel, stay against their scores. English
  // brings the window back from the left.
  void arabicChosenInTheMenuLaysTheWindowOutFromTheRightAndBack() {
    const auto languages = platform::CarriedLanguages();
    // Gives the menu command for a language code: the first language command plus the code's index
    // in the carried list.
    const auto command = [&](const char* code) {
      return ID_LANGUAGE_FIRST + int(std::find_if(languages.begin(), languages.end(),
                                                  [&](const auto& l) { return std::string(l.code) == code; }) -
                                     languages.begin());
    };
    // The first check expects a layout from the left, so the language is fixed before the window
    // opens.
    platform::UseLanguage("en");
    MainDialog game;
    WithWindow(game, [&] {
      // Run three times, in English, in Arabic and in English again, so that a change that goes
      // one way but not back is caught too.
      const auto check = [&](bool fromTheRight) {
        QWidget* window = testsupport::Window(game);
        QVERIFY(window->isRightToLeft() == fromTheRight);
        int bars = 0;
        for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
          if (bar->isHidden()) continue;
          ++bars;
          // The bar counts as starting at the right when the centre of its first entry lies in the
          // right half: in a bar 600 wide, beyond 300.
          const QRect first = bar->actionGeometry(bar->actions().first());
          QVERIFY2((first.center().x() > bar->width() / 2) == fromTheRight, qPrintable(bar->actions().first()->text()));
        }
        // Without this count, a window with no visible bar would skip the loop's checks and pass.
        QCOMPARE(bars, 1);
        auto* name = qobject_cast<QLabel*>(testsupport::Control(game, IDC_NAME1));
        // The name and the score keep the same places in both directions, 100 and 250 dialog units
        // from the left; a mirrored layout would move them off the panel drawn beneath.
        QCOMPARE(name->x(), platform::DialogUnitsToPixelsX(100));
        QCOMPARE(testsupport::Control(game, IDC_SCORE1)->x(), platform::DialogUnitsToPixelsX(250));
        // Asks for the side the text really ends up on and not for the flag. In a right-to-left
        // label Qt swaps left and right, so a plain AlignRight would put the name on the left,
        // away from its score.
        QVERIFY(QStyle::visualAlignment(name->layoutDirection(), name->alignment()) & Qt::AlignRight);
      };
      check(false);
      game.SendCommand(command("ar"));
      check(true);
      game.SendCommand(command("en"));
      check(false);
    });
    platform::UseLanguage("en");
  }

  void spaceStartsAGame() {
    ScriptedGame game;
    game.board = [](const BoardSetup& setup) {
      return BoardOutcome{true, false, false, setup.score, setup.lives, setup.highScore};
    };
    WithWindow(game, [&] { Key(game, Qt::Key_Space); });
    QCOMPARE(game.setups.size(), size_t(1));  // QUIT on the first board ends the game
  }

  void exitAsksAndOnlyYesCloses() {
    testsupport::ScriptedBoxes& boxes = m_world->boxes;
    MainDialog dialog;
    // Stays false until the callback has seen the window open after the refusal, so a callback
    // that did not run fails the test as well.
    bool openAfterNo = false;
    // Scheduled before DoModal, which does not return until the window closes.
    platform::RunAfter(1, [&] {
      dialog.SendCommand(ID_EXIT);  // no answer scripted: No
      openAfterNo = dialog.IsOpen();
      boxes.answers = {IDYES};
      dialog.SendCommand(ID_EXIT);
    });
    // Leaving through the menu ends the dialog with IDOK, not with IDCANCEL.
    QCOMPARE(dialog.DoModal(), platform::IDOK);
    QVERIFY(openAfterNo);
    QCOMPARE(boxes.shown.front().caption + ": " + boxes.shown.front().text, std::string("Exit: Do you want to quit ?"));
  }

  // Without a stored "Path" (not installed by the installer) the help is the
  // one beside the pictures and sounds the game found at start.
  void helpPageIsFormedFromPath_data() {
    // A stored path wins over the data folder and gets "/help/main.htm" added as it is, so a path
    // ending in a slash yields two slashes in a row. With neither of them the result starts at the
    // root.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("dataFolder");
    QTest::addColumn<QString>("expected");
    const QString share = "/usr/share/games/brindle";
    QTest::newRow("installed") << "/home/ada/Games/Brindle 2/" << share
                               << "/home/ada/Games/Brindle 2//help/main.htm [maximized]";
    QTest::newRow("no trailing separator") << "/opt/b"
                                           << ""
                                           << "/opt/b/help/main.htm [maximized]";
    QTest::newRow("missing, data found") << "" << share << share + "/help/main.htm [maximized]";
    QTest::newRow("missing, no data found") << ""
                                            << ""
                                            << "/help/main.htm [maximized]";
  }
  void helpPageIsFormedFromPath() {
    QFETCH(QString, path);
    QFETCH(QString, dataFolder);
    QFETCH(QString, expected);
    // An empty path in a row means that no "Path" value is stored, so nothing is written for it.
    if (!path.isEmpty()) QVERIFY(SetGameValue("Path", path.toUtf8().constData()));
    SetDataFolder(dataFolder.toStdString());
    MainDialog dialog;
    WithWindow(dialog, [&] { dialog.SendCommand(ID_HOW_TO_PLAY); });
    QCOMPARE(m_world->shell.opened, std::vector<std::string>{expected.toStdString()});
  }

  // The store is changed behind the open window: Highscore1 goes from 10 to 90 and a second name
  // appears. The window can only show them by reading the store again, and the same call has to
  // bring it back from being minimized.
  void reloadRestoresAndKeepsShownNamesWhenMissing() {
    QVERIFY(SetGameValue("Highscore1", "10"));
    QVERIFY(SetGameValue("Name1", "Ada"));
    MainDialog dialog;
    WithWindow(dialog, [&] {
      dialog.Minimize();
      QVERIFY(SetGameValue("Highscore1", "90"));
      QVERIFY(SetGameValue("Name2", "Bo"));
      dialog.ReloadLeaderBoard();
      QVERIFY(!dialog.IsIconic());
      QCOMPARE(Edit(dialog, IDC_SCORE1)->text(), QString("90"));
      QCOMPARE(dialog.GetControlText(IDC_NAME1 + 1), std::string("Bo"));
    });
    QCOMPARE(dialog.leaderBoard[0].name, std::string("Ada"));
  }

  // The two banners differ in how they treat Escape. The game-over banner ignores it and stays its
  // 6000 ms, while the completed banner closes at once, at 100 ms. The times can be compared
  // exactly because they are taken from the environment's clock.
  void endBannersCloseThemselvesAfterSixSeconds() {
    GameOverDialog over;
    const auto start = m_world->clock.NowMs();
    platform::RunAfter(100, [&] { Key(over, Qt::Key_Escape); });
    over.DoModal();
    QCOMPARE(m_world->clock.NowMs() - start, 6000);  // Escape changed nothing

    GameCompletedDialog completed;
    const auto second = m_world->clock.NowMs();
    completed.DoModal();
    QCOMPARE(m_world->clock.NowMs() - second, 6000);

    const auto third = m_world->clock.NowMs();
    // The same object is shown a second time, so a banner has to be usable again after it has
    // closed itself.
    platform::RunAfter(100, [&] { Key(completed, Qt::Key_Escape); });
    completed.DoModal();
    QCOMPARE(m_world->clock.NowMs() - third, 100);
  }

  void aWholeGameRunsFromAClickAndRestoresTheWindow() {
    QVERIFY(SetGameValue("Highscore1", "300"));
    SetDataFolder("/opt/brindle");
    const testsupport::RecordingSounds& sounds = m_world->sounds;
    ScriptedGame game;
    game.board = [](const BoardSetup& setup) {
      // Each board is cleared for 50 points without losing a life. The high score follows once the
      // score passes the stored 300: seven boards make 350.
      BoardOutcome outcome{
          false, false, true, setup.score + 50, setup.lives, std::max(setup.highScore, setup.score + 50)};
      outcome.quitRequested = setup.level == 4 && setup.stage == 5;  // the last board's leader-board step
      return outcome;
    };
    std::int64_t gameTime = 0;
    WithWindow(game, [&] {
      const auto start = m_world->clock.NowMs();
      game.Start();
      gameTime = m_world->clock.NowMs() - start;
      QVERIFY(!game.IsIconic());
    });
    QVERIFY(game.minimizedDuringGame);
    // Four levels of five stages.
    QCOMPARE(game.setups.size(), size_t(20));
    QCOMPARE(game.setups.front().highScore, 300);
    QCOMPARE(game.setups.front().lives, 3);
    // A setup carries the score from before its board, so the twentieth holds what the first
    // nineteen earned: 19 * 50 = 950.
    QCOMPARE(game.setups.back().score, 19 * 50);
    const std::string next = "/opt/brindle/Sounds/next.wav";
    // Three next.wav fit the three steps between four levels, and ding.wav follows once. The paths
    // begin with the data folder set above.
    QCOMPARE(sounds.played, (std::vector<std::string>{next, next, next, "/opt/brindle/Sounds/ding.wav"}));
    // The scripted boards take no time, so these six seconds belong to the end banner alone.
    QCOMPARE(gameTime, 6000);  // the completed banner
    QVERIFY(!game.gameOver);
  }

  void losingTheLastLifeShowsGameOver() {
    const testsupport::RecordingSounds& sounds = m_world->sounds;
    ScriptedGame game;
    // Each board times out and costs a life. From three lives the setups hold 3, 2 and 1, and the
    // third outcome leaves 0, which ends the game.
    game.board = [](const BoardSetup& setup) {
      return BoardOutcome{false, true, false, setup.score, setup.lives - 1, setup.highScore};
    };
    std::int64_t gameTime = 0;
    WithWindow(game, [&] {
      const auto start = m_world->clock.NowMs();
      game.Start();
      gameTime = m_world->clock.NowMs() - start;
    });
    QCOMPARE(game.setups.size(), size_t(3));  // 1.1 dealt again after each time-out
    // Level and stage in one number: 1 * 10 + 1 = 11 means the last board dealt was still 1.1.
    QCOMPARE(game.setups.back().level * 10 + game.setups.back().stage, 11);
    QCOMPARE(gameTime, 6000);
    QVERIFY(sounds.played.empty());
    QVERIFY(game.gameOver);
  }

  // Stored values are outside input: whatever they hold, the window shows
  // clamped numbers and the names as they are, and a game goes on from them.
  void hostileStoredValuesAreShownSafely() {
    common::RegistrySettings store;  // what the store's file can hold
    // Declared after the store it uses, so it is destroyed before the store is.
    const common::ScopedSettings machine(store);
    const std::string longName(1024 * 1024, 'n');
    QVERIFY(SetGameValue("Highscore1", "99999999999999999999999"));
    QVERIFY(SetGameValue("Highscore2", "-99999999999"));
    // Written as two literals because a hexadecimal escape takes in the digits that follow it: in
    // one literal the 1 and 2 would become part of the \xFE.
    QVERIFY(SetGameValue("Highscore3",
                         "\xFF\xFE"
                         "12"));
    QVERIFY(SetGameValue("Highscore4", std::string(1024 * 1024, '9').c_str()));
    QVERIFY(SetGameValue("Highscore5", "-0"));
    QVERIFY(SetGameValue("Name1", longName.c_str()));
    QVERIFY(SetGameValue("Name2", "\xC3\x28 \xFF\xFE bad \xF0\x9F"));
    QVERIFY(SetGameValue("Difficulty", "\xE2\x82"));
    // A text with a zero byte inside it ends there.
    const std::string withZero("Bo\0hidden", 10);
    const std::vector<std::uint8_t> bytes(withZero.begin(), withZero.end() + 1);
    // Written straight to the store with its bytes and their count, since SetGameValue takes a C
    // string and would cut the text at the zero itself.
    QVERIFY(platform::RegistryStore::Shared().WriteValue(platform::HKEY_LOCAL_MACHINE, kSettingsKey, "Name3",
                                                         platform::REG_SZ, bytes));
    OpenMainDialog dialog;
    WithWindow(dialog, [&] {
      // Numbers too large for 32 bits stop at the nearest end of the range, 2147483647 or
      // -2147483648. A value whose first byte is no digit counts as 0, and "-0" shows without its
      // sign.
      QCOMPARE(Edit(dialog, IDC_SCORE1)->text(), QString("2147483647"));
      QCOMPARE(Edit(dialog, IDC_SCORE2)->text(), QString("-2147483648"));
      QCOMPARE(Edit(dialog, IDC_SCORE3)->text(), QString("0"));
      QCOMPARE(Edit(dialog, IDC_SCORE4)->text(), QString("2147483647"));
      QCOMPARE(Edit(dialog, IDC_SCORE5)->text(), QString("0"));
      QCOMPARE(dialog.GetControlText(IDC_NAME1).size(), longName.size());
      QCOMPARE(dialog.GetControlText(IDC_NAME1 + 2), std::string("Bo"));
      // Bytes that are not UTF-8 show as replacement characters.
      QVERIFY(QString::fromStdString(dialog.GetControlText(IDC_NAME1 + 1)).contains(QChar::ReplacementCharacter));
      // Painted with all of it: the first name's box shows letters where the empty fourth's shows none.
      const platform::Bitmap shown = dialog.Snapshot();
      const platform::Rect named = dialog.GetControlRect(IDC_NAME1);
      const platform::Rect empty = dialog.GetControlRect(IDC_NAME1 + 3);
      int lettered = 0;
      for (int y = 0; y < named.height; ++y) {
        for (int x = 0; x < named.width; ++x) {
          // Compares the two name boxes at the same offset, so what both boxes have in common
          // cancels out and the letters remain. Row 4 serves as the empty one because no Name4 is
          // stored.
          lettered += shown.PixelAt(named.x + x, named.y + y) != shown.PixelAt(empty.x + x, empty.y + y);
        }
      }
      // More than a tenth of the box has to differ, so a few stray pixels do not pass for a
      // painted name.
      QVERIFY2(lettered > named.width * named.height / 10, qPrintable(QString::number(lettered)));
    });
    QCOMPARE(dialog.leaderBoard[0].name, longName);
    QCOMPARE(dialog.difficulty, 3);
    QCOMPARE(CheckedDifficulties(dialog), std::vector<int>{ID_INTERMEDIATE});

    // A game on the real board, ended after its first board: the table goes
    // back with the numbers normalised and the names byte for byte.
    const testsupport::ScriptedBoxes& boxes = m_world->boxes;
    WithWindow(dialog, [&] {
      // Looks at the board at 5 ms, before the level is started at 10 ms, to see that the clamped
      // high score reached it.
      platform::RunAfter(
          5, [&] { QCOMPARE(dialog.boardDialog.GetControlText(IDC_HIGH_SCORE), std::string("2147483647")); });
      ClearTheFirstBoardThenQuit(dialog);
      // Falls between the quit at 9000 and the Return at 9010, the moment when the name entry has
      // to be open.
      platform::RunAfter(9005, [&] { QVERIFY(dialog.boardDialog.nameEntryDialog().IsOpen()); });
      dialog.SendCommand(IDC_START);
      QVERIFY(!dialog.IsIconic());
    });
    // An empty list here means that no message about a failed save came up.
    QCOMPARE(boxes.Texts("These card pictures"), std::vector<std::string>{});
    QCOMPARE(GameValue("Highscore1"), std::string("2147483647"));
    // The new 219 does not beat row 1 and goes in at row 2, the first row it beats. The old row 2
    // moves to row 3 with its name, and "Bo" moves from row 3 to row 4. The table is not sorted
    // first: the 2147483647 that stood in row 4 does not come ahead of the 219.
    QCOMPARE(GameValue("Highscore2"), std::to_string(kFirstBoardScore));  // -2147483648 and below move down
    QCOMPARE(GameValue("Highscore3"), std::string("-2147483648"));
    QCOMPARE(GameValue("Name1"), longName);
    QCOMPARE(GameValue("Name3"), std::string("\xC3\x28 \xFF\xFE bad \xF0\x9F"));
    QCOMPARE(GameValue("Name4"), std::string("Bo"));
    QCOMPARE(GameValue("Difficulty"), std::string("\xE2\x82"));  // read, never rewritten by a game
  }

  // A store that cannot be read: the game starts with its defaults and plays,
  // says only that the score could not be saved, and leaves the file alone.
  void damagedOrUnreadableStoreIsNeverTouched_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("kind");
    QByteArray noise(8192, '\0');
    // A formula and not a random source, so each run gets the same bytes: 13 for i = 0, then (7919
    // + 13) % 251 = 151 for i = 1.
    for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + 13) % 251);
    QTest::newRow("random bytes") << noise << "file";
    QTest::newRow("text") << QByteArray("Difficulty=1\nHighscore1=500\n") << "file";
    // The length is given because the 16-byte header ends in a zero byte, at which a plain C
    // string would stop.
    QTest::newRow("database header then noise") << QByteArray("SQLite format 3\0", 16) + noise << "file";
    // The last two rows need no content: their kind alone decides how the path is prepared.
    QTest::newRow("no read permission") << QByteArray() << "unreadable";
    QTest::newRow("link to itself") << QByteArray() << "link loop";
  }
  void damagedOrUnreadableStoreIsNeverTouched() {
    QFETCH(QByteArray, content);
    QFETCH(QString, kind);
    const QString path = QString::fromStdString(m_world->StorePath());
    common::RegistrySettings store;  // the store itself, damaged
    const common::ScopedSettings machine(store);
    if (kind == "unreadable") {
      if (geteuid() == 0) {
        // Permission bits do not bind root: the case runs as a user they bind.
        const std::string failure = testsupport::RerunAsUnprivilegedUser();
        QVERIFY2(failure.empty(), failure.c_str());
        return;
      }
      QVERIFY(SetGameValue("Highscore1", "777"));  // a real store, made unreadable
    } else if (kind == "link loop") {
      // The target is a relative name, resolved in the folder of the link, so the link leads back
      // to itself and opening it fails.
      QVERIFY(QFile::link("registry.db", path));
    } else {
      // The file is closed when this block ends, which writes the content out before it is read
      // back as the bytes to compare with.
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    const QByteArray before = FileBytes(path);
    // Comes after the first read, because FileBytes could not open the file any more. The
    // permissions return before the second read for the same reason.
    if (kind == "unreadable") QFile::setPermissions(path, QFileDevice::Permissions());
    const QString home = QString::fromStdString(m_world->Path());
    // The names are compared too, so a journal, a backup or a new store left beside the file is
    // noticed. QDir::System is needed for the link row, since Qt lists broken links only with it.
    const QStringList filesBefore = QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    OpenMainDialog dialog;
    WithWindow(dialog, [&] {
      QCOMPARE(Edit(dialog, IDC_SCORE1)->text(), QString("0"));
      // Not saved, and the player is told so once: the choice made again fails for the same reason.
      dialog.SendCommand(ID_HARD);
      // Switched off and on again: both changes fail to be stored, but neither may add a message
      // to the one already shown for the difficulty.
      dialog.SendCommand(ID_SOUND);
      dialog.SendCommand(ID_SOUND);
      ClearTheFirstBoardThenQuit(dialog);
      dialog.SendCommand(IDC_START);
    });
    // The choice made in the window holds for this run although it could not be stored.
    QCOMPARE(dialog.difficulty, 2);
    // The texts expected below begin with other words than the argument, so the argument names
    // messages to leave out and not ones to find. Two must remain: one for the three failed
    // choices together and one for the score.
    const std::vector<std::string> texts = m_world->boxes.Texts("These card pictures");
    QCOMPARE(texts.size(), size_t(2));
    QVERIFY(QString::fromStdString(texts[0]).startsWith("Your choice holds until the game ends, but it could not"));
    QVERIFY(QString::fromStdString(texts[1]).startsWith("Your score could not be saved"));

    QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), filesBefore);
    // Writing must not have replaced the link with an ordinary file.
    if (kind == "link loop") QVERIFY(QFileInfo(path).isSymLink());
    if (kind == "unreadable") QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(FileBytes(path), before);
    // Readable again, the store must still give its value through the usual way, not just hold the
    // same bytes.
    if (kind == "unreadable") QCOMPARE(GameValue("Highscore1"), std::string("777"));
  }

  void aboutLinksOpenTheAuthorsAddressesAndStayOpen() {
    const testsupport::FakeShell& shell = m_world->shell;
    AboutDialog about;
    // Both links are used in one run, and the window has to be open after them; IDOK then closes
    // it so that DoModal can return.
    platform::RunAfter(1, [&] {
      about.SendCommand(IDC_ABOUT_EMAIL);
      about.SendCommand(IDC_ABOUT_WEB);
      QVERIFY(about.IsOpen());
      about.SendCommand(platform::IDOK);
    });
    about.DoModal();
    QCOMPARE(shell.opened, (std::vector<std::string>{"mailto:" + about.Contact().email, about.Contact().webPage}));
  }

  // The two links are click areas over the picture: unseen, where the
  // template puts them, and the clicks there reach them through the picture.
  void aboutShowsItsWholePictureWithItsLinksUnseenOverIt() {
    AboutDialog about;
    const platform::Bitmap art = platform::Bitmap::FromResource(IDB_ABOUT);
    const platform::Size picture = art.GetSize();
    // Starts at -1 so that a lambda that never ran cannot pass for a count of zero wrong pixels.
    int wrongInPicture = -1;
    int wrongBelow = -1;
    std::vector<platform::Rect> places;
    std::vector<QWidget*> clickedAt, links;
    WithWindow(about, [&] {
      const platform::Bitmap shown = about.Snapshot();
      const platform::Size client = shown.GetSize();
      // Sampled near the lower left corner, below the picture and clear of the links, as the
      // colour to expect where the picture ends.
      const unsigned background = shown.PixelAt(2, client.height - 2);
      wrongInPicture = wrongBelow = 0;
      for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) wrongInPicture += shown.PixelAt(x, y) != art.PixelAt(x, y);
      }
      for (int id : {IDC_ABOUT_EMAIL, IDC_ABOUT_WEB}) {
        const platform::Rect r = about.GetControlRect(id);
        places.push_back(r);
        // What the link covers beyond the picture shows the window's background, no frame.
        for (int y = r.y; y < r.y + r.height; ++y) {
          for (int x = r.x; x < r.x + r.width; ++x) {
            // Pixels inside the picture were counted above, so just the overhang is tested here.
            // The lower link has one: a dialog unit is about 1.625 pixels high, so it reaches down
            // to about (119 + 11) * 1.625 = 211, past the picture's 205.
            if (x >= picture.width || y >= picture.height) wrongBelow += shown.PixelAt(x, y) != background;
          }
        }
        links.push_back(testsupport::Control(about, id));
        // Asks which widget lies on top at the middle of the link. It has to be the link itself,
        // or the picture would take the click.
        clickedAt.push_back(testsupport::Client(about)->childAt(r.x + r.width / 2, r.y + r.height / 2));
        Click(about, id);
      }
      about.SendCommand(platform::IDOK);
    });
    QCOMPARE(picture, (platform::Size{361, 205}));
    QCOMPARE(wrongInPicture, 0);
    QCOMPARE(wrongBelow, 0);
    QCOMPARE(places, (std::vector<platform::Rect>{platform::DialogUnitsToPixels({37, 97, 173, 13}),
                                                  platform::DialogUnitsToPixels({5, 119, 237, 11})}));
    QCOMPARE(clickedAt, links);
    QCOMPARE(m_world->shell.opened,
             (std::vector<std::string>{"mailto:" + about.Contact().email, about.Contact().webPage}));
  }
};

// Supplies main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(MainDialogTest)
#include "main_dialog_test.moc"
