// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/board/rules/board_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/support/scripted_random.h"

namespace {

using game::board::Action;
using game::board::BoardOutcome;
using game::board::BoardRules;
using game::board::BoardSetup;
using game::board::Direction;
using game::board::Effect;
using game::board::Effects;
using game::board::kCards;
using game::board::NextSlot;
using game::board::Point;
using game::board::SlotAt;
using game::board::SlotPlace;
using game::board::Turn;
using game::board::TurnResult;

using testsupport::ScriptedRandom;

// A fixed sequence that ignores seeding, so deals opened within one second still differ.
class SequenceRandom : public game::board::RandomSource {
 public:
  void Seed(unsigned) override {}
  // Keeps each draw in 0 to 32767, a range that fits below RAND_MAX on every C library, as the
  // RandomSource contract asks.
  int Next() override { return static_cast<int>(m_engine() % 32768); }

 private:
  // Default-constructed, so it starts from the standard's fixed seed: a failing deal number comes
  // up again on the next run. The engine's state carries over from one Open to the next, which is
  // what makes successive deals differ.
  std::mt19937 m_engine;
};

// Leaves `sound` empty. Effect's equality compares all three members, so a card effect that
// carried a sound would not match.
Effect Card(Action action, int card) { return Effect{action, card}; }
const Effect kPush{Action::PushBoxes};
const Effect kClick{Action::PlaySound, 0, game::board::kClickSound};

// The check is non-fatal, so the number is still parsed after a mismatch. stoi stops at the first
// character that is not a digit: "images/Level1/Pic17.bmp" leaves "17.bmp" after the prefix and
// gives 17.
int PictureNumber(const std::string& path, const std::string& folder) {
  const std::string prefix = folder + "/Pic";
  EXPECT_TRUE(path.starts_with(prefix) && path.ends_with(".bmp")) << path;
  return std::stoi(path.substr(prefix.size()));
}

// The cast turns count's signed result unsigned, so tests can compare it with literals such as 2u
// without mixing signs.
std::size_t Count(const Effects& effects, const Effect& effect) {
  return static_cast<std::size_t>(std::ranges::count(effects, effect));
}

// Turns every card up, pair by pair.
void ClearBoard(BoardRules& rules) {
  // Even steps take the first card of a pair and odd steps its partner: 0, 6, 1, 7 and so on up to
  // 5, 11. The caller must have unlocked input with a tick first, or the clicks are dropped.
  for (int card = 0; card < kCards; ++card) rules.CardClicked(card % 2 ? card / 2 + game::board::kPairs : card / 2);
}

// A way to use up a board before the test reopens it. `name` labels failures through SCOPED_TRACE,
// and `play` drives the same BoardRules object that is then opened again.
struct Leftover {
  const char* name;
  std::function<void(BoardRules&)> play;
};

// Plays a board into some used state, prepares the next one on the same object and checks that
// Open clears what belongs to the old run while the carried score, lives and high score come from
// Prepare.
TEST(BoardOpenTest, ResetsDealAndOutcomeKeepsCarriedValuesAndSeedsWithTheTime) {
  // What earlier boards leave behind when the window opens on the next one.
  const Leftover leftovers[] = {
      // Random pictures dealt, every card found, then the clock run out on the last life, and quit.
      {"played out",
       [](BoardRules& rules) {
         // Stage 4 draws its pictures, so picture groups get taken. Time factor 1 lets the clock
         // run out past tick 45, and the single life makes that time-out the last one.
         rules.Prepare({.level = 3, .stage = 4, .timeFactor = 1, .score = 90, .lives = 1, .highScore = 90});
         rules.Open();
         rules.PaintFrame();
         rules.Shuffle();
         // The first tick after the shuffle ends the preview. Without it ClearBoard's clicks would
         // be dropped and no card would be found.
         rules.Tick();
         ClearBoard(rules);
         while (!rules.Outcome().timedOut) rules.Tick();
         // Adds the quit flag to the cleared and timed-out flags, so that Open has each of them to
         // reset.
         rules.QuitChosen();
       }},
      // One card of a turn up.
      {"mid-turn",
       [](BoardRules& rules) {
         // Without a Prepare the inputs are still the zeros the members start with; a stage of 0
         // deals blank pictures.
         rules.Open();
         rules.Shuffle();
         rules.Tick();
         rules.CardClicked(0);
       }},
      // Dealt and still in its preview.
      {"previewing",
       [](BoardRules& rules) {
         // Stops short of the first tick, so input is still locked and the places are still taken
         // when the next board opens.
         rules.Open();
         rules.Shuffle();
       }},
  };
  for (const Leftover& leftover : leftovers) {
    SCOPED_TRACE(leftover.name);
    ScriptedRandom random;  // every draw 0
    BoardRules rules(random);
    leftover.play(rules);
    // Both counts are taken after the leftover has played, so the checks below measure what the
    // second Open alone draws and seeds.
    const std::size_t drawn = random.used;
    const std::size_t seeded = random.seeds.size();
    // Score, lives and high score differ from the 90, 1 and 90 of the played-out board, so a value
    // kept from it would show. Stage 1 has a fixed picture set, which lets the test demand that
    // opening draws nothing.
    rules.Prepare({.level = 2, .stage = 1, .score = 30, .lives = 2, .highScore = 50});

    // The clock may pass into the next second while Open runs, so the seed is checked against a
    // time taken on either side instead of one exact value.
    const auto before = static_cast<unsigned>(std::time(nullptr));
    rules.Open();
    const auto after = static_cast<unsigned>(std::time(nullptr));

    // Fatal on failure, because back() on an empty list of seeds would be undefined. The count
    // also shows that Open seeds exactly once.
    ASSERT_EQ(random.seeds.size(), seeded + 1);
    EXPECT_GE(random.seeds.back(), before);
    EXPECT_LE(random.seeds.back(), after);
    const BoardOutcome outcome = rules.Outcome();
    EXPECT_FALSE(rules.outOfLives() || outcome.quitRequested || outcome.timedOut || outcome.boardCleared);
    EXPECT_FALSE(rules.inputLocked());
    EXPECT_EQ(rules.cardsUp(), 0);
    EXPECT_EQ(rules.ticks(), 0);
    EXPECT_TRUE(std::ranges::none_of(rules.faceUp(), [](bool up) { return up; }));
    // Shuffle draws again when it finds no free place, so a place left taken would leave the next
    // deal fewer than twelve to choose from.
    EXPECT_TRUE(std::ranges::all_of(rules.slotFree(), [](bool free) { return free; }));
    // A fixed set takes no group, so these flags are all free after opening even though the
    // played-out board had used up the six groups.
    EXPECT_TRUE(std::ranges::all_of(rules.pictureGroupFree(), [](bool free) { return free; }));
    EXPECT_EQ(rules.pictureFolder(), "images/Level2");
    EXPECT_EQ(rules.score(), 30);
    EXPECT_EQ(rules.lives(), 2);
    EXPECT_EQ(rules.highScore(), 50);
    EXPECT_EQ(random.used, drawn) << "a fixed picture set draws nothing";
    // The frame is due.
    EXPECT_TRUE(rules.PaintFrame());
  }
}

TEST(BoardContractTest, PrepareTakesEachInputUnderItsOwnName) {
  ScriptedRandom random;
  BoardRules rules(random);
  // Initialised by position, so the test also holds BoardSetup to its member order: level, stage,
  // previewMs, timeFactor, score, lives, highScore. Open is not called, which shows that Prepare
  // alone makes the values readable.
  rules.Prepare(BoardSetup{2, 3, 3000, 4, 30, 2, 70});
  EXPECT_EQ((std::array{rules.level(), rules.stage(), rules.previewMs(), rules.timeFactor(), rules.score(),
                        rules.lives(), rules.highScore()}),
            (std::array{2, 3, 3000, 4, 30, 2, 70}));
}

// `paths` is in pair order: entry i is the picture on cards i and i + 6.
struct FixedSetCase {
  int level;
  int stage;
  std::vector<std::string> paths;
};

class FixedPictureSetTest : public testing::TestWithParam<FixedSetCase> {};

// Stage s from 1 to 3 deals Pic 6(s - 1) + 1 to Pic 6s, so stage 2 starts at 7 and ends at 12. The
// level changes nothing but the folder. No draw may be used up on the way.
TEST_P(FixedPictureSetTest, StagesOneToThreeDealTheirOwnSixPicturesAndLowerStagesBlankPairs) {
  ScriptedRandom random;
  BoardRules rules(random);
  rules.Prepare({.level = GetParam().level, .stage = GetParam().stage});
  rules.Open();
  EXPECT_EQ(std::vector<std::string>(rules.picturePath().begin(), rules.picturePath().end()), GetParam().paths);
  EXPECT_EQ(random.used, 0u);
}

// The last two rows cover stages below 1, 0 and -2, where the six paths stay empty.
INSTANTIATE_TEST_SUITE_P(
    Table, FixedPictureSetTest,
    testing::Values(FixedSetCase{1,
                                 1,
                                 {"images/Level1/Pic1.bmp", "images/Level1/Pic2.bmp", "images/Level1/Pic3.bmp",
                                  "images/Level1/Pic4.bmp", "images/Level1/Pic5.bmp", "images/Level1/Pic6.bmp"}},
                    FixedSetCase{2,
                                 2,
                                 {"images/Level2/Pic7.bmp", "images/Level2/Pic8.bmp", "images/Level2/Pic9.bmp",
                                  "images/Level2/Pic10.bmp", "images/Level2/Pic11.bmp", "images/Level2/Pic12.bmp"}},
                    FixedSetCase{4,
                                 3,
                                 {"images/Level4/Pic13.bmp", "images/Level4/Pic14.bmp", "images/Level4/Pic15.bmp",
                                  "images/Level4/Pic16.bmp", "images/Level4/Pic17.bmp", "images/Level4/Pic18.bmp"}},
                    FixedSetCase{1, 0, {"", "", "", "", "", ""}}, FixedSetCase{3, -2, {"", "", "", "", "", ""}}));

// A draw modulo 17 gives an index from 0 to 16, and the picture number is one more, so Pic18 is
// reached just by walking on. A picture's group is its index modulo 6. The fifth draw shows the
// walk: index 4 is Pic5 of group 4, taken; Pic6 of group 5 is taken too; Pic7 of group 0 is free.
TEST(RandomPictureTest, DrawsModSeventeenWalksUpToEighteenAndDrawsAgainWhenNoGroupIsLeft) {
  // 16 -> Pic17 (group 4); 16 -> walks on to Pic18 (group 5); 16 and 33 find
  // nothing up to 18, 4 walks to Pic7 (group 0); 0 -> Pic2; 12 -> Pic15; 9 -> Pic10.
  ScriptedRandom random({16, 16, 16, 33, 4, 0, 12, 9});
  BoardRules rules(random);
  rules.Prepare({.level = 3, .stage = 4});
  rules.Open();
  // Six pictures take eight draws, because the third and fourth, 16 and 33 % 17 = 16, both start
  // at Pic17 and find groups 4 and 5 used.
  EXPECT_EQ(random.used, 8u);
  EXPECT_EQ(rules.picturePath(), (std::array<std::string, game::board::kPairs>{
                                     "images/Level3/Pic17.bmp", "images/Level3/Pic18.bmp", "images/Level3/Pic7.bmp",
                                     "images/Level3/Pic2.bmp", "images/Level3/Pic15.bmp", "images/Level3/Pic10.bmp"}));
}

TEST(RandomPictureTest, EveryRandomDealHoldsOnePictureOfEachGroup) {
  SequenceRandom random;
  BoardRules rules(random);
  for (int stage : {4, 5, 9}) {
    // Prepared once per stage: the inputs survive Open, so the 300 deals below need no further
    // Prepare.
    rules.Prepare({.level = 1, .stage = stage});
    for (int deal = 0; deal < 300; ++deal) {
      rules.Open();
      std::set<int> groups;
      for (const std::string& path : rules.picturePath()) {
        const int number = PictureNumber(path, rules.pictureFolder());
        ASSERT_GE(number, 1);
        ASSERT_LE(number, 18);
        // Pictures whose numbers differ by 6 or 12 share a group: 1, 7 and 13 all give 0 here.
        groups.insert((number - 1) % game::board::kPairs);
      }
      // The set drops duplicates, so six entries from six paths mean that no group was dealt twice
      // and none was left out.
      ASSERT_EQ(groups.size(), 6u) << "stage " << stage << ", deal " << deal;
    }
  }
}

// A draw modulo 11 gives 0 to 10, so place 11 is reached just by walking on from a taken one.
// Cards are placed in card order: card 0 gets place 10, card 1 place 11, and cards 2 to 11 fill
// places 0 to 9.
TEST(ShuffleTest, DrawsModElevenWalksUpToSlotElevenAndDrawsAgainWhenNoSlotIsLeft) {
  // 10 -> slot 10; 10 -> walks on to 11; 10 and 21 find nothing, 0 -> slot 0;
  // then 0 walks to the first free slot each time.
  ScriptedRandom random({10, 10, 10, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  BoardRules rules(random);
  rules.Prepare({.level = 1, .stage = 1});
  // The fixed pictures of stage 1 draw nothing, which leaves the whole script to Shuffle.
  rules.Open();
  const auto places = rules.Shuffle();
  // Twelve cards and two repeated draws: 10 and 21 % 11 = 10 both start at place 10 when 10 and 11
  // are already taken.
  EXPECT_EQ(random.used, 14u);
  EXPECT_EQ(places, (std::array<Point, game::board::kCards>{{{310, 250},
                                                             {435, 250},
                                                             {60, 0},
                                                             {185, 0},
                                                             {310, 0},
                                                             {435, 0},
                                                             {60, 125},
                                                             {185, 125},
                                                             {310, 125},
                                                             {435, 125},
                                                             {60, 250},
                                                             {185, 250}}}));
  EXPECT_TRUE(rules.inputLocked());
  EXPECT_TRUE(std::ranges::none_of(rules.slotFree(), [](bool free) { return free; }));
}

TEST(PlaceTest, PlacesAreNumberedAcrossEachRowAndFoundAgainByTheirCorner) {
  EXPECT_EQ(SlotPlace(0), (Point{60, 0}));
  // Place 5 is column 1 of row 1: x is 60 + 125 and y is 125.
  EXPECT_EQ(SlotPlace(5), (Point{185, 125}));
  EXPECT_EQ(SlotPlace(11), (Point{435, 250}));
  for (int slot = 0; slot < kCards; ++slot) EXPECT_EQ(SlotAt(SlotPlace(slot)), slot);
  // One pixel off a corner is no match. SlotAt looks for the exact corner and does not test
  // whether a point lies within a card.
  EXPECT_EQ(SlotAt(Point{61, 0}), -1);
}

// One arrow key press: the place the focus ring starts from and the place it must reach.
struct RingStep {
  int from;
  Direction direction;
  int to;
};

class RingStepTest : public ::testing::TestWithParam<RingStep> {};

TEST_P(RingStepTest, ArrowsMoveOnePlaceAndStopAtTheEdges) {
  EXPECT_EQ(NextSlot(GetParam().from, GetParam().direction), GetParam().to);
}

// With four columns, Left and Right change the place by 1 and Up and Down by 4. The edge rows show
// that a step does not wrap into the neighbouring row: Right from 3 stays at 3 and does not go on
// to 4, and Left from 4 does not go back to 3.
INSTANTIATE_TEST_SUITE_P(Table, RingStepTest,
                         ::testing::Values(RingStep{0, Direction::Right, 1}, RingStep{0, Direction::Down, 4},
                                           RingStep{0, Direction::Left, 0}, RingStep{0, Direction::Up, 0},
                                           RingStep{3, Direction::Right, 3}, RingStep{4, Direction::Left, 4},
                                           RingStep{5, Direction::Up, 1}, RingStep{5, Direction::Left, 4},
                                           RingStep{7, Direction::Down, 11}, RingStep{8, Direction::Down, 8},
                                           RingStep{11, Direction::Right, 11}, RingStep{11, Direction::Up, 7}));

TEST(ShuffleTest, EveryDealPutsTheTwelveCardsOnTheTwelveSlots) {
  SequenceRandom random;
  BoardRules rules(random);
  // Stage 5 draws its pictures from the same generator before the places are drawn, so the places
  // are checked with both uses sharing one sequence.
  rules.Prepare({.level = 2, .stage = 5});
  std::set<std::pair<int, int>> grid;
  // Written out from plain coordinates and not through SlotPlace, so a wrong SlotPlace could not
  // hide a wrong deal.
  for (int x : {60, 185, 310, 435}) {
    for (int y : {0, 125, 250}) grid.insert({x, y});
  }
  for (int deal = 0; deal < 300; ++deal) {
    // Opening frees the twelve places again, which the shuffle in this pass needs.
    rules.Open();
    std::set<std::pair<int, int>> used;
    // Two cards on one place would merge into one entry, leaving the set smaller than the grid and
    // failing the comparison.
    for (Point place : rules.Shuffle()) used.insert({place.x, place.y});
    ASSERT_EQ(used, grid) << "deal " << deal;
  }
}

// A board in play: dealt, previewed and past its first tick; level 1 stage 1
// unless a test deals another.
class BoardPlayTest : public testing::Test {
 protected:
  // Time factor 3 puts the warning past tick 120 and the time-out past tick 135. The high score of
  // 100 is above the 60 points that six pairs make, so it moves just when a time bonus is added,
  // unless a test lowers it.
  static constexpr BoardSetup kSetup{.level = 1, .stage = 1, .timeFactor = 3, .lives = 3, .highScore = 100};

  BoardPlayTest() : rules(random) { Deal(kSetup); }

  // The order matters. Prepare must come before Open, PaintFrame uses up the frame due on opening
  // so that a later true answer comes from the test's own event, and the tick after the shuffle
  // unlocks input. The board is left at tick 1, not 0. Calling this again replaces the current
  // deal on the same object.
  void Deal(const BoardSetup& setup) {
    rules.Prepare(setup);
    rules.Open();
    rules.PaintFrame();
    rules.Shuffle();
    rules.Tick();
  }

  // The clock run on to `ticks`.
  void TickTo(int ticks) {
    while (rules.ticks() < ticks) rules.Tick();
  }

  // Needs no turn under way: with a card already up, the first click would finish that turn
  // instead of starting one. The effects of the first click are dropped and those of the second,
  // which settles the turn, are returned.
  Effects ClickPair(int pair) {
    rules.CardClicked(pair);
    return rules.CardClicked(pair + game::board::kPairs).effects;
  }

  // Declared before `rules`, which keeps a reference to it, so it is constructed first and
  // destroyed last.
  SequenceRandom random;
  BoardRules rules;
};

TEST_F(BoardPlayTest, ClicksDuringThePreviewAreDroppedAndTheFirstTickUnlocks) {
  // The fixture has already ticked past its preview, so the board is opened and shuffled again to
  // get back to locked input.
  rules.Open();
  rules.Shuffle();
  EXPECT_TRUE(rules.CardClicked(0).effects.empty());
  EXPECT_EQ(rules.cardsUp(), 0);
  EXPECT_FALSE(rules.faceUp()[0]);

  const Effects tick = rules.Tick();
  // Fatal on failure, since front() needs at least one effect.
  ASSERT_FALSE(tick.empty());
  EXPECT_EQ(tick.front(), Effect{Action::ReleaseCapture});
  EXPECT_FALSE(rules.inputLocked());
  // The release belongs to the tick that ends the preview; a second one must not repeat it.
  EXPECT_EQ(Count(rules.Tick(), Effect{Action::ReleaseCapture}), 0u);
  EXPECT_FALSE(rules.CardClicked(0).effects.empty());
}

TEST_F(BoardPlayTest, FirstCardTurnsUpAndClickingAFaceUpCardDoesNothing) {
  EXPECT_EQ(rules.CardClicked(3).effects, (Effects{Card(Action::HideBack, 3), Card(Action::ShowFace, 3)}));
  EXPECT_EQ(rules.cardsUp(), 1);
  EXPECT_TRUE(rules.faceUp()[3]);

  // If the same card counted twice, it would become the second card of its own turn.
  EXPECT_TRUE(rules.CardClicked(3).effects.empty());
  EXPECT_EQ(rules.cardsUp(), 1);
  // 12 and -1 lie just outside the card numbers 0 to 11 on either side; both are ignored without
  // an effect.
  EXPECT_TRUE(rules.CardClicked(12).effects.empty());
  EXPECT_TRUE(rules.CardClicked(-1).effects.empty());
}

TEST_F(BoardPlayTest, FoundPairScoresTenAndStaysUp) {
  // Card 8 belongs to pair 8 % 6 = 2. Clicking it before card 2 shows that the partners match in
  // either order.
  rules.CardClicked(8);
  EXPECT_EQ(rules.CardClicked(2).effects,
            (Effects{Card(Action::HideBack, 2), Card(Action::ShowFace, 2), kPush, kClick}));
  EXPECT_EQ(rules.score(), 10);
  // Ten points stay below the carried 100, so the high score does not move and the effects above
  // hold a single push.
  EXPECT_EQ(rules.highScore(), 100);
  EXPECT_EQ(rules.cardsUp(), 0);
  EXPECT_TRUE(rules.faceUp()[2] && rules.faceUp()[8]);
  // A found card stays out of later turns, so it cannot be used as the first card of a new one.
  EXPECT_TRUE(rules.CardClicked(2).effects.empty());
}

TEST_F(BoardPlayTest, WrongPairIsShownForHalfASecondThenBothTurnBack) {
  rules.CardClicked(0);
  // Effects are carried out in list order, so the sound and the 500 ms pause come while both cards
  // are still face up. The turning back covers both cards of each pair involved, 0 with 6 and 1
  // with 7, although 6 and 7 were not turned up.
  EXPECT_EQ(rules.CardClicked(1).effects,
            (Effects{Card(Action::HideBack, 1), Card(Action::ShowFace, 1),
                     Effect{Action::PlaySound, 0, game::board::kMismatchSound}, Effect{Action::Pause, 500},
                     Card(Action::HideFace, 0), Card(Action::HideFace, 6), Card(Action::ShowBack, 0),
                     Card(Action::ShowBack, 6), Card(Action::HideFace, 1), Card(Action::HideFace, 7),
                     Card(Action::ShowBack, 1), Card(Action::ShowBack, 7)}));
  // The state is already face down when CardClicked returns, before the window has carried out the
  // pause in the returned list.
  EXPECT_TRUE(std::ranges::none_of(rules.faceUp(), [](bool up) { return up; }));
  EXPECT_EQ(rules.score(), 0);
  EXPECT_EQ(rules.cardsUp(), 0);
}

TEST_F(BoardPlayTest, EveryLaterTurnClicksOncePerFoundPairAndKeepsThemUp) {
  ClickPair(0);
  ClickPair(4);
  rules.CardClicked(1);
  const Effects wrong = rules.CardClicked(2).effects;
  // The click sound counts the pairs found so far, not the result of this turn: two pairs are up,
  // so even a wrong turn plays it twice.
  EXPECT_EQ(Count(wrong, kClick), 2u);
  EXPECT_EQ(Count(wrong, Card(Action::HideFace, 0)), 0u);
  EXPECT_EQ(Count(wrong, Card(Action::HideFace, 4)), 0u);
  EXPECT_TRUE(rules.faceUp()[0] && rules.faceUp()[6] && rules.faceUp()[4] && rules.faceUp()[10]);
  EXPECT_FALSE(rules.faceUp()[1] || rules.faceUp()[2]);
}

TEST_F(BoardPlayTest, HighScoreFollowsTheScoreAtEveryTurn) {
  BoardSetup setup = kSetup;
  // Below the ten points of one pair, so the first pair found must lift the high score.
  setup.highScore = 5;
  Deal(setup);
  const Effects found = ClickPair(3);
  EXPECT_EQ(rules.highScore(), 10);
  // Two pushes instead of the one in FoundPairScoresTenAndStaysUp: the raised high score brings a
  // second.
  EXPECT_EQ(Count(found, kPush), 2u);
}

TEST_F(BoardPlayTest, ClearingAddsTheBonusStopsTheClockAndCloses) {
  BoardSetup setup = kSetup;
  // From 0 the high score follows the pairs up to 60, and the bonus then raises it again together
  // with the score.
  setup.highScore = 0;
  Deal(setup);
  // Run on before the clicks, because the bonus is taken from the tick count when the last pair is
  // found: 160 - 40 = 120, for a final score of 180.
  TickTo(40);
  for (int pair = 0; pair < 5; ++pair) ClickPair(pair);
  const Effects last = ClickPair(5);

  EXPECT_EQ(rules.score(), 60 + 160 - 40);
  EXPECT_EQ(rules.highScore(), rules.score());
  EXPECT_TRUE(rules.Outcome().boardCleared);
  EXPECT_EQ(Count(last, kClick), 6u);
  const Effects tail(last.end() - 6, last.end());
  // Both the score and the high score grow with the bonus, hence two pushes. The timer stops
  // before the banner runs, and closing comes last.
  EXPECT_EQ(tail, (Effects{kPush, kPush, Effect{Action::StopTimer}, Effect{Action::RunClearedBanner},
                           Effect{Action::InvalidateErase}, Effect{Action::Close}}));
}

// What a press made of the card it turned up, told after the effects that turn it up.
TEST_F(BoardPlayTest, EachPressReportsWhatTheTurnMadeOfTheCardItTurnedUp) {
  const Turn first = rules.CardClicked(0);
  EXPECT_EQ(first.turning, 2u);
  EXPECT_EQ(first.result, TurnResult::None);
  EXPECT_EQ(rules.CardClicked(0).turning, 0u) << "nothing turned up";

  const Turn wrong = rules.CardClicked(1);
  EXPECT_EQ(wrong.turning, 2u);
  EXPECT_EQ(wrong.result, TurnResult::Mismatch);

  // The wrong pair above went down again, so no turn is under way and ClickPair can start on pair
  // 0.
  for (int pair = 0; pair < 5; ++pair) ClickPair(pair);
  rules.CardClicked(5);
  const Turn last = rules.CardClicked(11);
  EXPECT_EQ(last.result, TurnResult::Pair);
  EXPECT_EQ(std::vector(last.effects.begin(), last.effects.begin() + 2),
            (Effects{Card(Action::HideBack, 11), Card(Action::ShowFace, 11)}));
  EXPECT_EQ(last.turning, 2u);
  // Turn keeps the 60 points of the six pairs, while the board's own score already holds the
  // bonus: at tick 1 that is 60 + 159 = 219.
  EXPECT_EQ(last.score, 60) << "before the bonus";
  EXPECT_GT(rules.score(), 60);

  // Relaxed: the wrong pair left up goes down before the card turns up.
  BoardSetup setup = kSetup;
  setup.relaxed = true;
  Deal(setup);
  rules.CardClicked(0);
  EXPECT_EQ(rules.CardClicked(1).result, TurnResult::Mismatch);
  const Turn next = rules.CardClicked(2);
  // Eight effects turn the wrong pair down and two turn card 2 up. `turning` covers those ten, so
  // a caller that waits for the card to be up also waits for the old pair to go down.
  EXPECT_EQ(next.turning, next.effects.size());
  EXPECT_EQ(next.effects.back(), Card(Action::ShowFace, 2));
  rules.CardClicked(3);
  const Turn back = rules.CardClicked(3);
  EXPECT_EQ(back.turning, 0u) << "a card of the wrong pair only turns the pair down";
  EXPECT_FALSE(back.effects.empty());
  EXPECT_EQ(back.result, TurnResult::None);
}

// Taking one's time: a wrong pair stays up with no pause until the player goes
// on, the clock never runs out, and a cleared board scores its pairs only.
TEST_F(BoardPlayTest, ARelaxedWrongPairStaysUpUntilThePlayerGoesOn) {
  BoardSetup setup = kSetup;
  setup.relaxed = true;
  Deal(setup);
  rules.CardClicked(0);
  // Unlike a timed board, this one has no pause and no turning back in the list; those effects
  // come with the player's next move.
  EXPECT_EQ(rules.CardClicked(1).effects, (Effects{Card(Action::HideBack, 1), Card(Action::ShowFace, 1),
                                                   Effect{Action::PlaySound, 0, game::board::kMismatchSound}}));
  EXPECT_TRUE(rules.wrongPairUp() && rules.faceUp()[0] && rules.faceUp()[1]);
  // The turn is over although two cards lie face up: `cardsUp` counts the turn under way, not the
  // faces showing.
  EXPECT_EQ(rules.cardsUp(), 0);
  const Effects turnBack{Card(Action::HideFace, 0), Card(Action::HideFace, 6), Card(Action::ShowBack, 0),
                         Card(Action::ShowBack, 6), Card(Action::HideFace, 1), Card(Action::HideFace, 7),
                         Card(Action::ShowBack, 1), Card(Action::ShowBack, 7)};

  // Another card: the pair goes down, and that card turns up as the first of a new turn.
  Effects next = turnBack;
  next.insert(next.end(), {Card(Action::HideBack, 2), Card(Action::ShowFace, 2)});
  EXPECT_EQ(rules.CardClicked(2).effects, next);
  EXPECT_FALSE(rules.wrongPairUp() || rules.faceUp()[0] || rules.faceUp()[1]);
  EXPECT_EQ(rules.cardsUp(), 1);

  // A card of the pair itself only turns the pair down; so does a key that moves on.
  rules.CardClicked(3);
  // The eight effects are the turning back of cards 2 and 3 with their partners. Card 3 is not
  // turned up again, so no new turn starts.
  EXPECT_EQ(rules.CardClicked(3).effects.size(), 8u);
  EXPECT_EQ(rules.cardsUp(), 0);
  EXPECT_TRUE(std::ranges::none_of(rules.faceUp(), [](bool up) { return up; }));
  rules.CardClicked(0);
  rules.CardClicked(1);
  EXPECT_EQ(rules.TurnBackWrongPair(), turnBack);
  // The first call has cleared the wrong pair, so a repeated call does nothing.
  EXPECT_TRUE(rules.TurnBackWrongPair().empty());
}

TEST_F(BoardPlayTest, ARelaxedBoardNeverRunsOutOfTimeAndScoresItsPairsOnly) {
  BoardSetup setup = kSetup;
  setup.relaxed = true;
  setup.highScore = 0;
  Deal(setup);
  // Far past the 135 ticks that factor 3 allows. StopTimer is the effect to look for because a
  // time-out on a timed board asks for it.
  for (int tick = 0; tick < 1000; ++tick) {
    const Effects effects = rules.Tick();
    ASSERT_EQ(Count(effects, Effect{Action::StopTimer}), 0u) << "tick " << rules.ticks();
  }
  EXPECT_EQ(rules.lives(), 3);
  EXPECT_FALSE(rules.Outcome().timedOut);
  EXPECT_EQ(rules.clockFaces(), std::vector<int>{156});  // the face shows the time used

  Deal(setup);  // cleared at the first tick, where a timed board's bonus would be 159
  for (int pair = 0; pair < 5; ++pair) ClickPair(pair);
  ClickPair(5);
  EXPECT_TRUE(rules.Outcome().boardCleared);
  EXPECT_EQ(rules.score(), 60);
}

TEST_F(BoardPlayTest, LateClearingLowersTheScoreButNeverTheHighScore) {
  BoardSetup setup = kSetup;
  // Factor 5 allows 225 ticks, so tick 200 is late but still in time.
  setup.timeFactor = 5;
  setup.highScore = 0;
  Deal(setup);
  TickTo(200);
  for (int pair = 0; pair < 5; ++pair) ClickPair(pair);
  const Effects last = ClickPair(5);

  // The bonus is not held at 0: 160 - 200 = -40 takes the score from 60 down to 20. The high score
  // keeps the 60 reached before the bonus was added.
  EXPECT_EQ(rules.score(), 60 - 40);
  EXPECT_EQ(rules.highScore(), 60);
  // Without a new high score just one push stands for the bonus, so the ending is one effect
  // shorter than in the test of an early clearing.
  const Effects tail(last.end() - 5, last.end());
  EXPECT_EQ(tail, (Effects{kPush, Effect{Action::StopTimer}, Effect{Action::RunClearedBanner},
                           Effect{Action::InvalidateErase}, Effect{Action::Close}}));
}

TEST_F(BoardPlayTest, ClearingTheFinalBoardHandsOverToTheLeaderBoard) {
  BoardSetup setup = kSetup;
  // Level 4 stage 5 is the final board. Its pictures are drawn at random, but ClickPair still
  // works because pairs go by card number.
  setup.level = 4;
  setup.stage = 5;
  Deal(setup);
  for (int pair = 0; pair < 5; ++pair) ClickPair(pair);
  const Effects last = ClickPair(5);
  EXPECT_EQ(last.back(), Effect{Action::RunLeaderBoardUpdate});
  // The leader-board update closes the board itself, so a Close in the list as well would end it
  // twice.
  EXPECT_EQ(Count(last, Effect{Action::Close}), 0u);
  // The erase after the cleared banner takes the frame with it: the board,
  // still behind the name entry, paints it again.
  EXPECT_TRUE(rules.PaintFrame());
}

struct ClockCase {
  int timeFactor;
  std::vector<int> repaintTicks;  // one entry per repaint asked for
  int timeOutTick;
};

class ClockTickTest : public testing::TestWithParam<ClockCase> {};

// Ticks a board from opening to its time-out and notes the tick of each repaint asked for. On the
// way, the faces kept by the board are compared with ClockFaces for the same count.
TEST_P(ClockTickTest, RepaintsAtEachClockStageAndEveryTickPastFortyTAndTimesOutPastFortyFiveT) {
  SequenceRandom random;
  BoardRules rules(random);
  const int timeFactor = GetParam().timeFactor;
  rules.Prepare({.level = 1, .stage = 1, .timeFactor = timeFactor, .lives = 3});
  rules.Open();
  rules.Shuffle();

  EXPECT_EQ(rules.clockFaces(), game::board::ClockFaces(0, timeFactor));
  std::vector<int> repaints;
  // The limit of 1000 ends the loop if the time-out does not come; the checks below then fail
  // instead of the test hanging.
  while (!rules.Outcome().timedOut && rules.ticks() < 1000) {
    const Effects effects = rules.Tick();
    ASSERT_EQ(rules.clockFaces(), game::board::ClockFaces(rules.ticks(), timeFactor)) << "tick " << rules.ticks();
    // Adds one entry per Invalidate, so a tick that asked for two repaints would appear twice and
    // fail the comparison.
    for (std::size_t i = 0; i < Count(effects, Effect{Action::Invalidate}); ++i) repaints.push_back(rules.ticks());
  }
  EXPECT_EQ(repaints, GetParam().repaintTicks);
  EXPECT_EQ(rules.ticks(), GetParam().timeOutTick);

  rules.Open();  // the next board's clock starts full, without the last board's warning
  EXPECT_EQ(rules.clockFaces(), game::board::ClockFaces(0, timeFactor));
}

// At factor 1 the eighths fall on ticks 5 to 35. Tick 40 brings no face of its own, the warning
// repaints from 41, and 46 is the first tick past 45. Factor 3 stretches these to 15 to 105, 121
// and 136. At factor 0 the first tick is already past both limits.
INSTANTIATE_TEST_SUITE_P(Table, ClockTickTest,
                         testing::Values(ClockCase{1, {5, 10, 15, 20, 25, 30, 35, 41, 42, 43, 44, 45, 46}, 46},
                                         ClockCase{3,
                                                   {15,  30,  45,  60,  75,  90,  105, 121, 122, 123, 124, 125,
                                                    126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136},
                                                   136},
                                         ClockCase{0, {1}, 1}));

TEST_F(BoardPlayTest, TimeOutWithLivesLeftShowsTheTimeUpBannerOverARedrawnFrame) {
  // Tick 135 is still within the time allowed; the tick that follows is the first one past it.
  TickTo(45 * 3);
  // The first Invalidate is the warning dial's own repaint, which this tick still asks for. The
  // timer stops before the banner, and the erase before the banner goes with the frame due again
  // below.
  EXPECT_EQ(rules.Tick(),
            (Effects{Effect{Action::Invalidate}, Effect{Action::StopTimer}, kPush, Effect{Action::InvalidateErase},
                     Effect{Action::RunTimeUpBanner}, Effect{Action::Close}}));
  EXPECT_EQ(rules.lives(), 2);
  EXPECT_TRUE(rules.Outcome().timedOut);
  EXPECT_FALSE(rules.outOfLives());
  EXPECT_TRUE(rules.PaintFrame());
  EXPECT_EQ(game::board::ClockFaces(rules.ticks(), rules.timeFactor()), std::vector<int>{156});
  EXPECT_EQ(rules.clockFaces(), std::vector<int>{156});
}

TEST_F(BoardPlayTest, TimeOutTakingTheLastLifeGoesStraightToTheLeaderBoard) {
  BoardSetup setup = kSetup;
  setup.lives = 1;
  Deal(setup);
  TickTo(45 * 3);
  // With no life left there is neither a time-up banner nor an erase. The leader-board update
  // takes the place of Close.
  EXPECT_EQ(rules.Tick(), (Effects{Effect{Action::Invalidate}, Effect{Action::StopTimer}, kPush,
                                   Effect{Action::RunLeaderBoardUpdate}}));
  EXPECT_EQ(rules.lives(), 0);
  EXPECT_TRUE(rules.outOfLives());
  EXPECT_TRUE(rules.Outcome().timedOut);
  // Nothing was erased, so no frame is due. Deal already used up the one from opening, which is
  // why this answer speaks for the time-out alone.
  EXPECT_FALSE(rules.PaintFrame()) << "no frame redrawn";
}

TEST(PaintFrameTest, TheFrameIsDrawnOnOpeningAndAfterATimeOutOnceEach) {
  ScriptedRandom random;
  BoardRules rules(random);
  rules.Prepare({.stage = 1, .lives = 3});  // time factor 0: the first tick runs out of time
  rules.Open();
  EXPECT_TRUE(rules.PaintFrame());
  EXPECT_FALSE(rules.PaintFrame());
  rules.Tick();  // a time-out with lives left has the frame drawn again
  EXPECT_TRUE(rules.PaintFrame());
}

// `faces` is what a paint adds at exactly this count and may be empty, while `dial` is the one
// face a fresh frame needs, whatever earlier paints drew.
struct ClockFaceCase {
  int ticks;
  int timeFactor;
  std::vector<int> faces;
  int dial;  // what a frame drawn anew at this count shows
};

class ClockFacesTest : public testing::TestWithParam<ClockFaceCase> {};

TEST_P(ClockFacesTest, DrawsTheFaceDueAtThisCount) {
  EXPECT_EQ(game::board::ClockFaces(GetParam().ticks, GetParam().timeFactor), GetParam().faces);
}

TEST_P(ClockFacesTest, AFrameDrawnAnewShowsTheLastFaceReached) {
  EXPECT_EQ(game::board::ClockDial(GetParam().ticks, GetParam().timeFactor), GetParam().dial);
}

// At factor 3 an eighth lasts 15 ticks: tick 60 is the fourth, 148 + 4 = 152. Tick 16 draws
// nothing new, yet its dial is still 149. Tick 120 keeps 155, since the warning starts past it. At
// factor 0 the seven eighths fall on tick 0 together, and the warning is not yet due because 0 is
// not past 0.
INSTANTIATE_TEST_SUITE_P(Table, ClockFacesTest,
                         testing::Values(ClockFaceCase{0, 3, {}, 148}, ClockFaceCase{14, 3, {}, 148},
                                         ClockFaceCase{15, 3, {149}, 149}, ClockFaceCase{16, 3, {}, 149},
                                         ClockFaceCase{60, 3, {152}, 152}, ClockFaceCase{105, 3, {155}, 155},
                                         ClockFaceCase{120, 3, {}, 155}, ClockFaceCase{121, 3, {156}, 156},
                                         ClockFaceCase{500, 3, {156}, 156},
                                         ClockFaceCase{0, 0, {149, 150, 151, 152, 153, 154, 155}, 155}));

enum class Ending { Cleared, TimeOut, Quit };

// One way to end a board: what it starts with, how it ends, then the flags, lives and scores
// expected afterwards.
struct OutcomeCase {
  const char* name;
  int level;
  int stage;
  int lives;
  Ending ending;
  bool boardCleared;
  bool timedOut;
  bool outOfLives;
  bool quitRequested;
  int livesAfter;
  int scoreAfter;
  int highScoreAfter;
};

class OutcomeTest : public testing::TestWithParam<OutcomeCase> {};

TEST_P(OutcomeTest, EachWayOfEndingLeavesItsFlagsAndClosesTheBoardOnce) {
  const OutcomeCase& c = GetParam();
  SequenceRandom random;
  BoardRules rules(random);
  // Initialised by position: preview 4000 ms, time factor 1, score 30 and high score 70 in every
  // case, so the rows differ in level, stage and lives.
  rules.Prepare(BoardSetup{c.level, c.stage, 4000, 1, 30, c.lives, 70});
  rules.Open();

  int closes = 0;
  // Plays the window's part for the effects that end a board. RunLeaderBoardUpdate calls
  // EnterLeaderBoardUpdate, its first step, and counts as a closing because it ends by closing the
  // board.
  auto apply = [&](const Effects& effects) {
    for (const Effect& effect : effects) {
      if (effect.action == Action::RunLeaderBoardUpdate) {
        rules.EnterLeaderBoardUpdate();
        ++closes;
      }
      if (effect.action == Action::Close) ++closes;
    }
  };
  if (c.ending == Ending::Quit) {
    // Quitting is chosen on the level banner, so neither a shuffle nor a tick comes before it.
    apply(rules.QuitChosen());
  } else {
    rules.Shuffle();
    // Unlocks input for the clearing case and leaves the count at 1, which gives the bonus of 159.
    apply(rules.Tick());
    if (c.ending == Ending::Cleared) {
      for (int card = 0; card < game::board::kCards; ++card)
        apply(rules.CardClicked(card % 2 ? card / 2 + 6 : card / 2).effects);
    } else {
      while (closes == 0) apply(rules.Tick());
    }
  }

  // Exactly one: none would leave the board open, and two would mean that both Close and the
  // leader-board update had been asked for.
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(rules.outOfLives(), c.outOfLives);
  EXPECT_EQ(rules.lives(), c.livesAfter);
  EXPECT_EQ(rules.Outcome(),
            (BoardOutcome{c.quitRequested, c.timedOut, c.boardCleared, c.scoreAfter, c.livesAfter, c.highScoreAfter}));
}

// The cleared rows reach 30 + 60 + 159 = 249, which also passes the carried high score of 70. Both
// leader-board endings appear, and they differ in their flags: clearing the final board leaves
// quitRequested set, losing the last life does not.
INSTANTIATE_TEST_SUITE_P(
    Table, OutcomeTest,
    // Carried in: score 30, high score 70. Clearing at the first tick adds 60 and 160 - 1.
    testing::Values(OutcomeCase{"ClearedBoard", 2, 3, 2, Ending::Cleared, true, false, false, false, 2, 249, 249},
                    OutcomeCase{"ClearedFinalBoard", 4, 5, 2, Ending::Cleared, true, false, false, true, 2, 249, 249},
                    OutcomeCase{"TimeOutLivesLeft", 1, 1, 2, Ending::TimeOut, false, true, false, false, 1, 30, 70},
                    OutcomeCase{"TimeOutLastLife", 3, 4, 1, Ending::TimeOut, false, true, true, false, 0, 30, 70},
                    OutcomeCase{"QuitOnLevelBanner", 2, 1, 3, Ending::Quit, false, false, false, true, 3, 30, 70}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

}  // namespace
