// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The installer's resource numbers: templates, icon, controls.

namespace installer {

inline constexpr int IDD_INSTALLER = 102;
inline constexpr int IDD_NEW_FOLDER = 129;
inline constexpr int IDR_MAINFRAME = 128;

inline constexpr int IDC_TREE = 1002;
inline constexpr int IDC_INSTALL_PATH = 1003;
inline constexpr int IDC_STATUS = 1004;
inline constexpr int IDC_CREATE_DIRECTORY = 1005;
inline constexpr int IDC_FOLDER_NAME = 1006;

}  // namespace installer
