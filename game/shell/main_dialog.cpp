// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/shell/main_dialog.h"

#include <algorithm>

#include "common/decimal.h"
#include "common/settings_values.h"
#include "game/data/data_folder.h"
#include "game/resources/game_resources.h"
#include "game/resources/resource_ids.h"
#include "game/settings/player_choices.h"
#include "game/shell/rules/game_flow.h"
#include "platform/data_exchange.h"
#include "platform/paint_context.h"
#include "platform/services.h"
#include "platform/translation.h"

namespace game {

using platform::Arg;
using platform::Number;
using platform::Tr;

namespace {

constexpr platform::Color kControlBrush = platform::RGB(200, 200, 200);
constexpr platform::Color kRunnerUpText = platform::RGB(200, 0, 0);
// Indexed by place minus one. The ids are not consecutive, so the place cannot simply be added to
// the first id.
constexpr int kScoreControls[5] = {IDC_SCORE1, IDC_SCORE2, IDC_SCORE3, IDC_SCORE4, IDC_SCORE5};
// Indexed by difficulty minus one, so 1 is the hardest and 5 the easiest. The cases in OnCommand
// spell out the reverse mapping and must agree with this order.
constexpr int kDifficultyCommands[5] = {ID_HARDEST, ID_HARD, ID_INTERMEDIATE, ID_EASY, ID_EASIEST};
// Stands for ID_INTERMEDIATE, the same entry DifficultyCommand falls back to.
constexpr int kDefaultDifficulty = 3;
// The window opens promptly even while another process holds the store: what
// cannot be read in this time shows its default, and is never written back.
constexpr int kStoreWaitMs = 400;

// Read with the leader board: the difficulty, the sound, the pace and the language.
constexpr std::size_t kDifficultyAt = 0, kSoundAt = 1, kRelaxedAt = 2, kLanguageAt = 3;
// The entries must stand in the order of the positions above, since ReadStoredValues picks the
// results by those positions. The size comes from kLanguageAt, so that has to remain the highest.
constexpr std::array<const char*, kLanguageAt + 1> kSettingValues = {common::kDifficultyValue, common::kSoundValue,
                                                                     common::kRelaxedValue, common::kLanguageValue};

}  // namespace

// The range check guards the table: 1 gives ID_HARDEST and 5 gives ID_EASIEST, while 0 or 6 gives
// ID_INTERMEDIATE.
int DifficultyCommand(int difficulty) {
  return difficulty >= 1 && difficulty <= 5 ? kDifficultyCommands[difficulty - 1] : ID_INTERMEDIATE;
}

MainDialog::MainDialog() : Dialog(MainDialogTemplate()) { SetIconResource(kGameIconResource); }

MainDialog::~MainDialog() = default;

bool MainDialog::OnInitDialog() {
  Dialog::OnInitDialog();

  // Comes before the rest because the language, the ticks and the leader board below all use what
  // it reads.
  ReadStoredValues(true);
  // The window was made in the desktop's language; a language the player chose takes its place before the
  // window shows. A stored one the game does not carry plays as the desktop's.
  if (const bool carried = platform::PickLanguage(m_language, {}) == m_language;
      carried && m_language != platform::LanguageInUse()) {
    platform::UseLanguage(m_language);
    Retranslate(MainDialogTemplate());
  }
  ShowSoundCheck();
  CheckMenuItem(ID_TAKE_YOUR_TIME, m_relaxed);
  difficulty = common::ParseDecimal(difficultyText);
  // A stored difficulty the menu cannot show plays as the one it does show.
  if (difficulty < 1 || difficulty > 5) difficulty = kDefaultDifficulty;
  ShowDifficultyCheck();

  ShowLanguageCheck();

  // False copies from the members to the controls, through DoDataExchange, so the leader board has
  // to be read by now.
  UpdateData(false);
  DescribeWindow();
  return true;
}

// These descriptions are translated when they are set, so this has to run again after each change
// of language.
void MainDialog::DescribeWindow() {
  DescribeLeaderBoard();
  SetAccessibleDescription(
      Tr("MainWindow",
         "Press Space to start a game. On a board, the arrow keys move between the cards and Space turns one over. "
         "M turns the sound off or on; F10 opens the menu, where Options, Take your time stops the clock.",
         "Options and Take your time: the menu's words"));
}

void MainDialog::ChooseLanguage(const std::string& code) {
  // Keeps the choice itself, which may differ from the language in use when the desktop decides.
  m_language = code;
  // Saved before the switch, so a failure is told in the language still in use. The result is not
  // needed: the choice applies either way.
  SaveChoice(this, common::kLanguageValue, code);
  platform::UseLanguage(platform::PickLanguage(code, platform::DesktopLanguages()));
  Retranslate(MainDialogTemplate());
  ShowLanguageCheck();
  DescribeWindow();
  Invalidate(false);
}

// Ticks the entry whose code equals the stored choice, using the same index-to-id sum as the
// menu's builder.
void MainDialog::ShowLanguageCheck() {
  const auto languages = platform::CarriedLanguages();
  bool carried = false;
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const bool chosen = m_language == languages[i].code;
    CheckMenuItem(ID_LANGUAGE_FIRST + static_cast<int>(i), chosen);
    carried = carried || chosen;
  }
  // A choice that matches no carried language ticks the desktop's entry, so one radio item is
  // still marked.
  CheckMenuItem(ID_LANGUAGE_SYSTEM, !carried);
}

