// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/copy_folder.h"

#include <dirent.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/system_error.h"
#include "platform/translation.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged_gtest.h"

namespace platform {
namespace {

using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

// One entry of a tree as lstat sees it: kind, mode, times, and the file's
// bytes or the link's target. Times included, so any change to the source shows.
struct Node {
  // 'd' for a folder, 'f' for a file, 'l' for a link and 's' for anything else, such as a pipe.
  char kind = '?';
  mode_t mode = 0;
  std::string data;
  std::string times;
  bool operator==(const Node&) const = default;
};
using Tree = std::map<std::string, Node>;

// Adds what lies below root + relative to the tree, keyed by the path from root with a leading
// slash, such as "/images/Level1". The root itself gets no entry, which the size comparisons in
// the tests count on. A folder that cannot be opened keeps its own entry but adds no contents.
void Walk(const std::string& root, const std::string& relative, Tree& tree) {
  DIR* dir = ::opendir((root + relative).c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string rel = relative + "/" + name;
    const std::string path = root + rel;
    struct stat st {};
    // Following links here would record the target instead of the link, and images/loop would lead
    // the walk round in circles.
    if (::lstat(path.c_str(), &st) != 0) continue;
    Node node;
    node.mode = st.st_mode & 07777;
    // Modification and change time, to the nanosecond. The access time is left out because reading
    // alone may move it, and a copy has to read its source.
    node.times = std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + "/" +
                 std::to_string(st.st_ctim.tv_sec) + "." + std::to_string(st.st_ctim.tv_nsec);
    if (S_ISDIR(st.st_mode)) {
      node.kind = 'd';
      Walk(root, rel, tree);
    } else if (S_ISREG(st.st_mode)) {
      node.kind = 'f';
      node.data = ReadFile(path);
    } else if (S_ISLNK(st.st_mode)) {
      node.kind = 'l';
      std::string target(4096, '\0');
      const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
      // readlink adds no terminator, so the length it returns cuts the buffer; the -1 of a failure
      // becomes an empty target.
      target.resize(static_cast<std::size_t>(std::max<ssize_t>(0, length)));
      node.data = target;
    } else {
      node.kind = 's';
    }
    tree[rel] = node;
  }
  ::closedir(dir);
}

Tree Snapshot(const std::string& root) {
  Tree tree;
  Walk(root, "", tree);
  return tree;
}

// Repeatable contents that depend on position and seed. The shift adds one for every 512 bytes:
// with seed 1, byte 0 is 7 and byte 512 is 8, since 512 * 131 leaves nothing in the low eight
// bits. Neighbouring blocks that changed places therefore show.
std::string Bytes(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + seed * 7 + (i >> 9)) & 0xFF);
  return bytes;
}

// What an installation medium may hold, awkward entries included.
void MakeMedium(const std::string& data) {
  // A failed ASSERT_EQ leaves only this function; GoogleTest then sees the fatal failure after
  // SetUp and does not run the test body.
  ASSERT_EQ(::mkdir(data.c_str(), 0755), 0);
  WriteFile(data + "/Brindle2", "#!/bin/sh\nexit 0\n", 0755);
  WriteFile(data + "/readonly.txt", "read only", 0444);
  WriteFile(data + "/.hidden", "hidden", 0600);
  ASSERT_EQ(::mkdir((data + "/.hidden folder").c_str(), 0755), 0);
  WriteFile(data + "/.hidden folder/inner.txt", "inner");
  ASSERT_EQ(::mkdir((data + "/images").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((data + "/images/Level1").c_str(), 0750), 0);
  WriteFile(data + "/images/Level1/Pic1.bmp", Bytes(700 * 1024 + 3, 1));  // more than one copy buffer
  WriteFile(data + "/images/Level1/empty.bmp", "");
  // Leads back to the top of the medium, so a copy that followed it would go round in circles.
  ASSERT_EQ(::symlink("..", (data + "/images/loop").c_str()), 0);
  ASSERT_EQ(::symlink("does/not/exist", (data + "/dangling").c_str()), 0);
  ASSERT_EQ(::symlink("/etc", (data + "/absolute").c_str()), 0);
  // Opening a pipe for reading normally waits for a writer. The tests expect the copy to skip this
  // entry and to name it.
  ASSERT_EQ(::mkfifo((data + "/pipe").c_str(), 0644), 0);
  ASSERT_EQ(::mkdir((data + "/Sounds").c_str(), 0755), 0);
  WriteFile(data + "/Sounds/ding.wav", Bytes(5000, 2));
  // Write permission is taken away last, because an ordinary user could not make ding.wav in a
  // read-only folder.
  ASSERT_EQ(::chmod((data + "/Sounds").c_str(), 0555), 0);
}

// Sets the process-wide file creation mask and puts the former one back at the end of the scope.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : m_old(::umask(mask)) {}
  ~ScopedUmask() { ::umask(m_old); }

 private:
  mode_t m_old;
};

