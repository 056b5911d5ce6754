/*
 * Switches the game's sound and stores the choice as "1" or "0", changing the sound first so that
 * a failed write does not undo it.
 */
#include "game/settings/sound_choice.h"

#include "common/registry_settings.h"
#include "common/store_names.h"
#include "platform/services.h"

namespace game {

bool SoundOnFromStored(const std::string& text) { return text != "0"; }

bool ChooseSound(bool on) {
  platform::SetSoundOn(on);
  common::RegistrySettings settings(platform::HKEY_LOCAL_MACHINE);
  return settings.WriteString(common::kSettingsKey, common::kSoundValue, on ? "1" : "0") == 1;
}

bool ToggleSound() { return ChooseSound(!platform::IsSoundOn()); }

}  // namespace game