// Score ids come from the table because they are scattered; name ids are consecutive and can be
// computed.
void MainDialog::DoDataExchange(platform::DataExchange& dx) {
  for (int i = 0; i < 5; ++i) dx.Text(kScoreControls[i], leaderBoard[i].score);
  for (int i = 0; i < 5; ++i) dx.Text(IDC_NAME1 + i, leaderBoard[i].name);
}

void MainDialog::OnPaint(platform::PaintContext& dc) { dc.DrawBitmap(IDB_TITLE, {0, 0, 620, 440}); }

// Sets the text colour only for the scores, black for the first place and red for the other four.
// The brush is set for every control that asks.
bool MainDialog::OnCtlColor(platform::ControlColors& colors, int controlId) {
  if (controlId == IDC_SCORE1) {
    colors.textColor = platform::RGB(0, 0, 0);
    colors.transparent = true;
  } else if (controlId == IDC_SCORE2 || controlId == IDC_SCORE3 || controlId == IDC_SCORE4 || controlId == IDC_SCORE5) {
    colors.textColor = kRunnerUpText;
    colors.transparent = true;
  }
  colors.brush = kControlBrush;
  return true;
}

bool MainDialog::OnCommand(int id) {
  switch (id) {
    case IDC_START:
    case ID_START_GAME: OnStartGame(); return true;
    case ID_EXIT: OnExit(); return true;
    case ID_ABOUT: OnAbout(); return true;
    case ID_HOW_TO_PLAY: OnHowToPlay(); return true;
    // These values undo kDifficultyCommands: ID_EASIEST is its fifth entry and so sets 5.
    case ID_EASIEST: SetDifficulty(5); return true;
    case ID_EASY: SetDifficulty(4); return true;
    case ID_INTERMEDIATE: SetDifficulty(3); return true;
    case ID_HARD: SetDifficulty(2); return true;
    case ID_HARDEST: SetDifficulty(1); return true;
    case ID_SOUND:
      // The tick and the spoken text both read the sound in force, so the toggle has to come
      // first.
      ToggleSound(this);
      ShowSoundCheck();
      Announce(SoundTold());
      return true;
    case ID_TAKE_YOUR_TIME:
      m_relaxed = !m_relaxed;
      CheckMenuItem(ID_TAKE_YOUR_TIME, m_relaxed);
      SaveChoice(this, common::kRelaxedValue, m_relaxed ? "1" : "0");
      return true;
    case ID_LANGUAGE_SYSTEM: ChooseLanguage(""); return true;
    default:
      // The number of languages is known only at run time, so their ids cannot be case labels.
      // With three carried, 32788 to 32790 pass and 32790 picks index 2; the upper bound keeps
      // other ids from indexing past the list.
      if (const auto languages = platform::CarriedLanguages();
          id >= ID_LANGUAGE_FIRST && id < ID_LANGUAGE_FIRST + static_cast<int>(languages.size())) {
        ChooseLanguage(languages[id - ID_LANGUAGE_FIRST].code);
        return true;
      }
      return false;
  }
}

platform::FilterResult MainDialog::PreTranslateMessage(const platform::InputMessage& message) {
  if (message.kind == platform::InputMessage::Kind::KeyDown) {
    // Space anywhere, or Enter on the start control that Tab reaches, starts a game.
    if (message.key == platform::InputMessage::kSpace ||
        (message.key == platform::InputMessage::kReturn && message.controlId == IDC_START)) {
      // Sends the same command as a click on the start area, so both ways go through OnCommand.
      // Discard keeps the key from also reaching the focused control.
      SendCommand(IDC_START);
      return platform::FilterResult::Discard;
    }
    if (message.key == 'M') {
      SendCommand(ID_SOUND);
      return platform::FilterResult::Discard;
    }
  }
  return Dialog::PreTranslateMessage(message);
}

