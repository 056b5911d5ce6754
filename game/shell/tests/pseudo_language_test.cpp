// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window of the game in the tests' pseudo languages: each text a player
// reads or a screen reader tells carries the language's marks, so none escapes
// the catalogues, and each fits its box, though every word is longer.

#include <memory>
#include <string>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "game/board/board_banners.h"
#include "game/board/board_dialog.h"
#include "game/board/name_entry_dialog.h"
#include "game/resources/resource_ids.h"
#include "game/shell/about_dialog.h"
#include "game/shell/end_banners.h"
#include "game/shell/main_dialog.h"
#include "platform/application.h"
#include "platform/services.h"
#include "platform/translation.h"
#include "tests/support/pseudo_language.h"
#include "tests/support/scripted_random.h"
#include "tests/support/text_fit.h"
#include "tests/support/widget_support.h"

using namespace game;
using testsupport::Key;
using testsupport::PseudoLanguage;
using testsupport::Window;
using testsupport::WithWindow;

Q_DECLARE_METATYPE(PseudoLanguage)

namespace {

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

// What the checks found in the windows looked at, each line naming its window.
struct Findings {
  QStringList unmarked;
  QStringList cut;

  void Look(const QString& name, platform::Dialog& dialog, const PseudoLanguage& language) {
    QWidget* window = Window(dialog);
    QVERIFY2(window != nullptr, qPrintable(name + " is not open"));
    QStringList allowed;  // the Language menu names each language as its own readers write it
    for (const platform::Language& carried : platform::CarriedLanguages()) allowed << carried.name;
    for (const QString& text : testsupport::Unmarked(testsupport::ShownTexts(window), language, allowed)) {
      unmarked << name + ": " + text;
    }
    const std::string cutTexts = testsupport::Describe(testsupport::CutTexts(window));
    for (const QString& line : QString::fromStdString(cutTexts).split('\n', Qt::SkipEmptyParts)) {
      cut << name + ": " + line;
    }
  }
};

}  // namespace

class PseudoLanguageTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testsupport::TestEnvironment> m_world;

 private slots:
  // Measured in the programs' own font and look.
  void initTestCase() { platform::ApplyStandardLook(); }
  void init() { m_world = std::make_unique<testsupport::TestEnvironment>(); }
  void cleanup() {
    m_world.reset();
    platform::UseLanguage("en");
  }

  // The checks themselves: in English the main window's texts carry no marks, and a text wider
  // than its box is found.
  void theChecksFindAnUnmarkedTextAndACutOne() {
    platform::UseLanguage("en");
    MainDialog main;
    QStringList unmarked;
    WithWindow(main, [&] {
      unmarked = testsupport::Unmarked(testsupport::ShownTexts(Window(main)), testsupport::PseudoLanguages()[0]);
    });
    QVERIFY(unmarked.contains("menu: Difficulty"));
    QVERIFY(unmarked.contains("title: Brindle - The memory game"));

    QWidget window;
    QLabel narrow("A text far too long for its box", &window);
    narrow.setGeometry(0, 0, 40, 40);
    narrow.setWordWrap(true);
    QLabel line("Fits", &window);
    line.setGeometry(0, 50, 200, 30);
    const std::vector<testsupport::CutText> cut = testsupport::CutTexts(&window);
    QCOMPARE(cut.size(), size_t(1));
    QCOMPARE(cut[0].text, narrow.text());
  }

  void everyWindowIsMarkedAndNothingIsCut_data() {
    QTest::addColumn<PseudoLanguage>("language");
    for (const PseudoLanguage& language : testsupport::PseudoLanguages()) {
      QTest::newRow(language.code) << language;
    }
  }
  void everyWindowIsMarkedAndNothingIsCut() {
    QFETCH(PseudoLanguage, language);
    platform::UseLanguage(language.code);
    QCOMPARE(platform::LanguageInUse(), std::string(language.code));
    Findings found;
    testsupport::HeardAnnouncements heard;

    // The main window, its sound key and its exit question, and a game lost on its first board.
    struct LostGame final : MainDialog {
      board::BoardOutcome RunBoard(const board::BoardSetup& setup) override {
        return {false, true, false, setup.score, 0, setup.highScore};
      }
    } main;
    WithWindow(main, [&] {
      found.Look("main window", main, language);
      Key(main, Qt::Key_M);
      main.SendCommand(ID_EXIT);
      Key(main, Qt::Key_Space);
    });

    // A relaxed board with a picture missing: its level banner, cards, a pair and the box that tells of the picture.
    QTemporaryDir installation;
    QVERIFY(InstallPictures(installation, 1, 2, 6));
    testsupport::ScopedCurrentFolder inside(installation.path().toStdString());
    testsupport::ScriptedRandom random = testsupport::CardsInOrder();
    board::BoardDialog board(random);
    platform::RunAfter(10, [&] {
      found.Look("level banner", board.levelStartDialog(), language);
      Key(board.levelStartDialog(), Qt::Key_Space);
    });
    platform::RunAfter(300, [&] {
      for (Qt::Key key : {Qt::Key_S, Qt::Key_Space, Qt::Key_Right, Qt::Key_Space, Qt::Key_Left, Qt::Key_Space,
                          Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space}) {
        Key(board, key);
      }
      found.Look("board", board, language);
      Key(board, Qt::Key_Return);
    });
    board.Run({.level = 1, .stage = 1, .previewMs = 4000, .timeFactor = 3, .score = 40, .lives = 2, .relaxed = true});

    board::NameEntryDialog entry;
    entry.score = 1240;
    WithWindow(entry, [&] { found.Look("name entry", entry, language); });
    AboutDialog about;
    WithWindow(about, [&] { found.Look("about box", about, language); });
    board::BoardClearedDialog cleared;
    WithWindow(cleared, [&] { found.Look("board cleared", cleared, language); });
    board::TimeUpDialog timeUp;
    WithWindow(timeUp, [&] { found.Look("time up", timeUp, language); });
    GameOverDialog over;
    WithWindow(over, [&] { found.Look("game over", over, language); });
    GameCompletedDialog completed;
    WithWindow(completed, [&] { found.Look("game completed", completed, language); });

    QStringList toldElsewhere;
    for (const std::string& said : heard.said) toldElsewhere << "announced: " + QString::fromStdString(said);
    for (const testsupport::ScriptedBoxes::Box& box : m_world->boxes.shown) {
      toldElsewhere << "message caption: " + QString::fromStdString(box.caption)
                    << "message: " + QString::fromStdString(box.text);
    }
    QVERIFY(heard.said.size() >= 3);
    QVERIFY(m_world->boxes.shown.size() >= 2);  // the exit question and the missing picture
    found.unmarked << testsupport::Unmarked(toldElsewhere, language);

    QVERIFY2(found.unmarked.isEmpty(), qPrintable("\n" + found.unmarked.join('\n')));
    QVERIFY2(found.cut.isEmpty(), qPrintable("\n" + found.cut.join('\n')));
  }
};

QTEST_MAIN(PseudoLanguageTest)
#include "pseudo_language_test.moc"
