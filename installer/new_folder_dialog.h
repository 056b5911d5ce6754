// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/dialog.h"

namespace installer {

// What folderName holds after the dialog was cancelled.
inline constexpr const char* kCancelMarker = "CANCELTHIS123";

// Asks the name of a folder to make below the chosen place.
class NewFolderDialog : public platform::Dialog {
 public:
  NewFolderDialog();

  // The typed name after OK, kCancelMarker after a cancel; shown again at the next opening.
  std::string folderName;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::DataExchange& dx) override;
  void OnCancel() override;
};

}  // namespace installer