// Drives a game as a loop: GameFlow says what to show next, this method shows it and reports back,
// and the answer is the next step. Each case but Idle must replace `step`, or the loop would
// repeat the same state.
void MainDialog::OnStartGame() {
  Minimize();
  GameFlow flow;
  // Hands over the top score, the difficulty and the pace as they are when the game starts.
  Step step = flow.Start(leaderBoard[0].score, difficulty, m_relaxed);
  while (step.state != State::Idle) {
    // Played asynchronously, so the board or banner of the same step opens while the sound is
    // still going.
    if (!step.sound.empty()) platform::PlaySound(DataFile(step.sound), platform::SND_ASYNC);
    switch (step.state) {
      case State::Board: step = flow.BoardClosed(RunBoard(step.board)); break;
      case State::GameOverBanner:
        // The text has to be set before DoModal, which does not return until the banner has
        // closed.
        gameOverDialog.told = Arg(Tr("Banners", "Game over. Final score %1."), {Number(flow.gameScore())});
        gameOverDialog.DoModal();
        step = flow.BannerClosed();
        break;
      case State::Completed:
        gameCompletedDialog.told =
            Arg(Tr("Banners", "You have completed the game. Final score %1."), {Number(flow.gameScore())});
        gameCompletedDialog.DoModal();
        step = flow.BannerClosed();
        break;
      case State::Ending:
        // Also brings back the window that was minimized at the start, through Restore.
        ReloadLeaderBoard();
        step = flow.LeaderBoardReloaded();
        break;
      case State::Idle: break;
    }
  }
  gameOver = flow.gameOver();
}

BoardOutcome MainDialog::RunBoard(const BoardSetup& setup) { return boardDialog.Run(setup); }

void MainDialog::OnExit() {
  if (platform::MessageBox(this, Tr("MainWindow", "Do you want to quit ?"),
                           Tr("MainWindow", "Exit", "the caption of the question whether to quit"),
                           platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES) {
    // Runs only on Yes; any other answer leaves the window open.
    OnOK();
  }
}

void MainDialog::OnAbout() { aboutDialog.DoModal(); }

void MainDialog::OnHowToPlay() {
  std::string path;
  // Only the installer stores "Path"; any other install has the help with the game's other files.
  if (!common::Settings().Read(kSettingsKey, common::kPathValue, path)) path = DataFolder();
  platform::OpenDocument(HelpPage(path), true);
}

void MainDialog::SetDifficulty(int value) {
  // Set first, because both calls below read the member and not the argument.
  difficulty = value;
  ShowDifficultyCheck();
  SaveDifficulty();
}

void MainDialog::SaveDifficulty() { SaveChoice(this, common::kDifficultyValue, common::FormatDecimal(difficulty)); }

void MainDialog::ShowDifficultyCheck() {
  // Going through DifficultyCommand means exactly one entry is ticked: 4 ticks ID_EASY and clears
  // the other four.
  const int checked = DifficultyCommand(difficulty);
  for (int command : {ID_EASY, ID_INTERMEDIATE, ID_HARD, ID_HARDEST, ID_EASIEST}) {
    CheckMenuItem(command, command == checked);
  }
}

void MainDialog::ReadStoredValues(bool withSettings) {
  // Scores start from 0; a name that cannot be read keeps the text shown;
  // the sound stays as it is unless "0" is read.
  std::array<std::string, kSettingValues.size()> texts{};
  // Difficulty and language go in with their present values, so a text the read leaves alone keeps
  // them.
  texts[kDifficultyAt] = difficultyText;
  texts[kLanguageAt] = m_language;
  // With 0 both spans are empty and only the leader board is read. A reload after a game thus
  // leaves this run's choices in force, even those that could not be saved.
  const std::size_t count = withSettings ? texts.size() : 0;
  leaderboard::ReadLeaderBoard(common::Settings(), leaderBoard, kStoreWaitMs, std::span(kSettingValues).first(count),
                               std::span(texts).first(count));
  if (!withSettings) return;
  difficultyText = texts[kDifficultyAt];
  platform::SetSoundOn(SoundOnFromStored(texts[kSoundAt]));
  m_relaxed = texts[kRelaxedAt] == "1";
  m_language = texts[kLanguageAt];
}

void MainDialog::ShowSoundCheck() { CheckMenuItem(ID_SOUND, platform::IsSoundOn()); }

// The order matters: the scores are read, then copied to the controls, then described, so that
// what is shown and what is spoken agree.
void MainDialog::ReloadLeaderBoard() {
  Restore();
  ShowSoundCheck();  // M on the board may have changed it
  ReadStoredValues(false);
  UpdateData(false);
  DescribeLeaderBoard();
  UpdateWindow();
}

// Gives each name control the whole row as its accessible name and each score control only its
// place. An unheld first place with score 0 is spoken in English as "Place 1: no name, 0".
void MainDialog::DescribeLeaderBoard() {
  for (int i = 0; i < 5; ++i) {
    const std::string place = Number(i + 1);
    const std::string name = leaderBoard[i].name.empty()
                                 ? Tr("MainWindow", "no name", "a place of the leader board no one holds")
                                 : leaderBoard[i].name;
    SetControlAccessibleName(IDC_NAME1 + i, Arg(Tr("MainWindow", "Place %1: %2, %3",
                                                   "a place of the leader board: its number, the name and the score"),
                                                {place, name, Number(leaderBoard[i].score)}));
    SetControlAccessibleName(kScoreControls[i], Arg(Tr("MainWindow", "Place %1 score"), {place}));
  }
}

}  // namespace game
