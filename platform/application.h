// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace platform {

// A program's application object: Run sets up the toolkit, calls
// InitInstance (which runs the program's windows) and returns the exit status.
class WinApp {
 public:
  virtual ~WinApp() = default;
  virtual bool InitInstance() = 0;
  int Run(int argc, char** argv);
};

// Sets the look every program of the layer shares: style and dialog font.
void ApplyStandardLook();

// Gives the windows this program opens from now on the id another program's
// windows carry, by which a desktop finds their entry, icon and launcher: for a
// helper started from that program's entry, whose windows belong with it.
void ShowWindowsAs(const std::string& windowId);

// Ends the process at once with `status`.
[[noreturn]] void ExitProcess(int status);

}  // namespace platform
