// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/drives.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "platform/files/directory.h"
#include "platform/files/text_lines.h"

namespace platform {
namespace {

// File systems that hold no user data: kernel interfaces, memory-backed
// scratch space, automount triggers, desktop helpers and packaged images.
// An overlay is a container's root: it is "/" and nothing more.
constexpr std::string_view kPseudoTypes[] = {
    "proc",       "sysfs",           "tmpfs",      "devtmpfs",    "devpts",       "cgroup",   "cgroup2",
    "mqueue",     "securityfs",      "debugfs",    "tracefs",     "fusectl",      "configfs", "bpf",
    "pstore",     "hugetlbfs",       "autofs",     "binfmt_misc", "nsfs",         "ramfs",    "efivarfs",
    "squashfs",   "overlay",         "rpc_pipefs", "nfsd",        "selinuxfs",    "rootfs",   "fuse.portal",
    "fuse.lxcfs", "fuse.gvfsd-fuse", "devfs",      "sockfs",      "fuse.snapfuse"};

// Places of the system itself; a mount there holds programs or state, not the
// user's files. Removable media below /run/media are the exception.
constexpr std::string_view kSystemAreas[] = {"/proc", "/sys", "/dev",   "/run",   "/boot", "/efi",
                                             "/etc",  "/usr", "/var",   "/tmp",   "/snap", "/bin",
                                             "/sbin", "/lib", "/lib32", "/lib64", "/opt"};

// Strictly below: the character after the area's name must be a slash, so /run/media is below
// /run, while /runner and /run itself are not. The size test comes first to keep path[area.size()]
// within the text.
bool IsBelow(std::string_view path, std::string_view area) {
  return path.size() > area.size() && path.substr(0, area.size()) == area && path[area.size()] == '/';
}

bool IsSameOrBelow(std::string_view path, std::string_view area) { return path == area || IsBelow(path, area); }

// Stops at one character, so "/" stays "/" while "/mnt/usb//" becomes "/mnt/usb".
// DrivesFromMountInfo compares places in this form and adds its own final slash.
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Expects a decoded mount point and a home folder, both without a trailing slash. The tests up to
// /run/media can only turn the mount down; what passes them must lie outside the system areas. The
// root is refused because the list already opens with it.
bool HoldsUserData(const std::string& mountPoint, std::string_view type, const std::string& home) {
  if (mountPoint.empty() || mountPoint.front() != '/' || mountPoint == "/") return false;
  if (std::find(std::begin(kPseudoTypes), std::end(kPseudoTypes), type) != std::end(kPseudoTypes)) return false;
  // Hidden places (a component starting with a dot) are kept out of sight on purpose.
  if (mountPoint.find("/.") != std::string::npos) return false;
  // The home folder, and the mounts that merely hold it, are the "Home" entry.
  if (!home.empty() && IsSameOrBelow(home, mountPoint)) return false;
  // Has to come before the system areas, since /run would otherwise turn down /run/media/user/USB.
  // A mount on /run/media itself is still refused.
  if (IsBelow(mountPoint, "/run/media")) return true;
  return std::none_of(std::begin(kSystemAreas), std::end(kSystemAreas),
                      [&](std::string_view area) { return IsSameOrBelow(mountPoint, area); });
}

std::string LastComponent(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A run of spaces counts as one gap and yields no empty fields. The views point into the line's
// text, which must outlive them.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  while (pos < line.size()) {
    const std::size_t start = line.find_first_not_of(' ', pos);
    if (start == std::string_view::npos) break;
    std::size_t end = line.find(' ', start);
    if (end == std::string_view::npos) end = line.size();
    fields.push_back(line.substr(start, end - start));
    pos = end;
  }
  return fields;
}

// Udev escapes unsafe bytes of a label link's name as \xNN.
std::string DecodeLabel(std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // All four characters must be there, so a cut-off "\x2" is kept as text. "My\x20Disk" becomes
    // "My Disk": 20 in base 16 is 32, a space.
    if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' &&
        std::isxdigit(static_cast<unsigned char>(name[i + 2])) &&
        std::isxdigit(static_cast<unsigned char>(name[i + 3]))) {
      out.push_back(static_cast<char>(std::stoi(std::string(name.substr(i + 2, 2)), nullptr, 16)));
      i += 3;
    } else {
      out.push_back(name[i]);
    }
  }
  return out;
}

}  // namespace

