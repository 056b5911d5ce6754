// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/board/board_dialog.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "common/store_names.h"
#include "game/data/data_folder.h"
#include "game/resources/resource_ids.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "platform/translation.h"
#include "tests/support/scripted_random.h"
#include "tests/support/stored_values.h"
#include "tests/support/widget_support.h"

using namespace game;
using namespace game::board;
using testsupport::Click;
using testsupport::Control;
using testsupport::FocusedControl;
using testsupport::GameValue;
using testsupport::Key;
using testsupport::PictureShown;
using testsupport::ScopedCurrentFolder;
using testsupport::ScriptedBoxes;
using testsupport::SetGameValue;

namespace {

constexpr const char* kPicturesMissing = "These card pictures are missing or cannot be shown";

// The card sides that show the focus ring.
std::vector<int> Ringed(platform::Dialog& dialog) {
  std::vector<int> ringed;
  for (int id = IDC_CARD_BACK0; id < IDC_CARD_FACE0 + 12; ++id) {
    if (testsupport::ShowsRing(dialog, id)) ringed.push_back(id);
  }
  return ringed;
}

// Presses arrows to move the ring from place `from` to place `to`.
void Walk(platform::Dialog& dialog, int from, int to) {
  for (int row = from / 4; row != to / 4; row += row < to / 4 ? 1 : -1)
    Key(dialog, row < to / 4 ? Qt::Key_Down : Qt::Key_Up);
  for (int column = from % 4; column != to % 4; column += column < to % 4 ? 1 : -1) {
    Key(dialog, column < to % 4 ? Qt::Key_Right : Qt::Key_Left);
  }
}

bool FaceIsBlank(platform::Dialog& dialog, int card) {
  const platform::Bitmap* face = PictureShown(dialog, IDC_CARD_FACE0 + card);
  return face != nullptr && face->IsNull();
}

// The clock bitmap the board shows in the clock's place; -1 for none.
int ClockFaceShown(platform::Dialog& dialog) {
  const platform::Bitmap shown = dialog.Snapshot();
  for (int face = IDB_CLOCK_FULL; face <= IDB_CLOCK_WARNING; ++face) {
    const platform::Bitmap art = platform::Bitmap::FromResource(face);
    const int width = std::min(39, art.GetSize().width);
    const int height = std::min(40, art.GetSize().height);
    bool same = width > 0 && height > 0;
    for (int at = 0; same && at < width * height; ++at) {
      same = shown.PixelAt(16 + at % width, 388 + at / width) == art.PixelAt(at % width, at / width);
    }
    if (same) return face;
  }
  return -1;
}

// Whether `shown` holds the program's bitmap `bitmapId`, drawn with its corner at `at`, all over `area`.
bool ShowsArt(const platform::Bitmap& shown, int bitmapId, platform::Point at, platform::Rect area) {
  const platform::Bitmap art = platform::Bitmap::FromResource(bitmapId);
  const platform::Size size = art.GetSize();
  if (area.x < at.x || area.y < at.y || area.x + area.width > at.x + size.width ||
      area.y + area.height > at.y + size.height) {
    return false;
  }
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (shown.PixelAt(x, y) != art.PixelAt(x - at.x, y - at.y)) return false;
    }
  }
  return true;
}

// The board's painted frame: both side bars beside the cards, and the status
// bar's top, above the clock and the boxes.
bool ShowsFrame(platform::Dialog& dialog) {
  const platform::Bitmap shown = dialog.Snapshot();
  return ShowsArt(shown, IDB_SIDE_BAR, {0, 0}, {0, 0, 60, 375}) &&
         ShowsArt(shown, IDB_SIDE_BAR, {561, 0}, {561, 0, 60, 375}) &&
         ShowsArt(shown, IDB_STATUS_BAR, {0, 376}, {0, 376, 620, 12});
}

// A picture header claiming 60000 x 60000 pixels, followed by a few bytes.
QByteArray HugeClaim() {
  QByteArray bytes(54, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  qToLittleEndian<quint32>(54, bytes.data() + 10);
  qToLittleEndian<quint32>(40, bytes.data() + 14);
  qToLittleEndian<qint32>(60000, bytes.data() + 18);
  qToLittleEndian<qint32>(60000, bytes.data() + 22);
  qToLittleEndian<quint16>(1, bytes.data() + 26);
  qToLittleEndian<quint16>(24, bytes.data() + 28);
  return bytes + QByteArray(1000, '\x7F');
}

}  // namespace

class BoardDialogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testsupport::TestEnvironment> m_world;
  testsupport::ScriptedRandom m_random = testsupport::CardsInOrder();
  std::unique_ptr<BoardDialog> m_board;
  BoardSetup m_setup;  // a test changes what it needs before the run
  std::int64_t m_start = 0;

  // Runs `action` at `ms` after the board was opened.
  void At(int ms, std::function<void()> action) {
    platform::RunAfter(static_cast<int>(m_start + ms - m_world->clock.NowMs()), std::move(action));
  }

  void OpenBoard(int level, int stage, int timeFactor, int lives = 3) {
    m_setup = BoardSetup{.level = level,
                         .stage = stage,
                         .previewMs = 4000,
                         .timeFactor = timeFactor,
                         .score = 0,
                         .lives = lives,
                         .highScore = 25};
    m_start = m_world->clock.NowMs();
  }

  // The level banner opens with the first paint; start is chosen at 10 ms,
  // the preview ends at 4010 and the clock ticks from 4110 on.
  void StartAtTen() {
    At(10, [this] { Click(m_board->levelStartDialog(), IDC_LEVEL_START); });
  }

 private slots:
  void init() {
    m_world = std::make_unique<testsupport::TestEnvironment>();
    m_board = std::make_unique<BoardDialog>(m_random);
  }
  void cleanup() {
    game::SetDataFolder("");
    m_board.reset();
    m_world.reset();
  }

  void aWholeBoardPlayedByClicks() {
    OpenBoard(1, 1, 3);
    StartAtTen();
    bool face5WhereDealt = false;
    std::int64_t dueInPreviewRanAt = -1;
    At(4005, [this, &dueInPreviewRanAt] {
      // Nothing is handled during the preview: this runs as it ends, with the
      // cards turned down and the clock not started yet.
      dueInPreviewRanAt = m_world->clock.NowMs() - m_start;
      QVERIFY(!m_board->IsControlVisible(IDC_CARD_FACE0));
      QVERIFY(m_board->IsControlVisible(IDC_CARD_BACK0));
      QCOMPARE(m_board->rules().ticks(), 0);
    });
    At(4050, [this] {
      // A player of the mouse sees no focus ring; the keyboard's focus is on the top-left card all the same.
      QCOMPARE(Ringed(*m_board), std::vector<int>());
      QCOMPARE(FocusedControl(*m_board), IDC_CARD_BACK0);
      Click(*m_board, IDC_CARD_BACK0);  // before the first tick: discarded, not queued
      QVERIFY(!m_board->rules().faceUp()[0]);
      QVERIFY(m_board->IsControlVisible(IDC_CARD_BACK0));
    });
    At(4150, [this] { Click(*m_board, IDC_CARD_BACK0 + 0); });
    At(4160, [this, &face5WhereDealt] {
      // The counting deal puts card 5 on place 5, the second of the second row.
      face5WhereDealt = m_board->GetControlRect(IDC_CARD_FACE0 + 5) == platform::Rect{185, 125, 125, 125};
      Click(*m_board, IDC_CARD_BACK0 + 1);  // wrong pair: 500 ms with both up, then both down
    });
    At(4700, [this] {
      QCOMPARE(m_board->rules().faceUp(), (std::array<bool, 12>{}));
      QVERIFY(m_board->IsControlVisible(IDC_CARD_BACK0 + 1));
      QVERIFY(!m_board->IsControlVisible(IDC_CARD_FACE0 + 1));
      Click(*m_board, IDC_CARD_BACK0 + 0);
      Click(*m_board, IDC_CARD_BACK0 + 6);
      QCOMPARE(m_board->rules().score(), 10);
      QCOMPARE(m_board->GetControlText(IDC_SCORE), std::string("10"));
      Click(*m_board, IDC_CARD_BACK0 + 6);  // face up: nothing happens
      Key(*m_board, Qt::Key_Escape);        // Escape never closes the board
      QVERIFY(m_board->IsOpen());
      // An arrow shows the ring, one step on from the last card turned.
      Key(*m_board, Qt::Key_Right);
      QCOMPARE(Ringed(*m_board), (std::vector<int>{IDC_CARD_BACK0 + 7, IDC_CARD_FACE0 + 7}));
    });
    At(4800, [this] {
      for (int pair = 1; pair < 6; ++pair) {
        Click(*m_board, IDC_CARD_BACK0 + pair);
        if (pair == 1) QCOMPARE(Ringed(*m_board), std::vector<int>());  // the mouse hides it again
        Click(*m_board, IDC_CARD_BACK0 + pair + 6);
      }
    });
    const BoardOutcome outcome = m_board->Run(m_setup);

    QVERIFY(face5WhereDealt);
    QCOMPARE(dueInPreviewRanAt, 4010);
    QCOMPARE(outcome.boardCleared, true);
    QCOMPARE(outcome.timedOut, false);
    QCOMPARE(outcome.quitRequested, false);
    QCOMPARE(outcome.score, 60 + 160 - m_board->rules().ticks());
    QCOMPARE(outcome.highScore, outcome.score);
    QCOMPARE(outcome.lives, 3);
    // Ticks at 4110, one late tick when the pause ends at 4660, then 4760:
    // the pause swallowed the ticks it covered.
    QCOMPARE(m_board->rules().ticks(), 3);
    QCOMPARE(m_world->sounds.played.front(), std::string("Sounds/woo.wav"));
    QCOMPARE(m_world->sounds.played.back(), std::string("Sounds/clap.wav"));
    // The cleared banner closed itself four seconds after the last pair.
    QCOMPARE(m_world->clock.NowMs() - m_start, 4800 + 4000);
  }

  // Cards lie at their own places (card i at place i): pair i is places i and i + 6.
  void aWholeBoardPlayedByKeys() {
    OpenBoard(1, 1, 3);
    At(10, [this] { Key(m_board->levelStartDialog(), Qt::Key_Space); });
    At(4050, [this] {
      // The ring starts on the top-left card when the cards turn down.
      QCOMPARE(Ringed(*m_board), (std::vector<int>{IDC_CARD_BACK0, IDC_CARD_FACE0}));
      QCOMPARE(FocusedControl(*m_board), IDC_CARD_BACK0);
      Key(*m_board, Qt::Key_Space);  // before the first tick the board is locked: dropped
      QVERIFY(!m_board->rules().faceUp()[0]);
      Key(*m_board, Qt::Key_Up);  // edges stop the ring
      Key(*m_board, Qt::Key_Left);
      QCOMPARE(Ringed(*m_board), (std::vector<int>{IDC_CARD_BACK0, IDC_CARD_FACE0}));
    });
    At(4150, [this] {
      Key(*m_board, Qt::Key_Space);
      QVERIFY(m_board->rules().faceUp()[0]);
      // The keyboard follows the card over: its face now has the focus.
      QCOMPARE(FocusedControl(*m_board), IDC_CARD_FACE0);
      Key(*m_board, Qt::Key_Right);
      Key(*m_board, Qt::Key_Space);  // a wrong pair: 500 ms with both up, then both down
    });
    At(4700, [this] {
      QCOMPARE(m_board->rules().faceUp(), (std::array<bool, 12>{}));
      QCOMPARE(Ringed(*m_board), (std::vector<int>{IDC_CARD_BACK0 + 1, IDC_CARD_FACE0 + 1}));
      Click(*m_board, IDC_CARD_BACK0);  // the mouse turns a card, takes the ring with it and hides it
      QCOMPARE(Ringed(*m_board), std::vector<int>());
      Walk(*m_board, 0, 6);
      QCOMPARE(Ringed(*m_board), (std::vector<int>{IDC_CARD_BACK0 + 6, IDC_CARD_FACE0 + 6}));
      Key(*m_board, Qt::Key_Space);
      QCOMPARE(m_board->rules().score(), 10);
      Key(*m_board, Qt::Key_Space);  // face up: nothing happens
      QCOMPARE(m_board->rules().cardsUp(), 0);
    });
    At(4800, [this] {
      int at = 6;
      for (int pair = 1; pair < 6; ++pair) {
        for (int card : {pair, pair + 6}) {
          Walk(*m_board, at, card);
          Key(*m_board, Qt::Key_Space);
          at = card;
        }
      }
    });
    const BoardOutcome outcome = m_board->Run(m_setup);

    QCOMPARE(m_board->levelStartDialog().startChosen, 1);
    QCOMPARE(outcome.boardCleared, true);
    QCOMPARE(outcome.score, 60 + 160 - m_board->rules().ticks());
    QCOMPARE(m_world->sounds.played.front(), std::string("Sounds/woo.wav"));
    QCOMPARE(m_world->sounds.played.back(), std::string("Sounds/clap.wav"));
  }

  // Written from the right, the board is still a picture: the cards keep
  // their places and numbers, the boxes theirs over the drawn status bar, and
  // each arrow moves the way it points, for the eyes and the screen reader alike.
  void fromTheRightTheBoardKeepsItsPlacesAndEachArrowMovesTheWayItPoints() {
    platform::UseLanguage("ar");
    OpenBoard(1, 1, 3);
    m_setup.relaxed = true;
    At(10, [this] { Key(m_board->levelStartDialog(), Qt::Key_Space); });
    At(1000, [this] {
      QWidget* first = Control(*m_board, IDC_CARD_FACE0);
      QVERIFY(first->isRightToLeft());
      QCOMPARE(first->geometry(), QRect(60, 0, kCardSize, kCardSize));
      QCOMPARE(Control(*m_board, IDC_CARD_FACE0 + 1)->geometry(), QRect(185, 0, kCardSize, kCardSize));
      QCOMPARE(Control(*m_board, IDC_SCORE)->x(), platform::DialogUnitsToPixelsX(54));
      auto* score = qobject_cast<QLineEdit*>(Control(*m_board, IDC_SCORE));
      QCOMPARE(QStyle::visualAlignment(score->layoutDirection(), score->alignment()) & Qt::AlignRight, 0);
      QCOMPARE(FocusedControl(*m_board), IDC_CARD_FACE0);
      Key(*m_board, Qt::Key_Right);
      QCOMPARE(FocusedControl(*m_board), IDC_CARD_FACE0 + 1);
      QVERIFY(Control(*m_board, IDC_CARD_FACE0 + 1)
                  ->accessibleName()
                  .contains(QString::fromStdString(platform::Number(2))));
      Key(*m_board, Qt::Key_Down);
      Key(*m_board, Qt::Key_Left);
      QCOMPARE(FocusedControl(*m_board), IDC_CARD_FACE0 + 4);
      Key(*m_board, Qt::Key_Return);  // closes the board
    });
    m_board->Run(m_setup);
    platform::UseLanguage("en");
  }

  // Taking one's time, by keys: the preview lasts until Space while the arrows
  // go over the faces, a wrong pair stays up until the next key, and the
  // clock never runs out.
  void aRelaxedBoardWaitsForThePlayer() {
    OpenBoard(1, 1, 3);
    m_setup.relaxed = true;
    At(10, [this] { Key(m_board->levelStartDialog(), Qt::Key_Space); });
    At(60000, [this] {
      QCOMPARE(m_board->rules().ticks(), 0);
      QCOMPARE(FocusedControl(*m_board), IDC_CARD_FACE0);
      Key(*m_board, Qt::Key_Right);
      QCOMPARE(FocusedControl(*m_board), IDC_CARD_FACE0 + 1);
      QCOMPARE(Control(*m_board, IDC_CARD_FACE0 + 1)->accessibleName(), QString("Card 2, blank"));  // no pictures here
      Key(*m_board, Qt::Key_Space);  // the preview ends; the ring stays where the player left it
      QVERIFY(!Control(*m_board, IDC_CARD_FACE0 + 1)->isVisible());
      QCOMPARE(FocusedControl(*m_board), IDC_CARD_BACK0 + 1);
    });
    At(60200, [this] {
      Key(*m_board, Qt::Key_Space);
      Key(*m_board, Qt::Key_Left);
      Key(*m_board, Qt::Key_Space);  // a wrong pair
    });
    At(80000, [this] {  // long past the 13.5 s the clock gives at this pace
      QVERIFY(m_board->rules().faceUp()[0] && m_board->rules().faceUp()[1]);
      Key(*m_board, Qt::Key_Right);  // the next key turns it down and moves on
      QCOMPARE(m_board->rules().faceUp(), (std::array<bool, 12>{}));
      QCOMPARE(FocusedControl(*m_board), IDC_CARD_BACK0 + 1);
      Walk(*m_board, 1, 0);
      for (int pair = 0; pair < 6; ++pair) {
        Walk(*m_board, pair == 0 ? 0 : pair + 5, pair);
        Key(*m_board, Qt::Key_Space);
        Walk(*m_board, pair, pair + 6);
        Key(*m_board, Qt::Key_Space);
      }
    });
    const BoardOutcome outcome = m_board->Run(m_setup);
    QVERIFY(outcome.boardCleared);
    QVERIFY(!outcome.timedOut);
    QVERIFY(m_board->rules().ticks() > 45 * 3);
    QCOMPARE(outcome.score, 60);
  }

  // Tick n comes at 4010 + 100 n: the dial loses an eighth at each 5 T and
  // shows the warning past 40 T.
  void clockShowsTheFaceDueAtEachTick() {
    OpenBoard(1, 1, 1);
    StartAtTen();
    const std::vector<std::pair<int, int>> due = {{4200, IDB_CLOCK_FULL},     {4550, IDB_CLOCK_FULL + 1},
                                                  {4950, IDB_CLOCK_FULL + 1}, {5050, IDB_CLOCK_FULL + 2},
                                                  {7550, IDB_CLOCK_FULL + 7}, {8150, IDB_CLOCK_WARNING}};
    std::vector<int> expected, shown;
    for (const auto& [ms, face] : due) {
      expected.push_back(face);
      At(ms, [this, &shown] { shown.push_back(ClockFaceShown(*m_board)); });
    }
    At(8160, [this] { Key(*m_board, Qt::Key_Return); });
    m_board->Run(m_setup);
    QCOMPARE(shown, expected);
  }

  void mOnTheBoardTurnsTheSoundOffAndOn() {
    OpenBoard(1, 1, 3);
    StartAtTen();
    At(4150, [this] {
      Key(*m_board, Qt::Key_M);
      QVERIFY(!platform::IsSoundOn());
      Key(*m_board, Qt::Key_Space);  // a wrong pair, not heard
      Key(*m_board, Qt::Key_Right);
      Key(*m_board, Qt::Key_Space);
    });
    At(4700, [this] {
      QCOMPARE(GameValue("Sound"), std::string("0"));
      Key(*m_board, Qt::Key_M);
      QVERIFY(platform::IsSoundOn());
      Key(*m_board, Qt::Key_Return);
    });
    m_board->Run(m_setup);
    QCOMPARE(m_world->sounds.played, std::vector<std::string>{"(stopped)"});
  }

  void levelBannerKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("startChosen");
    QTest::newRow("Space starts") << int(Qt::Key_Space) << 1;
    QTest::newRow("Q quits") << int(Qt::Key_Q) << 0;
  }
  void levelBannerKeys() {
    QFETCH(int, key);
    QFETCH(int, startChosen);
    LevelStartDialog banner;
    banner.startChosen = 1 - startChosen;
    platform::RunAfter(1, [&] {
      Key(banner, Qt::Key(key));
      if (banner.IsOpen()) banner.EndDialog(platform::IDCANCEL);  // the key did nothing
    });
    QCOMPARE(banner.DoModal(), platform::IDOK);
    QCOMPARE(banner.startChosen, startChosen);
  }

  void nameEntryStartsInTheNameBoxWithTheOfferedNameSelected() {
    NameEntryDialog entry;
    entry.enteredName = "Ada";
    platform::RunAfter(1, [&] {
      QCOMPARE(FocusedControl(entry), IDC_NAME);
      testsupport::Type(entry, IDC_NAME, "bo");  // typing replaces the offered name
      Key(entry, IDC_NAME, Qt::Key_Return);
      if (entry.IsOpen()) entry.EndDialog(platform::IDCANCEL);  // Enter did nothing
    });
    QCOMPARE(entry.DoModal(), platform::IDOK);
    QCOMPARE(entry.enteredName, std::string("bo"));
  }

  void enterClosesTheBoardWithNoOutcome() {
    OpenBoard(2, 3, 2);
    StartAtTen();
    At(4200, [this] { Key(*m_board, Qt::Key_Return); });
    const BoardOutcome outcome = m_board->Run(m_setup);
    QVERIFY(!outcome.boardCleared && !outcome.timedOut && !outcome.quitRequested);
    QCOMPARE(outcome.lives, 3);
  }

  void timeOutWithLivesLeftShowsBadLuckAndCostsALife() {
    OpenBoard(1, 2, 1, 2);
    StartAtTen();
    const BoardOutcome outcome = m_board->Run(m_setup);
    QVERIFY(outcome.timedOut);
    QVERIFY(!m_board->rules().outOfLives());
    QCOMPARE(outcome.lives, 1);
    QCOMPARE(m_board->rules().ticks(), 46);
    QCOMPARE(m_world->sounds.played, std::vector<std::string>{"Sounds/lose.wav"});
    QCOMPARE(m_world->clock.NowMs() - m_start, 4010 + 4600 + 7000);
  }

  void timeOutTakingTheLastLifeOffersTheScore() {
    QVERIFY(SetGameValue("Highscore1", "5"));
    OpenBoard(1, 1, 1, 1);
    m_setup.score = 40;
    m_board->nameEntryDialog().enteredName = "Ada";
    StartAtTen();
    bool frameShown = false;
    int dial = -1;
    At(4010 + 4600 + 10, [this, &frameShown, &dial] {
      QVERIFY(m_board->nameEntryDialog().IsOpen());
      frameShown = ShowsFrame(*m_board);
      dial = ClockFaceShown(*m_board);
      Key(m_board->nameEntryDialog(), Qt::Key_Escape);  // keeps the earlier name
    });
    const BoardOutcome outcome = m_board->Run(m_setup);
    // The board behind the name entry kept its frame and the clock as it ran out.
    QVERIFY(frameShown);
    QCOMPARE(dial, IDB_CLOCK_WARNING);
    QVERIFY(outcome.timedOut && m_board->rules().outOfLives() && !outcome.quitRequested);
    QCOMPARE(outcome.lives, 0);
    QCOMPARE(GameValue("Name1"), std::string("Ada"));
    QCOMPARE(GameValue("Highscore1"), std::string("40"));
  }

  // The last board cleared: its banner, then the name entry over the board,
  // which still shows its frame and the clock where it stopped.
  void theFinalBoardClearedKeepsItsFrameBehindTheNameEntry() {
    OpenBoard(4, 5, 1);
    m_board->nameEntryDialog().enteredName = "Ada";
    StartAtTen();
    bool frameWhilePlaying = false;
    At(4010 + 100 * 12 + 50, [this, &frameWhilePlaying] {  // tick 12: the dial is two eighths down
      frameWhilePlaying = ShowsFrame(*m_board);
      for (int pair = 0; pair < 6; ++pair) {
        Click(*m_board, IDC_CARD_BACK0 + pair);
        Click(*m_board, IDC_CARD_BACK0 + pair + 6);
      }
    });
    bool asked = false;
    bool frameBehindEntry = false;
    int dial = -1;
    At(4010 + 100 * 12 + 50 + 4000 + 10, [&] {  // the cleared banner has closed itself
      asked = m_board->nameEntryDialog().IsOpen();
      frameBehindEntry = ShowsFrame(*m_board);
      dial = ClockFaceShown(*m_board);
      if (asked) Key(m_board->nameEntryDialog(), Qt::Key_Return);
    });
    const BoardOutcome outcome = m_board->Run(m_setup);
    QVERIFY(outcome.boardCleared);
    QCOMPARE(m_board->rules().ticks(), 12);
    QVERIFY(frameWhilePlaying);
    QVERIFY(asked);
    QVERIFY(frameBehindEntry);
    QCOMPARE(dial, IDB_CLOCK_FULL + 2);
  }

  void quitOnTheLevelBannerEndsTheGame() {
    OpenBoard(4, 2, 2);
    m_setup.score = 0;
    At(10, [this] { Click(m_board->levelStartDialog(), IDC_LEVEL_QUIT); });
    const BoardOutcome outcome = m_board->Run(m_setup);
    QVERIFY(outcome.quitRequested);
    QCOMPARE(m_board->levelStartDialog().startChosen, 0);
    QCOMPARE(GameValue("Highscore5"), std::string("0"));  // the table is written back, normalised
  }

  void aScoreThatCannotBeSavedIsReported() {
    m_world->settings.failing.insert(testsupport::MemorySettings::Path(common::kSettingsKey, "Name5"));
    OpenBoard(1, 1, 3);
    m_setup.score = 70;
    At(10, [this] { Click(m_board->levelStartDialog(), IDC_LEVEL_QUIT); });
    At(20, [this] { Key(m_board->nameEntryDialog(), Qt::Key_Return); });
    m_board->Run(m_setup);
    const std::vector<std::string> texts = m_world->boxes.Texts(kPicturesMissing);
    QCOMPARE(texts.size(), size_t(1));
    QVERIFY(QString::fromStdString(texts[0]).contains("could not be saved"));
    QCOMPARE(GameValue("Highscore1"), std::string("<missing>"));  // none of the table, not a part
  }

  void statusBoxesShowTheCarriedValuesInGreen() {
    OpenBoard(1, 1, 3);
    m_setup.score = 120;
    std::string score, lives, high;
    QColor text, base;
    At(10, [&] {
      score = m_board->GetControlText(IDC_SCORE);
      lives = m_board->GetControlText(IDC_LIVES);
      high = m_board->GetControlText(IDC_HIGH_SCORE);
      QWidget* box = Control(*m_board, IDC_LIVES);
      text = box->palette().color(QPalette::Text);
      base = box->palette().color(QPalette::Base);
      Click(m_board->levelStartDialog(), IDC_LEVEL_QUIT);
    });
    At(20, [this] { Key(m_board->nameEntryDialog(), Qt::Key_Return); });  // 120 earns a place
    m_board->Run(m_setup);
    QCOMPARE(score, std::string("120"));
    QCOMPARE(lives, std::string("3"));
    QCOMPARE(high, std::string("25"));
    QCOMPARE(text, QColor(44, 156, 65));
    QCOMPARE(base, QColor(0, 0, 0));
  }

  void damagedPicturesLeaveBlankFacesAndPlayGoesOn() {
    QTemporaryDir installation;
    QVERIFY(QDir(installation.path()).mkpath("images/Level1"));
    QByteArray png;
    {
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      QImage(40, 40, QImage::Format_RGB32).save(&buffer, "PNG");
    }
    const QList<QByteArray> damaged = {QByteArray(), "Pic2 is a cat", QByteArray("BM\x36\0\0\0", 6), HugeClaim(), png};
    for (int picture = 0; picture < damaged.size(); ++picture) {
      QFile file(installation.filePath(QString("images/Level1/Pic%1.bmp").arg(picture + 1)));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(damaged[picture]);
    }  // Pic6 is missing
    ScopedCurrentFolder inside(installation.path().toStdString());

    OpenBoard(1, 1, 3);
    StartAtTen();
    std::vector<bool> blank;
    std::string described;
    At(4150, [&] {
      for (int card = 0; card < 12; ++card) blank.push_back(FaceIsBlank(*m_board, card));
      for (int pair = 0; pair < 6; ++pair) {
        Click(*m_board, IDC_CARD_BACK0 + pair);
        Click(*m_board, IDC_CARD_BACK0 + pair + 6);
      }
      described = Control(*m_board, IDC_CARD_FACE0 + 3)->accessibleName().toStdString();
    });
    const BoardOutcome outcome = m_board->Run(m_setup);
    QCOMPARE(blank, std::vector<bool>(12, true));
    QCOMPARE(described, std::string("Card 4, blank"));
    QVERIFY(outcome.boardCleared);
    QCOMPARE(outcome.score, 60 + 160 - m_board->rules().ticks());
    // The player is told which files, over the board, before it starts; once a run.
    const std::vector<ScriptedBoxes::Box>& shown = m_world->boxes.shown;
    QCOMPARE(shown.size(), size_t(1));
    QVERIFY(shown[0].owned);
    QVERIFY(shown[0].text.starts_with(kPicturesMissing));
    for (int picture = 1; picture <= 6; ++picture) {
      QVERIFY(shown[0].text.find("images/Level1/Pic" + std::to_string(picture) + ".bmp\u2069\n") != std::string::npos);
    }
    OpenBoard(1, 2, 3);
    At(10, [this] { Click(m_board->levelStartDialog(), IDC_LEVEL_QUIT); });
    At(20, [this] { Key(m_board->nameEntryDialog(), Qt::Key_Return); });
    m_board->Run(m_setup);
    QCOMPARE(m_world->boxes.Texts(kPicturesMissing), std::vector<std::string>{});
    QCOMPARE(shown.size(), size_t(1));
  }

  // Started from another folder than its own, the game reads every picture
  // and sound from the folder where it found them.
  void picturesAndSoundsComeFromTheDataFolderFoundElsewhere() {
    QTemporaryDir data;
    QTemporaryDir elsewhere;
    QVERIFY(QDir(data.path()).mkpath("images/Level1"));
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow};
    for (int picture = 0; picture < 6; ++picture) {
      QImage image(125, 125, QImage::Format_RGB32);
      image.fill(colours[picture]);
      QVERIFY(image.save(data.filePath(QString("images/Level1/Pic%1.bmp").arg(picture + 1)), "BMP"));
    }
    ScopedCurrentFolder inside(elsewhere.path().toStdString());
    game::SetDataFolder(data.path().toStdString());

    OpenBoard(1, 1, 3);
    StartAtTen();
    std::vector<unsigned> faces;
    At(4150, [&] {
      for (int card = 0; card < 12; ++card) {
        const platform::Bitmap& face = *PictureShown(*m_board, IDC_CARD_FACE0 + card);
        faces.push_back(face.IsNull() ? 0u : face.PixelAt(60, 60));
      }
      Click(*m_board, IDC_CARD_BACK0 + 0);
      Click(*m_board, IDC_CARD_BACK0 + 1);  // wrong pair
    });
    At(4800, [this] {
      for (int pair = 0; pair < 6; ++pair) {
        Click(*m_board, IDC_CARD_BACK0 + pair);
        Click(*m_board, IDC_CARD_BACK0 + pair + 6);
      }
    });
    const BoardOutcome outcome = m_board->Run(m_setup);
    std::vector<unsigned> expected;
    for (int card = 0; card < 12; ++card) expected.push_back(colours[card % 6].rgb() & 0xFFFFFF);
    QCOMPARE(faces, expected);
    QVERIFY(outcome.boardCleared);
    // The turn, the wrong pair and the cleared banner, each from the data folder.
    const std::string sounds = data.path().toStdString() + "/Sounds/";
    for (const char* sound : {"click.wav", "woo.wav", "clap.wav"}) {
      QVERIFY2(std::find(m_world->sounds.played.begin(), m_world->sounds.played.end(), sounds + sound) !=
                   m_world->sounds.played.end(),
               sound);
    }
  }

  void levelBannerKeepsTheLastChoiceWhenClosedByAKey() {
    LevelStartDialog banner;
    banner.level = 2;
    banner.stage = 3;
    platform::RunAfter(1, [&] { Click(banner, IDC_LEVEL_START); });
    banner.DoModal();
    QCOMPARE(banner.startChosen, 1);
    platform::RunAfter(1, [&] {
      // The digits 2 and 3 sit over the banner, with the full stop between them.
      const platform::Bitmap shown = banner.Snapshot();
      QCOMPARE(shown.PixelAt(115 + 6, 10 + 12), platform::Bitmap::FromResource(IDB_DIGIT_1 + 1).PixelAt(6, 12));
      QCOMPARE(shown.PixelAt(133 + 6, 10 + 12), platform::Bitmap::FromResource(IDB_DIGIT_1 + 2).PixelAt(6, 12));
      Key(banner, Qt::Key_Escape);
    });
    banner.DoModal();
    QCOMPARE(banner.startChosen, 1);
  }
};

QTEST_MAIN(BoardDialogTest)
#include "board_dialog_test.moc"
