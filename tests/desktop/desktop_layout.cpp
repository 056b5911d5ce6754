// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes what the programs look like on screen, as JSON on standard output, for
// the desktop suite (game_layout.py): the dialog-unit conversion, the sizes and
// the main window's title of the windows the suite finds, the board's card
// slots, the focus ring's colour and the numbers of the art drawn in the
// windows. Built with the programs, from the same constants they use.

#include <cstdio>
#include <string>

#include "game/board/board_dialog.h"
#include "game/board/rules/board_rules.h"
#include "game/resources/game_resources.h"
#include "game/resources/resource_ids.h"
#include "installer/resources/installer_resources.h"
#include "platform/dialog_template.h"
#include "platform/geometry.h"

namespace {

using namespace game;
using namespace game::board;

// The widest and tallest window the suite lays out, in dialog units.
constexpr int kMostUnits = 600;

std::string JsonText(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string JsonPair(int a, int b) { return "[" + std::to_string(a) + ", " + std::to_string(b) + "]"; }

std::string JsonSize(const platform::DialogTemplate& window) {
  return JsonPair(platform::DialogUnitsToPixelsX(window.units.width),
                  platform::DialogUnitsToPixelsY(window.units.height));
}

std::string JsonUnits(int (*toPixels)(int)) {
  std::string list = "[";
  for (int units = 0; units <= kMostUnits; ++units) list += (units ? ", " : "") + std::to_string(toPixels(units));
  return list + "]";
}

}  // namespace

int main() {
  std::string slots = "[";
  for (int slot = 0; slot < kCards; ++slot) {
    const auto place = SlotPlace(slot);
    slots += (slot ? ", " : "") + JsonPair(place.x, place.y);
  }
  slots += "]";
  const struct {
    const char* name;
    int number;
  } art[] = {
      {"IDB_TITLE", IDB_TITLE},          {"IDB_BAD_LUCK", IDB_BAD_LUCK},         {"IDB_WELL_DONE", IDB_WELL_DONE},
      {"IDB_GAME_OVER", IDB_GAME_OVER},  {"IDB_LEVEL_BANNER", IDB_LEVEL_BANNER}, {"IDB_ABOUT", IDB_ABOUT},
      {"IDB_COMPLETED", IDB_COMPLETED},  {"IDB_CARD_BACK", IDB_CARD_BACK},       {"IDB_SIDE_BAR", IDB_SIDE_BAR},
      {"IDB_STATUS_BAR", IDB_STATUS_BAR}};
  std::string bitmaps = "{";
  for (const auto& [name, number] : art) {
    bitmaps += (bitmaps.size() > 1 ? ", " : "") + JsonText(name) + ": " + std::to_string(number);
  }
  bitmaps += "}";
  std::printf(
      "{\n  \"dialog_units_x\": %s,\n  \"dialog_units_y\": %s,\n  \"main_title\": %s,\n  \"windows\": {\"main\": %s, "
      "\"board\": %s, \"level\": %s, \"cleared\": %s, \"game_over\": %s, \"completed\": %s, \"name_entry\": %s, "
      "\"about\": %s, \"new_folder\": %s},\n  \"card\": %d,\n  \"slots\": %s,\n  \"ring\": [%d, %d, %d],\n"
      "  \"bitmaps\": %s\n}\n",
      JsonUnits(platform::DialogUnitsToPixelsX).c_str(), JsonUnits(platform::DialogUnitsToPixelsY).c_str(),
      JsonText(MainDialogTemplate().caption).c_str(), JsonSize(MainDialogTemplate()).c_str(),
      JsonSize(BoardDialogTemplate()).c_str(), JsonSize(LevelStartDialogTemplate()).c_str(),
      JsonSize(BoardClearedDialogTemplate()).c_str(), JsonSize(GameOverDialogTemplate()).c_str(),
      JsonSize(GameCompletedDialogTemplate()).c_str(), JsonSize(NameEntryDialogTemplate()).c_str(),
      JsonSize(AboutDialogTemplate()).c_str(), JsonSize(installer::NewFolderDialogTemplate()).c_str(), kCardSize,
      slots.c_str(), kRingColour.red, kRingColour.green, kRingColour.blue, bitmaps.c_str());
  return 0;
}
