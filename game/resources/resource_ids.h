// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's resource numbers: templates, bitmaps, controls, commands.

namespace game {

// Dialog templates.
inline constexpr int IDD_ABOUT = 100;
inline constexpr int IDD_MAIN = 102;
inline constexpr int IDD_BOARD = 130;
inline constexpr int IDD_BOARD_CLEARED = 177;
inline constexpr int IDD_TIME_UP = 179;
inline constexpr int IDD_GAME_OVER = 188;
inline constexpr int IDD_NAME_ENTRY = 302;
inline constexpr int IDD_LEVEL_START = 304;
inline constexpr int IDD_GAME_COMPLETED = 322;

// Menu, icon and string.
inline constexpr int IDR_MENU = 184;
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDS_ABOUTBOX = 101;

// Bitmaps.
inline constexpr int IDB_TITLE = 129;
inline constexpr int IDB_CARD_BACK = 140;
inline constexpr int IDB_SIDE_BAR = 142;
inline constexpr int IDB_STATUS_BAR = 145;
inline constexpr int IDB_CLOCK_FULL = 148;  // 148 to 155: the dial in eighths
inline constexpr int IDB_CLOCK_WARNING = 156;
inline constexpr int IDB_DIGIT_1 = 157;        // 157 to 161: digits 1 to 5
inline constexpr int IDB_MISSING_LIVES = 169;  // named by the board's frame, never supplied
inline constexpr int IDB_BACKGROUND = 176;
inline constexpr int IDB_BAD_LUCK = 181;
inline constexpr int IDB_WELL_DONE = 182;
inline constexpr int IDB_GAME_OVER = 187;
inline constexpr int IDB_LEVEL_BANNER = 310;
inline constexpr int IDB_FULL_STOP = 311;
inline constexpr int IDB_ABOUT = 321;
inline constexpr int IDB_COMPLETED = 323;

// Controls of the main window.
inline constexpr int IDC_SCORE1 = 1041;
inline constexpr int IDC_SCORE2 = 1032;
inline constexpr int IDC_SCORE3 = 1033;
inline constexpr int IDC_SCORE4 = 1034;
inline constexpr int IDC_SCORE5 = 1035;
inline constexpr int IDC_NAME1 = 1042;  // 1042 to 1046
inline constexpr int IDC_START = 1048;

// Controls of the board.
inline constexpr int IDC_CARD_BACK0 = 1002;  // 1002 to 1013
inline constexpr int IDC_CARD_FACE0 = 1015;  // 1015 to 1026
inline constexpr int IDC_SCORE = 1029;
inline constexpr int IDC_LIVES = 1030;
inline constexpr int IDC_HIGH_SCORE = 1031;

// Other dialogs' controls.
inline constexpr int IDC_NAME = 1047;
inline constexpr int IDC_LEVEL_START = 1049;
inline constexpr int IDC_LEVEL_QUIT = 1050;
inline constexpr int IDC_ABOUT_PICTURE = 1051;
inline constexpr int IDC_ABOUT_EMAIL = 1052;
inline constexpr int IDC_ABOUT_WEB = 1053;

// Commands.
inline constexpr int ID_START_GAME = 32771;
inline constexpr int ID_HOW_TO_PLAY = 32776;
inline constexpr int ID_ABOUT = 32777;
inline constexpr int ID_EASY = 32779;
inline constexpr int ID_INTERMEDIATE = 32781;
inline constexpr int ID_HARD = 32782;
inline constexpr int ID_HARDEST = 32783;
inline constexpr int ID_EASIEST = 32784;
inline constexpr int ID_SOUND = 32785;
inline constexpr int ID_TAKE_YOUR_TIME = 32786;
// Options > Language: the desktop's language, then each language the game carries, in their order.
inline constexpr int ID_LANGUAGE_SYSTEM = 32787;
inline constexpr int ID_LANGUAGE_FIRST = 32788;
inline constexpr int ID_EXIT = 65535;
inline constexpr int ID_ABOUT_SYSTEM_MENU = 16;

}  // namespace game