// A backslash without three octal digits after it is copied as it stands. Decoding must follow
// splitting, or a restored space would cut a mount point in two.
std::string DecodeMountField(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2]) &&
        isOctal(field[i + 3])) {
      // For \040 this is 0 * 64 + 4 * 8 + 0 = 32, a space.
      const int value = (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0');
      out.push_back(static_cast<char>(value));
      i += 3;
    } else {
      out.push_back(field[i]);
    }
  }
  return out;
}

// Starts from the fixed places and looks at the table line by line. A home of "/" or an empty one
// adds no Home entry, as it would repeat the root or name nothing.
std::vector<Drive> DrivesFromMountInfo(std::string_view mountInfo, const std::string& home,
                                       const VolumeLabels& labels) {
  std::vector<Drive> drives{{"/", kFileSystemDriveName}};
  const std::string homeFolder = WithoutTrailingSlash(home);
  if (!homeFolder.empty() && homeFolder != "/") drives.push_back({homeFolder + "/", kHomeDriveName});

  for (const std::string_view line : SplitLines(mountInfo)) {
    const std::vector<std::string_view> fields = SplitFields(line);

    // id parent major:minor root mount-point options [optional...] - type source super-options
    const auto separator = std::find(fields.begin(), fields.end(), std::string_view("-"));
    // The optional fields vary in number, so type and source are counted from the lone "-", not
    // from the start of the line. Six fields must stand before it and two after it, which makes
    // fields[4] and separator[2] valid; other lines are skipped.
    if (fields.size() < 5 || separator == fields.end() || separator - fields.begin() < 6 ||
        fields.end() - separator < 3) {
      continue;
    }
    const std::string mountPoint = WithoutTrailingSlash(DecodeMountField(fields[4]));
    const std::string_view type = separator[1];
    const std::string source = DecodeMountField(separator[2]);
    if (!HoldsUserData(mountPoint, type, homeFolder)) continue;

    const auto label = labels.find(source);
    // A volume without a label, or with an empty one, goes by its folder: /mnt/usb is listed as
    // "usb".
    const std::string name =
        label != labels.end() && !label->second.empty() ? label->second : LastComponent(mountPoint);
    const std::string path = mountPoint + "/";
    // A file system mounted again on the same place hides the first one.
    const auto same = std::find_if(drives.begin() + 1, drives.end(), [&](const Drive& d) { return d.path == path; });
    if (same != drives.end()) {
      // The entry keeps its place in the list and takes the later mount's name.
      same->displayName = name;
    } else {
      drives.push_back({path, name});
    }
  }
  return drives;
}

// A link whose target cannot be resolved is left out. When two links lead to one device, the one
// read last gives the label.
VolumeLabels ReadVolumeLabels() {
  VolumeLabels labels;
  const std::string folder = "/dev/disk/by-label";
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return labels;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::unique_ptr<char, void (*)(void*)> device(::realpath((folder + "/" + name).c_str(), nullptr), ::free);
    if (device) labels[device.get()] = DecodeLabel(name);
  }
  return labels;
}

// If the table cannot be read, the text stays empty and the list holds only the fixed places.
std::vector<Drive> ListDrives() {
  std::ifstream file("/proc/self/mountinfo");
  std::ostringstream text;
  text << file.rdbuf();
  return DrivesFromMountInfo(text.str(), HomeFolder(), ReadVolumeLabels());
}

}  // namespace platform