// Each test gets a fresh medium and the name of a target that does not exist yet. The members are
// built before SetUp runs, so the mask already applies when MakeMedium makes its folders, and temp
// is declared first because data and target are formed from it.
class CopyFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeMedium(data); }
  TempFolder temp;
  std::string data = temp / "Data";
  std::string target = temp / "Brindle 2";
  // Takes away only write permission for group and others, so the modes 0755 and 0750 asked of
  // mkdir come out unchanged.
  ScopedUmask mask{022};
};

TEST_F(CopyFolderTest, CopiesEveryEntryAsItIsExceptSpecialFilesAndLeavesTheSourceAlone) {
  const Tree before = Snapshot(data);
  std::vector<std::string> reported;
  const CopyResult result = CopyFolder(data, target, [&](const CopiedEntry& e) { reported.push_back(e.path); });

  EXPECT_TRUE(result.ok()) << (result.failures.empty() ? result.refusal : result.failures[0].reason);
  EXPECT_EQ(result.skipped, std::vector<std::string>{data + "/pipe"});
  EXPECT_EQ(Snapshot(data), before) << "the source was changed";

  const Tree copy = Snapshot(target);
  std::uint64_t bytes = 0;
  for (const auto& [path, node] : before) {
    if (node.kind == 's') {
      EXPECT_FALSE(copy.count(path)) << path;
      continue;
    }
    ASSERT_TRUE(copy.count(path)) << path;
    const Node& made = copy.at(path);
    EXPECT_EQ(made.kind, node.kind) << path;
    EXPECT_EQ(made.data, node.data) << path;
    if (node.kind == 'f') {
      bytes += node.data.size();
      // readonly.txt goes from 0444 to 0644, while Brindle2 stays at 0755.
      EXPECT_EQ(made.mode, node.mode | 0600) << path << ": mode kept, owner may write";
    } else if (node.kind == 'd') {
      // Sounds goes from 0555 to 0755; without owner write permission an ordinary user could not
      // put ding.wav into it.
      EXPECT_EQ(made.mode, node.mode | 0700) << path;
    }
  }
  // One fewer for the pipe. Together with the loop above, this rules out extra entries in the
  // copy.
  EXPECT_EQ(copy.size(), before.size() - 1);
  EXPECT_EQ(result.bytesCopied, bytes);

  // The manifest: the destination first, each entry once, parents before their contents.
  ASSERT_FALSE(result.written.empty());
  EXPECT_EQ(result.written[0].path, target);
  EXPECT_FALSE(result.written[0].existed);
  std::set<std::string> seen;
  for (const CopiedEntry& entry : result.written) {
    const std::string parent = entry.path.substr(0, entry.path.find_last_of('/'));
    // seen holds only earlier entries, so a child listed before its folder fails here.
    EXPECT_TRUE(entry.path == target || seen.count(parent)) << entry.path;
    EXPECT_TRUE(seen.insert(entry.path).second) << entry.path;
    EXPECT_FALSE(entry.existed) << entry.path;
  }
  // One more than the snapshot, which leaves out the destination folder itself.
  EXPECT_EQ(seen.size(), copy.size() + 1);
  EXPECT_EQ(reported.size(), result.written.size());
}

