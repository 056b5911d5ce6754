// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace platform {
class Dialog;
}  // namespace platform

namespace game {

// The player's choices kept in the store under the game's key: "Sound" and
// "Relaxed" ("1" or "0"), and "Difficulty".

// Stores one choice. When the store cannot keep it, the player is told, over
// `owner`, that it holds only until the game ends: once for each store, as a
// choice made again fails for the same reason. False when it was not stored.
bool SaveChoice(platform::Dialog* owner, const char* name, const std::string& text);

// The choice a stored text means: off only for "0"; a missing, unreadable or
// unknown value means on.
bool SoundOnFromStored(const std::string& text);

// Turns every sound of the game on or off from now and stores the choice
// (see SaveChoice); the choice holds for this run either way.
bool ChooseSound(bool on, platform::Dialog* owner = nullptr);

// Chooses the other of on and off than the one in force, as ChooseSound.
bool ToggleSound(platform::Dialog* owner = nullptr);

// What a screen reader is told of the sound once the player has chosen: "Sound on" or "Sound off".
std::string SoundTold();

}  // namespace game
