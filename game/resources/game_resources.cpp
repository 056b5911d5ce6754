// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/resources/game_resources.h"

#include <cstdio>

#include "art/card_subjects.h"
#include "game/resources/resource_ids.h"
#include "platform/files/paths.h"
#include "platform/translation.h"

namespace game {

using namespace platform;

namespace {

// The desktop's language, then every language the game carries, each named as its readers write it.
std::vector<MenuItemTemplate> LanguageItems() {
  // The desktop entry stands outside the carried list and has its own id, so the numbering of the
  // carried languages starts at index 0 below it.
  std::vector<MenuItemTemplate> items{{MenuItemTemplate::Kind::Radio,
                                       Tr("Menu", "System language", "the desktop's own language"),
                                       ID_LANGUAGE_SYSTEM,
                                       {}}};
  const auto languages = platform::CarriedLanguages();
  for (std::size_t i = 0; i < languages.size(); ++i) {
    // The id encodes the position in CarriedLanguages: index 2 gets 32788 + 2 = 32790.
    // MainDialog::OnCommand subtracts the same base to find the language again, and
    // ShowLanguageCheck ticks by the same sum, so all three must walk the list in the same order.
    items.push_back({MenuItemTemplate::Kind::Radio, languages[i].name, ID_LANGUAGE_FIRST + static_cast<int>(i), {}});
  }
  return items;
}

// Popups carry their children in the last field and use id 0, while the other entries carry the
// command that MainDialog::OnCommand switches on. The texts are translated as the menu is built,
// so a change of language needs a newly built template. The difficulty ids do not follow the
// menu's order (32784, 32779, 32781, 32782, 32783), so they must be named one by one and not
// computed.
MenuTemplate GameMenu() {
  using Kind = MenuItemTemplate::Kind;
  return MenuTemplate{
      IDR_MENU,
      {
          {Kind::Popup,
           Tr("Menu", "Difficulty"),
           0,
           {{Kind::Radio, Tr("Menu", "Easiest", "difficulty"), ID_EASIEST, {}},
            {Kind::Radio, Tr("Menu", "Easy", "difficulty"), ID_EASY, {}},
            {Kind::Radio, Tr("Menu", "Intermediate", "difficulty"), ID_INTERMEDIATE, {}},
            {Kind::Radio, Tr("Menu", "Hard", "difficulty"), ID_HARD, {}},
            {Kind::Radio, Tr("Menu", "Hardest", "difficulty"), ID_HARDEST, {}}}},
          {Kind::Popup,
           Tr("Menu", "&Options"),
           0,
           {{Kind::Command, Tr("Menu", "Sound", "turns every sound on or off; ticked while on"), ID_SOUND, {}},
            {Kind::Command,
             Tr("Menu", "Take your time", "boards without a clock that runs out"),
             ID_TAKE_YOUR_TIME,
             {}},
            {Kind::Popup, Tr("Menu", "Language"), 0, LanguageItems()}}},
          {Kind::Popup,
           Tr("Menu", "&Help"),
           0,
           {{Kind::Command, Tr("Menu", "How to play..."), ID_HOW_TO_PLAY, {}},
            {Kind::Separator, "", 0, {}},
            {Kind::Command, Tr("Menu", "About..."), ID_ABOUT, {}}}},
          {Kind::Command, Tr("Menu", "&Exit"), ID_EXIT, {}},
      }};
}

// Lays out the leader board's five rows and one start area over nearly the whole window. Names and
// scores are separate controls, filled later by MainDialog::DoDataExchange.
DialogTemplate MakeMain() {
  DialogTemplate t{IDD_MAIN,
                   {414, 271},
                   Tr("MainWindow", "Brindle - The memory game"),
                   kCaption | kSystemMenu | kMinimizeBox | kCentered | kPaintedLayout,
                   GameMenu(),
                   {}};
  constexpr std::uint32_t scoreStyle = kReadOnly | kNumber | kCenter | kBorder;
  t.controls.push_back({IDC_SCORE1, ControlKind::Edit, {250, 155, 42, 14}, "", scoreStyle});
  // The first score's id, 1041, does not continue into 1032 to 1035, so the other four come from a
  // list and the first is added by itself.
  const int scoreIds[] = {IDC_SCORE2, IDC_SCORE3, IDC_SCORE4, IDC_SCORE5};
  // Rows are 15 units apart: the tops are 170, 185, 200 and 215, following on from the first score
  // at 155.
  for (int i = 0; i < 4; ++i) {
    t.controls.push_back({scoreIds[i], ControlKind::Edit, {250, 170 + 15 * i, 42, 14}, "", scoreStyle});
  }
  // Name ids are consecutive, so they can be computed. Each 8-unit text starts 3 units below the
  // top of its 14-unit score box (158 against 155, 173 against 170), which centres it on the row;
  // move both columns together.
  for (int i = 0; i < 5; ++i) {
    t.controls.push_back({IDC_NAME1 + i, ControlKind::Text, {100, 158 + 15 * i, 145, 8}, "", kRight});
  }
  // The frame covers 413 by 270 of the window's 414 by 271 units. Its tab stop matters to the
  // keyboard: MainDialog::PreTranslateMessage takes Enter as a start only when this control has
  // the focus. It shows no text, so the last field names it for screen readers.
  t.controls.push_back({IDC_START,
                        ControlKind::Frame,
                        {0, 0, 413, 270},
                        "",
                        kNotify | kBlackFrame | kTabStop,
                        0,
                        Tr("MainWindow", "Start a game")});
  return t;
}

// Makes twelve card backs and twelve faces, each hidden at first, and the three number boxes below
// them. Position i uses the id base plus i in both sets, so a back and its face share the same
// offset.
DialogTemplate MakeBoard() {
  DialogTemplate t{IDD_BOARD, {415, 272}, "", kSystemModal | kCentered | kPaintedLayout, {}, {}};
  for (int i = 0; i < 12; ++i) {
    // Four columns by three rows, filled row by row. For i = 6 the column is 2 and the row 1,
    // giving left 7 + 164 = 171 and top 7 + 75 = 82. Cells are 83 by 77 but step by 82 by 75, so
    // neighbours overlap by one unit across and two down.
    const Rect cell{7 + (i % 4) * 82, 7 + (i / 4) * 75, 83, 77};
    t.controls.push_back({IDC_CARD_BACK0 + i, ControlKind::Picture, cell, "", kNotify | kHidden, IDB_CARD_BACK});
  }
  for (int i = 0; i < 12; ++i) {
    // Faces get no bitmap here and are parked to the right of the grid, whose last column ends at
    // 7 + 246 + 83 = 336. Their left edges run from 342 to 348 and start again at 342 for i = 7.
    t.controls.push_back({IDC_CARD_FACE0 + i, ControlKind::Picture, {342 + i % 7, 7, 83, 77}, "", kHidden});
  }
  constexpr std::uint32_t boxStyle = kReadOnly | kNumber | kSunken | kBorder;
  t.controls.push_back({IDC_SCORE, ControlKind::Edit, {54, 251, 53, 15}, "", boxStyle});
  t.controls.push_back({IDC_LIVES, ControlKind::Edit, {169, 251, 53, 15}, "", boxStyle | kCenter});
  t.controls.push_back({IDC_HIGH_SCORE, ControlKind::Edit, {304, 251, 53, 15}, "", boxStyle});
  return t;
}

DialogTemplate MakeNameEntry() {
  DialogTemplate t{IDD_NAME_ENTRY, {218, 88}, "", kThinBorder | kSystemModal | kCentered, {}, {}};
  // As wide as the window leaves room for, above the name's box.
  t.controls.push_back({IDC_STATIC,
                        ControlKind::Text,
                        {6, 2, 206, 43},
                        Tr("NameEntry",
                           "Well done!\n\nYou have scored enough points to get on the leader board!\n\n"
                           "Please enter your name in the box below and click OK."),
                        kNone});
  // The box scrolls sideways, so a name wider than its 187 units can still be typed.
  t.controls.push_back({IDC_NAME, ControlKind::Edit, {15, 47, 187, 14}, "", kBorder | kTabStop | kAutoHScroll});
  t.controls.push_back({IDOK, ControlKind::DefPushButton, {83, 69, 50, 14}, Tr("NameEntry", "OK"), kTabStop});
  return t;
}

// Both areas are frames without visible text, so their accessible names are the only words they
// carry. The start area ends at 43 and the quit area begins at 44, so a click cannot fall on both.
DialogTemplate MakeLevelStart() {
  DialogTemplate t{IDD_LEVEL_START, {132, 61}, "", kThinBorder | kSystemModal | kCentered, {}, {}};
  // The words drawn on the banner, for screen readers.
  t.controls.push_back({IDC_LEVEL_START,
                        ControlKind::Frame,
                        {0, 0, 132, 43},
                        "",
                        kNotify | kBlackFrame,
                        0,
                        Tr("LevelBanner", "Click here to Start!")});
  t.controls.push_back(
      {IDC_LEVEL_QUIT, ControlKind::Frame, {39, 44, 54, 16}, "", kNotify | kBlackFrame, 0, Tr("LevelBanner", "QUIT")});
  return t;
}

// `words`: what the picture says, for screen readers.
DialogTemplate MakeBanner(int id, Size units, Size pictureUnits, int bitmap, std::uint32_t style,
                          const std::string& words) {
  // Centring is added here for each banner, so callers pass only the styles that differ. The words
  // go to the window and again to its picture.
  DialogTemplate t{id, units, "", style | kCentered, {}, {}, words};
  // The picture has its own size, apart from the window's, because the two need not match; see the
  // banner of the completed game.
  t.controls.push_back(
      {IDC_STATIC, ControlKind::Picture, {0, 0, pictureUnits.width, pictureUnits.height}, "", kNone, bitmap, words});
  return t;
}

DialogTemplate MakeAbout() {
  DialogTemplate t{IDD_ABOUT,
                   {247, 196},
                   Tr("About", "About Brindle"),
                   kCaption | kSystemMenu | kModalFrame | kCentered | kToolWindow,
                   {},
                   {}};
  t.controls.push_back({IDC_ABOUT_PICTURE,
                        ControlKind::Picture,
                        {0, 0, 247, 132},
                        "",
                        kNone,
                        IDB_ABOUT,
                        Tr("About", "Brindle 2, the memory game. Thanks for playing!", "what the picture says")});
  // The addresses under the two click areas are settings of the build; the About box names them.
  // The picture shows both links, so the click areas over it draw nothing of their own: a
  // frame would show where the web link's area runs past the picture's lower edge.
  t.controls.push_back({IDC_ABOUT_EMAIL, ControlKind::Frame, {37, 97, 173, 13}, "", kNotify});
  t.controls.push_back({IDC_ABOUT_WEB, ControlKind::Frame, {5, 119, 237, 11}, "", kNotify});
  // The two lines below the picture, centred across the whole width and a line of text high, so that
  // a language with longer words keeps them whole.
  t.controls.push_back({IDC_STATIC,
                        ControlKind::Text,
                        {5, 139, 237, 11},
                        Arg(Tr("About", "Brindle Version %1"), {kVersion.productVersion}),
                        kCenter});
  t.controls.push_back({IDC_STATIC,
                        ControlKind::Text,
                        {5, 154, 237, 11},
                        Tr("About", "A picture-memory game for your desktop."),
                        kCenter});
  // Centred by hand: (247 - 50) / 2 is 98.5, taken as 98.
  t.controls.push_back({IDOK, ControlKind::DefPushButton, {98, 172, 50, 18}, Tr("About", "&Close"), kTabStop});
  return t;
}

}  // namespace

// Each accessor pairs a template id with the function that builds it; the id must be the one the
// builder stores. MainDialog calls this again after a change of language to get the new texts.
const DialogTemplate& MainDialogTemplate() { return TemplateInLanguageInUse(IDD_MAIN, MakeMain); }
const DialogTemplate& BoardDialogTemplate() { return TemplateInLanguageInUse(IDD_BOARD, MakeBoard); }
const DialogTemplate& NameEntryDialogTemplate() { return TemplateInLanguageInUse(IDD_NAME_ENTRY, MakeNameEntry); }
const DialogTemplate& LevelStartDialogTemplate() { return TemplateInLanguageInUse(IDD_LEVEL_START, MakeLevelStart); }
// MakeBanner needs arguments, so a lambda wraps it as a builder that takes none. Tr stays inside
// the lambda so that the words are looked up when the template is built.
const DialogTemplate& BoardClearedDialogTemplate() {
  return TemplateInLanguageInUse(IDD_BOARD_CLEARED, [] {
    return MakeBanner(IDD_BOARD_CLEARED, {177, 30}, {177, 30}, IDB_WELL_DONE, kDialogNone,
                      Tr("Banners", "Well done!", "the words of the banner of a cleared board"));
  });
}
const DialogTemplate& TimeUpDialogTemplate() {
  return TemplateInLanguageInUse(IDD_TIME_UP, [] {
    return MakeBanner(IDD_TIME_UP, {177, 30}, {177, 30}, IDB_BAD_LUCK, kToolWindow,
                      Tr("Banners", "BAD LUCK!", "the words of the banner when the time is up"));
  });
}
const DialogTemplate& GameOverDialogTemplate() {
  return TemplateInLanguageInUse(IDD_GAME_OVER, [] {
    return MakeBanner(IDD_GAME_OVER, {215, 55}, {215, 55}, IDB_GAME_OVER, kModalFrame | kSystemModal | kToolWindow,
                      Tr("Banners", "GAME OVER", "the words of the banner when the last life is lost"));
  });
}
const DialogTemplate& GameCompletedDialogTemplate() {
  return TemplateInLanguageInUse(IDD_GAME_COMPLETED, [] {
    // The picture is 168 units high in a window of 166, so its last two rows of units lie below
    // the window's edge.
    return MakeBanner(IDD_GAME_COMPLETED, {333, 166}, {333, 168}, IDB_COMPLETED, kModalFrame | kSystemModal,
                      Tr("Banners",
                         "Well done! You have completed Brindle 2 (if you haven't already, try a higher difficulty "
                         "level)",
                         "the words of the banner after the last board"));
  });
}
const DialogTemplate& AboutDialogTemplate() { return TemplateInLanguageInUse(IDD_ABOUT, MakeAbout); }

std::string MessageCaption() { return Tr("MainWindow", "Brindle", "the game's name, as the caption of its messages"); }

// Works out the file's bare name first as the fallback, then tries to read a level and picture
// number from the path's last folder and file name.
CardWords CardSubject(const std::string& picturePath) {
  const auto slash = picturePath.find_last_of('/');
  std::string title = platform::NameOf(picturePath);
  // Only the last extension goes: "red.cat.bmp" becomes "red.cat", and a name without a dot stays
  // whole.
  if (const auto dot = title.rfind('.'); dot != std::string::npos) title.erase(dot);

  int level = 0;
  int number = 0;
  char end = 0;
  // Searching backwards from the last slash skips a "Level" within the file name and finds the one
  // nearest to it among the folders. In "images/Level1/Pic4.bmp" the slash is at 13 and the match
  // at 7.
  const auto folder = picturePath.rfind("Level", slash);
  // The final 'p' is read as a third value because sscanf does not report whether literal text
  // after the last conversion matched. The example path gives 1, 4 and 'p';
  // "Level1/extra/Pic4.bmp" stops after one value and falls back to the title.
  if (slash != std::string::npos && folder != std::string::npos &&
      std::sscanf(picturePath.c_str() + folder, "Level%d/Pic%d.bm%c", &level, &number, &end) == 3 && end == 'p') {
    // A null subject means the numbers fit the pattern but have no entry, and the title is used
    // then too.
    if (const art::CardSubject* subject = art::FindCardSubject(level, number)) {
      return {Tr("Cards", subject->name), Tr("Cards", subject->pairName.source, subject->pairName.comment)};
    }
  }
  return {title, title};
}

// Only the About entry has a text; any other id gives an empty string, not an error.
std::string LoadGameString(int id) { return id == IDS_ABOUTBOX ? Tr("Menu", "&About Brindle...") : std::string(); }

}  // namespace game
