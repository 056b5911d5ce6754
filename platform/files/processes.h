#pragma once

#include <string>

namespace platform {

// Whether a process this user may see runs the program file at `path`
// (links resolved), as read from /proc.
bool IsProgramRunning(const std::string& path);

}  // namespace platform
