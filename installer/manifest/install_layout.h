#pragma once

// Names the installer writes and the uninstaller looks for.

namespace installer {

// Settings and the uninstall entry, in the store's local-machine root.
inline constexpr const char* kSettingsKey = "Software\\Brindle2";
inline constexpr const char* kUninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Brindle2";

inline constexpr const char* kProductName = "Brindle 2";
// Appended to the chosen place; the chosen place of a drive or folder already ends in '/'.
inline constexpr const char* kInstallFolderSuffix = "/Brindle 2/";
inline constexpr const char* kGameProgram = "Brindle2";
inline constexpr const char* kUninstallerProgram = "UninstallBR2";
inline constexpr const char* kIconFile = "/Brindle.ico";
// The medium's rendering of the game icon; menus of every desktop read PNG.
inline constexpr const char* kIconPngFile = "Brindle.png";
inline constexpr const char* kMenuFolderName = "Brindle 2";
inline constexpr const char* kShortcutFile = "Brindle2.desktop";
// What the installation placed, read by the uninstaller; lies in the installation folder.
inline constexpr const char* kManifestFile = "UninstallBR2.manifest";

inline constexpr const char* kLeaderBoardValues[] = {"Highscore1", "Highscore2", "Highscore3", "Highscore4",
                                                     "Highscore5", "Name1",      "Name2",      "Name3",
                                                     "Name4",      "Name5"};

}  // namespace installer
