// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A place the folder tree offers at its top: the path ends in '/'.
struct Drive {
  std::string path;
  std::string displayName;

  bool operator==(const Drive&) const = default;
};

// The names the two places the tree always offers are listed under; the tree
// shows them in the player's language.
inline constexpr const char* kFileSystemDriveName = "File System";
inline constexpr const char* kHomeDriveName = "Home";

// Maps a mount's source device (such as "/dev/sdb1") to its volume label.
using VolumeLabels = std::map<std::string, std::string>;

// "/" ("File System"), the user's home folder ("Home"), then every mounted
// file system that holds user data, in the mount table's order.
std::vector<Drive> ListDrives();

// The same from a given mount table (the text of /proc/self/mountinfo), home
// folder and labels, so the choice can be checked on any table.
std::vector<Drive> DrivesFromMountInfo(std::string_view mountInfo, const std::string& home,
                                       const VolumeLabels& labels = {});

// Undoes the octal escapes (\040 for a space) of mount table fields.
std::string DecodeMountField(std::string_view field);

// Labels from the links in /dev/disk/by-label (empty when there are none).
VolumeLabels ReadVolumeLabels();

}  // namespace platform
