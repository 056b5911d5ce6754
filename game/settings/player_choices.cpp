// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/settings/player_choices.h"

#include "common/settings_values.h"
#include "common/store_names.h"
#include "game/resources/game_resources.h"
#include "platform/services.h"
#include "platform/translation.h"

namespace game {

bool SaveChoice(platform::Dialog* owner, const char* name, const std::string& text) {
  common::SettingsValues& settings = common::Settings();
  // A successful write returns at once, so the question below is asked only after a failure.
  if (settings.Write(common::kSettingsKey, name, text)) return true;
  if (settings.WriteFailureIsNews()) {
    platform::MessageBox(owner,
                         platform::Tr("Settings",
                                      "Your choice holds until the game ends, but it could not be saved: the settings "
                                      "store cannot be written."),
                         MessageCaption(), platform::MB_OK | platform::MB_ICONWARNING);
  }
  // Reached whether or not a message was shown, so callers learn of every failure, even a repeated
  // one.
  return false;
}

bool SoundOnFromStored(const std::string& text) { return text != "0"; }

// The sound is switched before the write, so a store that fails cannot hold back the player's
// choice.
bool ChooseSound(bool on, platform::Dialog* owner) {
  platform::SetSoundOn(on);
  return SaveChoice(owner, common::kSoundValue, on ? "1" : "0");
}

// Starts from the sound in force, not the stored text, so toggling still alternates when an
// earlier choice could not be saved.
bool ToggleSound(platform::Dialog* owner) { return ChooseSound(!platform::IsSoundOn(), owner); }

std::string SoundTold() {
  return platform::IsSoundOn() ? platform::Tr("Settings", "Sound on") : platform::Tr("Settings", "Sound off");
}

}  // namespace game
