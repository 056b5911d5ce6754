#pragma once

#include <string>

namespace game {

// The player's choice of sound on or off, kept in the store as "Sound": "1"
// or "0", like "Difficulty".

// The choice a stored text means: off only for "0"; a missing, unreadable or
// unknown value means on.
bool SoundOnFromStored(const std::string& text);

// Turns every sound of the game on or off from now and stores the choice;
// false when the store could not keep it (the choice holds for this run).
bool ChooseSound(bool on);

// Chooses the other of on and off than the one in force, as ChooseSound.
bool ToggleSound();

}  // namespace game
