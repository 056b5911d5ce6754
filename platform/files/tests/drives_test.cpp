// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/drives.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace platform {

// Checks how a mount table in the kernel's format becomes the list of drives a user sees. The
// table tests pass the table, the home folder and labels by device as arguments, so their results
// do not depend on the machine. The last test reads the real table and checks just the root, the
// home folder and the closing slash of each path. The printer stands in the type's own namespace,
// where GoogleTest finds it by argument-dependent lookup and shows path and name when a comparison
// fails.
void PrintTo(const Drive& drive, std::ostream* out) { *out << drive.path << " (" << drive.displayName << ")"; }

namespace {

// A desktop machine's table, as the kernel writes it (fields separated by
// single spaces, names octal-escaped), with the container and snap noise too.
constexpr std::string_view kMountInfo =
    "22 1 0:20 / /proc rw,nosuid,nodev,noexec,relatime shared:5 - proc proc rw\n"
    "23 1 0:21 / /sys rw,nosuid shared:6 - sysfs sysfs rw\n"
    "24 1 0:5 / /dev rw,nosuid shared:2 - devtmpfs udev rw,size=8k\n"
    "25 24 0:22 / /dev/pts rw shared:3 - devpts devpts rw,gid=5\n"
    "26 1 0:23 / /run rw,nosuid shared:7 - tmpfs tmpfs rw,mode=755\n"
    "27 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
    "28 23 0:24 / /sys/fs/cgroup rw shared:8 - cgroup2 cgroup2 rw\n"
    "29 27 8:1 / /boot/efi rw,relatime shared:9 - vfat /dev/sda1 rw\n"
    "30 27 8:3 / /home rw,relatime shared:10 - ext4 /dev/sda3 rw\n"
    "31 27 7:0 / /snap/core22/1380 ro shared:11 - squashfs /dev/loop0 ro\n"
    "32 26 8:17 / /media/alice/USB\\040STICK rw,nosuid shared:12 - vfat /dev/sdb1 rw\n"
    "33 27 8:33 / /mnt/backup rw shared:13 - ext4 /dev/sdc1 rw\n"
    "34 26 11:0 / /run/media/alice/Holiday\\040CD ro shared:14 - iso9660 /dev/sr0 ro\n"
    "35 26 0:50 / /run/user/1000/doc rw shared:15 - fuse.portal portal rw\n"
    "36 30 0:51 / /home/alice/.cache/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n"
    "37 27 8:2 /var/lib/docker/x/hosts /etc/hosts rw - ext4 /dev/sda2 rw\n"
    "38 27 0:52 / /mnt/scratch rw - tmpfs tmpfs rw\n"
    "39 27 8:49 / /data rw,relatime - xfs /dev/sdd1 rw\n"
    "40 27 0:53 / /mnt/tab\\011and\\134slash rw - nfs4 server:/export rw\n"
    "41 27 0:54 / /proc/sys/fs/binfmt_misc rw - binfmt_misc binfmt_misc rw\n"
    "42 33 8:34 / /mnt/backup rw shared:16 - ext4 /dev/sdc2 rw\n"
    "this line is damaged\n"
    "43 27 8:50 / /mnt/short\n";

// Home comes from the argument, not from a row: /home is a mount of its own here, yet /home/alice/
// is listed in its stead. System mounts, tmpfs, the FUSE mounts, the single file mounted at
// /etc/hosts and the two incomplete rows give no drive.
TEST(DrivesFromMountInfo, ListsRootHomeThenUserVolumesInTableOrder) {
  const std::vector<Drive> expected = {
      {"/", "File System"},
      {"/home/alice/", "Home"},
      {"/media/alice/USB STICK/", "USB STICK"},
      {"/mnt/backup/", "Backup"},  // mounted twice: the later file system, at the first place
      {"/run/media/alice/Holiday CD/", "Holiday CD"},
      {"/data/", "data"},
      {"/mnt/tab\tand\\slash/", "tab\tand\\slash"},
  };
  // The label belongs to /dev/sdc2, the later of the two mounts at /mnt/backup, so the name
  // "Backup" shows which one won. Its place before the CD is that of the earlier row.
  EXPECT_EQ(DrivesFromMountInfo(kMountInfo, "/home/alice", {{"/dev/sdc2", "Backup"}}), expected);
}

TEST(DrivesFromMountInfo, LabelNamesTheVolumeWhereKnown) {
  // The home folder has its closing slash already here and must not gain a second one.
  const auto drives = DrivesFromMountInfo(kMountInfo, "/home/alice/", {{"/dev/sdb1", "Alice's stick"}});
  // Stops the test before the indexing below could run past the end.
  ASSERT_GE(drives.size(), 3u);
  EXPECT_EQ(drives[1].path, "/home/alice/");
  EXPECT_EQ(drives[2], (Drive{"/media/alice/USB STICK/", "Alice's stick"}));
}

TEST(DrivesFromMountInfo, HomeOnItsOwnFileSystemIsListedOnceAsHome) {
  constexpr std::string_view table =
      "27 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
      "30 27 8:3 / /home/bob rw - ext4 /dev/sda3 rw\n"
      "31 27 8:4 / /home/bob/games rw - ext4 /dev/sda4 rw\n";
  // A volume mounted inside the home folder is still a drive of its own, named after the last part
  // of its path.
  const std::vector<Drive> expected = {{"/", "File System"}, {"/home/bob/", "Home"}, {"/home/bob/games/", "games"}};
  EXPECT_EQ(DrivesFromMountInfo(table, "/home/bob", {}), expected);
}

TEST(DrivesFromMountInfo, ContainerOverlayRootAndEmptyTableStillGiveRootAndHome) {
  const std::vector<Drive> expected = {{"/", "File System"}, {"/root/", "Home"}};
  EXPECT_EQ(DrivesFromMountInfo("1 0 0:40 / / rw - overlay overlay rw,lowerdir=/a\n", "/root", {}), expected);
  // Root and home do not depend on any row, so an empty table gives the same two drives.
  EXPECT_EQ(DrivesFromMountInfo("", "/root", {}), expected);
}

TEST(DecodeMountField, UndoesOctalEscapesAndKeepsEverythingElse) {
  // The doubled backslash is one character in the string, so the field holds \040, octal for 32, a
  // space.
  EXPECT_EQ(DecodeMountField("/media/a\\040b"), "/media/a b");
  EXPECT_EQ(DecodeMountField("\\134\\011\\012"), "\\\t\n");
  // Each escape gives one byte, and \303\274 together form one UTF-8 character. The expected
  // literal is split because the hex escape \xBC would otherwise take in the "be" that follows.
  EXPECT_EQ(DecodeMountField("/m/\\303\\274ber"),
            "/m/\xC3\xBC"
            "ber");
  // An escape needs three octal digits: two digits, a 9 or a lone backslash at the end leave the
  // text as it was.
  EXPECT_EQ(DecodeMountField("/odd\\04"), "/odd\\04");
  EXPECT_EQ(DecodeMountField("/odd\\9999"), "/odd\\9999");
  EXPECT_EQ(DecodeMountField("trailing\\"), "trailing\\");
}

TEST(ListDrives, RealTableStartsWithRootAndHome) {
  testsupport::TempFolder home;
  testsupport::ScopedEnv setHome("HOME", home.Path());
  const std::vector<Drive> drives = ListDrives();
  ASSERT_GE(drives.size(), 2u);
  EXPECT_EQ(drives[0], (Drive{"/", "File System"}));
  EXPECT_EQ(drives[1], (Drive{home.Path() + "/", "Home"}));
  for (const Drive& drive : drives) EXPECT_EQ(drive.path.back(), '/') << drive.path;
}

}  // namespace
}  // namespace platform
