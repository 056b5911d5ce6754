// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

// Ends the process at once with `status`.
[[noreturn]] void ExitProcess(int status);

}  // namespace platform