TEST_F(CopyFolderTest, ReplacesWhatIsThereWithoutWritingThroughLinks) {
  const std::string outside = temp / "outside";
  ASSERT_EQ(::mkdir(outside.c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
  WriteFile(target + "/readonly.txt", "old and read only", 0444);
  WriteFile(target + "/Brindle2", "old program", 0555);
  ASSERT_EQ(::symlink(outside.c_str(), (target + "/images").c_str()), 0);  // a link where a folder goes
  WriteFile(target + "/dangling", "a file where a link goes");
  // A dangling link where a file goes: creating the file through it would make one outside.
  ASSERT_EQ(::symlink((outside + "/made through a link").c_str(), (target + "/.hidden").c_str()), 0);
  WriteFile(target + "/kept.txt", "not in the source");

  const CopyResult first = CopyFolder(data, target);
  EXPECT_TRUE(first.ok());
  // The installer names its folder with a final separator, sometimes after a doubled one.
  const CopyResult second = CopyFolder(data + "/", temp / "/Brindle 2/");
  EXPECT_TRUE(second.ok());

  EXPECT_EQ(Snapshot(outside).size(), 0u) << "a link at the destination was followed";
  EXPECT_EQ(ReadFile(target + "/readonly.txt"), "read only");
  EXPECT_EQ(ReadFile(target + "/Brindle2"), "#!/bin/sh\nexit 0\n");
  EXPECT_EQ(ReadFile(target + "/kept.txt"), "not in the source");
  const Tree copy = Snapshot(target);
  EXPECT_EQ(copy.at("/images").kind, 'd');
  EXPECT_EQ(copy.at("/dangling").kind, 'l');
  EXPECT_EQ(copy.at("/.hidden").kind, 'f');
  EXPECT_EQ(copy.at("/.hidden").data, "hidden");
  EXPECT_EQ(copy.at("/readonly.txt").mode, 0644u);
  for (const auto& [path, node] : copy) {
    EXPECT_EQ(path.find("/.brindle-"), std::string::npos) << "temporary left behind: " << path;
  }

  std::map<std::string, bool> existed;
  // Cutting off the target's own length leaves keys in Snapshot's form, with "" for the
  // destination folder.
  for (const auto& entry : first.written) existed[entry.path.substr(target.size())] = entry.existed;
  EXPECT_TRUE(existed.at(""));
  EXPECT_TRUE(existed.at("/readonly.txt"));
  // existed speaks of the name, not of the kind: a link stood here and a folder replaced it.
  EXPECT_TRUE(existed.at("/images"));
  EXPECT_TRUE(existed.at("/dangling"));
  EXPECT_TRUE(existed.at("/.hidden"));
  EXPECT_FALSE(existed.at("/Sounds"));
  EXPECT_FALSE(existed.at("/Sounds/ding.wav"));
  for (const auto& entry : second.written) EXPECT_TRUE(entry.existed) << entry.path;
}

TEST_F(CopyFolderTest, MissingSourceIsReportedAndTheDestinationStillMade) {
  const CopyResult result = CopyFolder(temp / "No Data", target);
  ASSERT_EQ(result.failures.size(), 1u);
  EXPECT_EQ(result.failures[0].path, temp / "No Data");
  EXPECT_EQ(result.failures[0].code, ENOENT);
  EXPECT_EQ(result.failures[0].reason, "there is no such file or folder");
  EXPECT_TRUE(PointsToFolder(target));
}

TEST_F(CopyFolderTest, RefusesFoldersInsideEachOtherOnResolvedPaths) {
  ASSERT_EQ(::symlink("Data", (temp / "link to Data").c_str()), 0);
  ASSERT_EQ(::mkdir((temp / "Dat").c_str(), 0755), 0);
  struct Case {
    std::string source, destination;
  };
  // "Data/images" into "Data" is refused too, since the destination holds the source. "link to
  // Data/images/loop" passes two links and ends at Data again. "link to Data/new/deeper" and
  // "Dat/../Data/x" end in parts that do not exist, so only their resolved beginning shows where
  // they lie.
  const std::vector<Case> refused = {
      {"Data", "Data/Brindle 2"},
      {"Data", "Data"},
      {"Data/images", "Data"},
      {"Data", "link to Data/new/deeper"},
      {"link to Data/images/loop", "Data/Brindle 2"},
      {"Data", "Dat/../Data/x"},
      {"Data/", "Data//./y/"},
  };
  // Covers the source with its times, so a folder made inside Data and removed again would still
  // show.
  const Tree before = Snapshot(temp.Path());
  for (const Case& c : refused) {
    const CopyResult result = CopyFolder(temp / c.source, temp / c.destination);
    EXPECT_FALSE(result.refusal.empty()) << c.source << " -> " << c.destination;
    EXPECT_TRUE(result.written.empty());
    // The check made beforehand must refuse the same pairs as the copy itself.
    EXPECT_FALSE(CheckCopyTarget(temp / c.source, temp / c.destination).refusal.empty()) << c.destination;
  }
  EXPECT_EQ(Snapshot(temp.Path()), before);

  // Sharing the first letters of a name is not lying inside.
  EXPECT_FALSE(IsSameOrInside(temp / "Data2", temp / "Data"));
  const CopyResult sibling = CopyFolder(data + "/Sounds", temp / "Dat/Sounds");
  EXPECT_TRUE(sibling.ok()) << sibling.refusal;
}

TEST_F(CopyFolderTest, RefusesADestinationThatIsALinkToAnotherPlace) {
  // Someone else's folder, and the installation's name made a link to it before the copy.
  ASSERT_EQ(::mkdir((temp / "theirs").c_str(), 0755), 0);
  WriteFile(temp / "theirs/Brindle2", "theirs");
  ASSERT_EQ(::symlink((temp / "theirs").c_str(), target.c_str()), 0);
  const Tree before = Snapshot(temp.Path());
  // A final slash makes the system follow the link when it looks up the name, so both spellings
  // are tried. The message names the folder without the slash in either case.
  for (const std::string& named : {target, target + "/"}) {
    const std::string expected = "The folder \"" + IsolatedPath(target) + "\" is a link to \"" +
                                 IsolatedPath(temp / "theirs") + "\": nothing is copied through it into another place.";
    EXPECT_EQ(CheckCopyTarget(data, named).refusal, expected);
    const CopyResult result = CopyFolder(data, named);
    EXPECT_EQ(result.refusal, expected);
    EXPECT_TRUE(result.written.empty());
  }
  EXPECT_EQ(Snapshot(temp.Path()), before);
}

TEST_F(CopyFolderTest, RemovesWhatACopyKilledPartWayLeftAndNothingOfARunningOne) {
  // A process that has ended, and one that runs (the one that started this test).
  const pid_t child = ::fork();
  // _exit ends the child at once, without running the test program's exit handlers in it.
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  // Until it is waited for, an ended child still holds its process number and could pass for a
  // running one.
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  // The name carries the number of the process that made the file, which tells a dead copy's
  // leftovers from a running one's.
  const std::string dead = ".brindle-copy-" + std::to_string(child) + "-1";
  const std::string running = ".brindle-copy-" + std::to_string(::getppid()) + "-1";
  ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((target + "/Sounds").c_str(), 0755), 0);
  for (const std::string& left : {target + "/" + dead, target + "/Sounds/" + dead, target + "/" + running}) {
    WriteFile(left, "half a file");
  }
  // A new file the dead copy had begun under its own name is finished.
  WriteFile(target + "/Sounds/ding.wav", "half a file");
  const CopyResult result = CopyFolder(data, target);
  EXPECT_TRUE(result.ok()) << result.refusal;
  EXPECT_FALSE(testsupport::Exists(target + "/" + dead));
  EXPECT_FALSE(testsupport::Exists(target + "/Sounds/" + dead));
  EXPECT_TRUE(testsupport::Exists(target + "/" + running));
  EXPECT_EQ(ReadFile(target + "/Sounds/ding.wav"), Bytes(5000, 2));
  for (const CopiedEntry& entry : result.written) EXPECT_EQ(entry.path.find(".brindle-copy-"), std::string::npos);
}

TEST(ResolvePath, ResolvesExistingLinksAndAppliesTheRestAsWritten) {
  TempFolder temp;
  // The temporary folder may itself lie below a link, so the expectations start from its resolved
  // path.
  const std::string real = ResolvePath(temp.Path());
  ASSERT_EQ(::mkdir((temp / "a").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("a", (temp / "l").c_str()), 0);
  // l resolves to a. x does not exist, so from there the text decides: x is added, ".." takes it
  // off, y is added, "." changes nothing and z is added.
  EXPECT_EQ(ResolvePath(temp / "l/x/../y/./z/"), real + "/a/y/z");
  EXPECT_EQ(ResolvePath(temp / "l/.."), real);
  EXPECT_EQ(ResolvePath("/"), "/");
  EXPECT_TRUE(IsSameOrInside(temp / "l/new", temp / "a"));
  EXPECT_FALSE(IsSameOrInside(temp / "a", temp / "a/b"));
}

TEST_F(CopyFolderTest, CheckSumsTheSourceAndMeasuresTheNearestExistingFolder) {
  const CopyTargetCheck check = CheckCopyTarget(data, temp / "not yet/Brindle 2");
  EXPECT_TRUE(check.refusal.empty());
  // "not yet" does not exist, so the folder above it is the one measured.
  EXPECT_EQ(check.measuredFolder, ResolvePath(temp.Path()));
  // In order Brindle2, readonly.txt, .hidden, inner.txt, Pic1.bmp and ding.wav, 721,840 bytes in
  // all. The empty file, the links and the pipe add nothing.
  EXPECT_EQ(check.sourceBytes, 17u + 9 + 6 + 5 + (700 * 1024 + 3) + 5000);
  EXPECT_GE(check.requiredBytes, check.sourceBytes);
  EXPECT_GT(check.freeBytes, 0u);
  EXPECT_TRUE(check.writable);
  EXPECT_FALSE(check.targetError);
  EXPECT_TRUE(check.ok());
  EXPECT_FALSE(PointsToFolder(temp / "not yet")) << "the check must not make the destination";

  // A missing source is a refusal here, whereas CopyFolder lists it among its failures.
  const CopyTargetCheck missing = CheckCopyTarget(temp / "No Data", target);
  EXPECT_FALSE(missing.refusal.empty());
  EXPECT_FALSE(missing.ok());
}

// Puts each failure and each written entry on a line of its own, so a test can search for whole
// lines and a child process can hand its result back as text.
std::string Describe(const CopyResult& result) {
  std::ostringstream out;
  for (const auto& failure : result.failures) out << "failed " << failure.path << " " << failure.code << "\n";
  for (const auto& entry : result.written) out << "wrote " << entry.path << "\n";
  if (!result.refusal.empty()) out << "refused\n";
  return out.str();
}

TEST(CopyFolderUnreadable, ReportsEachUnreadableEntryWithItsReasonAndCopiesTheRest) {
  TempFolder temp;
  const std::string data = temp / "Data";
  ASSERT_EQ(::mkdir(data.c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((data + "/locked").c_str(), 0755), 0);
  WriteFile(data + "/locked/inside.txt", "x");
  // Locked only after its file is written, as mode 0 shuts out an ordinary owner too.
  ASSERT_EQ(::chmod((data + "/locked").c_str(), 0), 0);
  WriteFile(data + "/secret.txt", "x", 0);
  WriteFile(data + "/open.txt", "open");
  const std::string target = temp / "Brindle 2";

  // As the owner of it all, and a user the permission bits bind.
  testsupport::AsUnprivilegedUser(temp.Path(), [&] {
    const std::string out = Describe(CopyFolder(data, target));
    // The space and the newline tie the code to the end of the line, so a longer number cannot
    // match.
    const std::string denied = " " + std::to_string(EACCES) + "\n";
    EXPECT_NE(out.find("failed " + data + "/locked" + denied), std::string::npos) << out;
    EXPECT_NE(out.find("failed " + data + "/secret.txt" + denied), std::string::npos) << out;
    EXPECT_NE(out.find("wrote " + target + "/open.txt\n"), std::string::npos) << out;
  });
  EXPECT_EQ(Snapshot(target).size(), 1u) << "only open.txt, and no temporary file";
}

TEST(CopyFolderReadOnlyTarget, IsFoundBeforeCopyingAndTheCopyReportsIt) {
  TempFolder temp;
  const std::string data = temp / "Data";
  ASSERT_EQ(::mkdir(data.c_str(), 0755), 0);
  WriteFile(data + "/Brindle2", "game");
  const std::string place = temp / "read-only";
  // Read-only for its owner too, so an unprivileged user cannot make the target inside it.
  ASSERT_EQ(::mkdir(place.c_str(), 0555), 0);
  const std::string target = place + "/Brindle 2";

  testsupport::AsUnprivilegedUser(temp.Path(), [&] {
    EXPECT_FALSE(CheckCopyTarget(data, target).writable);
    const std::string out = Describe(CopyFolder(data, target));
    EXPECT_NE(out.find("failed " + target + " " + std::to_string(EACCES)), std::string::npos) << out;
    EXPECT_EQ(out.find("wrote"), std::string::npos) << out;
  });
  EXPECT_EQ(ReadFile(data + "/Brindle2"), "game");  // the source is untouched
}

// The names and sizes of the files in a folder, in order.
std::string Listing(const std::string& folder) {
  // The order comes from Tree, a sorted map. Each entry ends in a space, as in "/small.txt=5 ",
  // which the expected texts include. Folders count 0, links the length of their target.
  std::string text;
  for (const auto& [path, node] : Snapshot(folder)) text += path + "=" + std::to_string(node.data.size()) + " ";
  return text;
}

TEST(CopyFolderFull, RunningOutOfSpaceIsCheckedBeforeAndReportedDuringLeavingNoPartOfAFile) {
  TempFolder temp;
  const std::string data = temp / "Data";
  ASSERT_EQ(::mkdir(data.c_str(), 0755), 0);
  WriteFile(data + "/big.bin", Bytes(400 * 1024, 3));
  WriteFile(data + "/small.txt", "small");
  const std::string small = temp / "small";
  ASSERT_EQ(::mkdir(small.c_str(), 0755), 0);

  // A process stays in its new mount namespace, so a child enters it and the checks are made on
  // the text the child returns.
  const testsupport::ChildOutcome child = testsupport::InChild([&] {
    // A private mount namespace with a 256 KiB file system: nothing leaks out of the child.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=256k") != 0) {
      return std::string("no mount: ") + SystemErrorText(errno);
    }
    // Measured after the mount: big.bin alone needs 409,600 bytes and the file system is limited
    // to 262,144. The check must find too little space, and the copy must fail on big.bin while
    // small.txt still fits.
    const CopyTargetCheck check = CheckCopyTarget(data, small + "/Brindle 2");
    std::string text = check.enoughSpace() ? "space enough\n" : "space short\n";
    text += Describe(CopyFolder(data, small + "/Brindle 2"));
    text += "new: " + Listing(small + "/Brindle 2") + "\n";
    // An earlier copy's file, which the failing copy must leave as it was.
    ::mkdir((small + "/Old").c_str(), 0755);
    WriteFile(small + "/Old/big.bin", "old contents");
    text += Describe(CopyFolder(data, small + "/Old"));
    return text + "old: " + Listing(small + "/Old") + ReadFile(small + "/Old/big.bin") + "\n";
  });
  const std::string& out = child.output;
  // Tested first, because without the mount the text holds none of the lines looked for below.
  if (out.rfind("no mount", 0) == 0) GTEST_SKIP() << "cannot mount a small file system here: " << out;
  ASSERT_TRUE(child.Succeeded()) << "the child " << child.Ending() << ": " << out;
  EXPECT_NE(out.find("space short\n"), std::string::npos) << out;
  const std::string full = " " + std::to_string(ENOSPC) + "\n";
  EXPECT_NE(out.find("failed " + small + "/Brindle 2/big.bin" + full), std::string::npos) << out;
  EXPECT_NE(out.find("wrote " + small + "/Brindle 2/small.txt\n"), std::string::npos) << out;
  EXPECT_NE(out.find("new: /small.txt=5 \n"), std::string::npos) << "part of a new file left: " << out;
  EXPECT_NE(out.find("failed " + small + "/Old/big.bin" + full), std::string::npos) << out;
  // big.bin still has the 12 bytes of "old contents", while small.txt was copied beside it despite
  // the failure.
  EXPECT_NE(out.find("old: /big.bin=12 /small.txt=5 old contents\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("wrote " + small + "/Old/big.bin"), std::string::npos) << out;
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Walks `levels` folders named `name` down from `root` by descriptor, making
// them when `make` is set; returns the deepest folder's descriptor or -1.
int DescendBy(const std::string& root, const std::string& name, int levels, bool make) {
  // Opening each folder relative to the one above hands the system a single name at a time, so the
  // full path never meets its length limit. The caller closes the returned descriptor.
  int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY);
  for (int level = 0; fd >= 0 && level < levels; ++level) {
    // The result is not looked at: if the folder is missing, the openat below fails and ends the
    // loop.
    if (make) ::mkdirat(fd, name.c_str(), 0755);
    const int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY);
    ::close(fd);
    fd = next;
  }
  return fd;
}

TEST(CopyFolderDeep, CopiesATreeWhosePathsAreLongerThanTheSystemLimit) {
  TempFolder temp;
  const std::string source = temp / "deep";
  const std::string destination = temp / "copy";
  ASSERT_EQ(::mkdir(source.c_str(), 0755), 0);
  // 24 folders of 200 characters: the deepest path is past 4,800 characters.
  const std::string name(200, 'd');
  // With separators the names add 24 * 201 = 4,824 characters, above Linux's limit of 4,096 for a
  // path given in one call.
  const int leafFolder = DescendBy(source, name, 24, true);
  ASSERT_GE(leafFolder, 0);
  const int leaf = ::openat(leafFolder, "leaf.txt", O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(leaf, 0);
  ASSERT_EQ(::write(leaf, "deep", 4), 4);
  ::close(leaf);
  ::close(leafFolder);

  const CopyResult result = CopyFolder(source, destination);
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(result.failures.empty()) << result.failures.front().path << ": " << result.failures.front().reason;
  EXPECT_TRUE(result.refusal.empty()) << result.refusal;

  // With make off, a folder missing from the copy gives -1 instead of being made here.
  const int copiedFolder = DescendBy(destination, name, 24, false);
  ASSERT_GE(copiedFolder, 0);
  // Larger than the four bytes expected, so a copy with extra bytes would give a longer read and
  // fail.
  char bytes[8] = {};
  const int copied = ::openat(copiedFolder, "leaf.txt", O_RDONLY);
  ASSERT_GE(copied, 0);
  EXPECT_EQ(::read(copied, bytes, sizeof bytes), 4);
  EXPECT_EQ(std::string(bytes, 4), "deep");
  ::close(copied);
  ::close(copiedFolder);
  // Paths this long are past what the temporary folder's own clean-up can name.
  EXPECT_EQ(std::system(("rm -rf '" + source + "' '" + destination + "'").c_str()), 0);
}

}  // namespace
}  // namespace platform
