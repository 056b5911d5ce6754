// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one entry point of the sound module (libbrindle_sound.so), which holds
// everything that needs the desktop's sound system. The program loads it on
// its first sound, so the libraries behind it stay off the path to the window.

namespace platform {

class SoundPlayer;

// The name the program looks the entry point up by.
inline constexpr const char* kSoundBackendEntry = "BrindleCreateSoundPlayer";
// The module's file name, looked for beside the program first.
inline constexpr const char* kSoundModuleFile = "libbrindle_sound.so";

// Makes a player of already checked WAVE files; the caller owns it.
using CreateSoundPlayer = SoundPlayer* (*)();

}  // namespace platform
