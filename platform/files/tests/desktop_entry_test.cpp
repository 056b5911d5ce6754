// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/desktop_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "platform/files/copy_folder.h"
#include "platform/files/directory.h"
#include "platform/files/tests/desktop_entry_decoder.h"
#include "tests/support/private_world.h"

namespace platform {
namespace {

using testing::ParseKeyFile;
using testing::SplitExec;
using testing::UnescapeString;
using testsupport::ReadFile;
using testsupport::WriteFile;
using Argv = std::vector<std::string>;

// Full paths are needed here because RunProgram calls execve, which does not search PATH.
constexpr const char* kValidator = "/usr/bin/desktop-file-validate";
constexpr const char* kGio = "/usr/bin/gio";

// The status stays -1 unless the child exits by itself, so a failed fork or a death by signal
// never reads as success. The child reports 126 when its setup fails and 127 when execve returns.
struct ProgramRun {
  int status = -1;
  std::string output;
};

// Starts a program without a shell, in the given folder and environment,
// and waits for it; its output is collected in a file, not a pipe, so a
// process it leaves running cannot hold the test up.
ProgramRun RunProgram(const Argv& argv, const std::string& folder, const Argv& environment, const std::string& log) {
  // Both pointer arrays borrow the strings' own storage and end in a null, as execve expects. They
  // are built before the fork, so the child has nothing left to allocate.
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> env;
  for (const auto& e : environment) env.push_back(const_cast<char*>(e.c_str()));
  env.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The log is opened before chdir, so a relative log path would still mean the caller's folder.
    // Close-on-exec drops this extra descriptor at execve, while the copies dup2 makes on 1 and 2
    // stay open for the program.
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0 || ::chdir(folder.c_str()) != 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) ::_exit(126);
    ::execve(args[0], args.data(), env.data());
    ::_exit(127);
  }
  ProgramRun run;
  int status = 0;
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.output = ReadFile(log);
  return run;
}

// The group set takes in each group found, even one whose keys go into neither map, so a test can
// notice a group that should not be there.
struct Decoded {
  std::map<std::string, std::string> entry;   // unescaped values of [Desktop Entry]
  std::map<std::string, std::string> action;  // of [Desktop Action Uninstall]
  std::set<std::string> groups;
};

// Undoes the file's outer layer only: an Exec value comes back unescaped but still quoted, ready
// for SplitExec. A helper that returns a value cannot use ASSERT, so a file that does not parse
// records a failure and yields empty maps, on which a later at() throws. A value with a bad escape
// is recorded as a failure and kept as "".
Decoded Decode(const std::string& path) {
  Decoded decoded;
  const auto file = ParseKeyFile(ReadFile(path));
  EXPECT_TRUE(file) << "not a key file: " << path;
  if (!file) return decoded;
  for (const auto& [group, keys] : *file) {
    decoded.groups.insert(group);
    for (const auto& [key, raw] : keys) {
      const auto value = UnescapeString(raw);
      EXPECT_TRUE(value) << key << "=" << raw;
      if (group == "Desktop Entry") decoded.entry[key] = value.value_or("");
      if (group == "Desktop Action Uninstall") decoded.action[key] = value.value_or("");
    }
  }
  return decoded;
}

// The writer tests below rest on this decoder, so it is checked here against fixed text, without
// the writer.
TEST(DesktopEntryDecoder, FollowsTheExecQuotingRules) {
  EXPECT_EQ(SplitExec("env ./Brindle2"), (Argv{"env", "./Brindle2"}));
  EXPECT_EQ(SplitExec(R"("/a b/\"q\" \` \$ \\" 100%%)"), (Argv{R"(/a b/"q" ` $ \)", "100%"}));
  // A quoted empty string is one empty argument, not an absence of arguments.
  EXPECT_EQ(SplitExec("\"\""), (Argv{""}));
  // In order: a reserved character outside quotes, a backslash outside quotes, a quote never
  // closed, text glued to a closing quote, an unknown escape, a field code, a lone percent, a bare
  // dollar inside quotes, and a semicolon outside quotes.
  for (const char* bad : {"a$b", "a b\\ c", "\"open", "\"a\"b", R"("\x")", "%f", "50%", "\"a$\"", "a;b"}) {
    EXPECT_FALSE(SplitExec(bad)) << bad;
  }
  EXPECT_EQ(UnescapeString(R"(\sa\\b\tc\nd\r)"), std::optional<std::string>(" a\\b\tc\nd\r"));
  EXPECT_FALSE(UnescapeString(R"(a\qb)"));
  EXPECT_FALSE(UnescapeString("a\\"));
}

TEST(QuoteExecArgument, QuotesOnlyWhatNeedsItAndDoublesPercent) {
  EXPECT_EQ(QuoteExecArgument("./Brindle2"), "./Brindle2");
  // A percent sign is doubled but does not by itself call for quotes. In the next case the blank
  // and the other reserved characters do, and four of them also take a backslash.
  EXPECT_EQ(QuoteExecArgument("/a/100%"), "/a/100%%");
  EXPECT_EQ(QuoteExecArgument(R"(/a b/$x`"\)"), R"("/a b/\$x\`\"\\")");
  // Without the pair of quotes the argument would vanish, since SplitExec reads blank text as no
  // arguments.
  EXPECT_EQ(QuoteExecArgument(""), "\"\"");
}

// Folder names a user may give, each a way to break a careless shortcut.
const std::vector<std::string> kHostileNames = {
    "Brindle 2",
    " leading space",
    "trailing space ",
    "two  spaces",
    "tab\there",
    "single'quote",
    "double\"quote",
    "back\\slash",
    "two\\\\slashes",
    "dollar$HOME",
    "back`id`tick",
    "semi;colon",
    "amp&ersand",
    "pi|pe",
    "<angle>",
    "star*",
    "what?",
    "~tilde",
    "#hash",
    "(paren)",
    "Spiele für Kinder",
    "100%",
    "%f",
    "a%%b",
    "%",
    "-leading-dash",
    "=",
    "[x]",
    "a=b;c",
    "Карты 🎴",
};

class DesktopEntryWriteTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(::mkdir(home.c_str(), 0700), 0); }
  // Must stay declared before home, whose initializer uses it; members are initialized in order of
  // declaration.
  testsupport::PrivateWorld temp;
  std::string home = temp / "home";
};

TEST_F(DesktopEntryWriteTest, HostileFolderNamesDecodeExactlyAndPassTheValidator) {
  const bool haveValidator = ::access(kValidator, X_OK) == 0;
  int row = 0;
  for (const std::string& name : kHostileNames) {
    SCOPED_TRACE("folder \"" + name + "\"");
    // The row number gives each name its own game and menu folders, so an entry or icon left by
    // one row cannot satisfy the checks of the next.
    const std::string folder = temp / ("games/" + std::to_string(row) + "/" + name);
    const std::string menu = temp / ("menu/" + std::to_string(row++) + "/Brindle 2");
    ASSERT_FALSE(MakeFolderPath(menu));
    const std::string entryPath = menu + "/Brindle2.desktop";
    DesktopEntry fields;
    fields.name = "Brindle 2";
    fields.comment = "The memory game";
    fields.program = folder + "/Brindle2";
    fields.uninstaller = folder + "/UninstallBR2";
    fields.windowClass = "Brindle2";
    // The name is added after the eight signature bytes, so the icon's content differs by row and
    // the comparison below proves that this row's bytes were written unchanged.
    fields.iconPng = std::string("\x89PNG\r\n\x1a\n", 8) + name;
    fields.comments = {{"de", "Das Gedächtnisspiel"}, {"ar", "لعبة الذاكرة"}};
    fields.uninstallNames = {{"zh_CN", "卸载"}};

    const auto error = WriteDesktopEntry(entryPath, fields);
    ASSERT_FALSE(error) << error->reason;

    const Decoded decoded = Decode(entryPath);
    EXPECT_EQ(decoded.groups, (std::set<std::string>{"Desktop Entry", "Desktop Action Uninstall"}));
    EXPECT_EQ(decoded.entry.at("Type"), "Application");
    EXPECT_EQ(decoded.entry.at("Name"), "Brindle 2");
    EXPECT_EQ(decoded.entry.at("Comment"), "The memory game");
    EXPECT_EQ(decoded.entry.at("Comment[de]"), "Das Gedächtnisspiel");
    EXPECT_EQ(decoded.entry.at("Comment[ar]"), "لعبة الذاكرة");
    // For "trailing space " this value ends in a blank, which ParseKeyFile would trim; it survives
    // only if the file spells it \s.
    EXPECT_EQ(decoded.entry.at("Path"), folder);
    EXPECT_EQ(decoded.entry.at("TryExec"), fields.program);
    // The program is started relative to Path, so the folder's name never enters this Exec line.
    EXPECT_EQ(SplitExec(decoded.entry.at("Exec")), (Argv{"env", "./Brindle2"}));
    EXPECT_EQ(decoded.entry.at("Categories"), "Game;");
    EXPECT_EQ(decoded.entry.at("StartupWMClass"), "Brindle2");
    EXPECT_EQ(decoded.entry.at("Actions"), "Uninstall;");
    EXPECT_EQ(decoded.action.at("Name"), "Uninstall");
    EXPECT_EQ(decoded.action.at("Name[zh_CN]"), "卸载");
    // The uninstaller is given by its full path, so here the name passes through both layers. The
    // one backslash of "back\slash" is two after Exec quoting and four in the file; UnescapeString
    // brings it back to two and SplitExec to one.
    EXPECT_EQ(SplitExec(decoded.action.at("Exec")), Argv{fields.uninstaller});
    EXPECT_EQ(decoded.entry.at("Icon"), menu + "/Brindle2.png");
    EXPECT_EQ(ReadFile(menu + "/Brindle2.png"), fields.iconPng);

    if (haveValidator) {
      const ProgramRun run =
          RunProgram({kValidator, entryPath}, "/", {"PATH=/usr/bin:/bin", "LANG=C.UTF-8"}, temp / "validator.log");
      EXPECT_EQ(run.status, 0) << run.output;
      // Silence is required as well as status 0, so a warning that leaves the status at 0 still
      // fails the row.
      EXPECT_EQ(run.output, "") << ReadFile(entryPath);
    }
  }
  if (!haveValidator) GTEST_SKIP() << kValidator << " is not installed; decoded only";
}

TEST_F(DesktopEntryWriteTest, TextAnEntryCannotCarryIsRefusedAndNothingWritten) {
  // Bytes that never occur in UTF-8, an overlong form of the slash, and two control characters
  // that have no escape in a string value.
  for (const std::string& bad : {std::string("/games/\xff\xfe"), std::string("/games/over\xc0\xaflong"),
                                 std::string("/games/bell\x07"), std::string("/games/del\x7f")}) {
    const std::string entryPath = temp / "Brindle2.desktop";
    DesktopEntry fields{.name = "Brindle 2", .program = bad + "/Brindle2", .iconPng = "png"};
    const auto error = WriteDesktopEntry(entryPath, fields);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, EINVAL);
    EXPECT_FALSE(error->reason.empty());
    EXPECT_NE(::access(entryPath.c_str(), F_OK), 0);
    // The icon bytes are set in the fields, so this fails if the icon is written before the text
    // is checked.
    EXPECT_NE(::access((temp / "Brindle2.png").c_str(), F_OK), 0);
  }
  // An entry without a name and a program path that is not absolute are refused too.
  EXPECT_TRUE(WriteDesktopEntry(temp / "x.desktop", {.program = "/g/Brindle2"}));
  EXPECT_TRUE(WriteDesktopEntry(temp / "x.desktop", {.name = "B", .program = "relative/Brindle2"}));
}

TEST_F(DesktopEntryWriteTest, RewritingReplacesTheEntryAndLeavesNoTemporaryFile) {
  const std::string entryPath = temp / "Brindle2.desktop";
  // The comment differs from the name in case alone, so leaving it out takes a comparison that
  // ignores case. With no icon bytes given, the icon path is written as it stands.
  DesktopEntry fields{
      .name = "Brindle 2", .comment = "brindle 2", .program = "/games/one/Brindle2", .icon = "/games/one/Brindle.ico"};
  ASSERT_FALSE(WriteDesktopEntry(entryPath, fields));
  Decoded first = Decode(entryPath);
  EXPECT_FALSE(first.entry.count("Comment")) << "a comment repeating the name is left out";
  EXPECT_FALSE(first.entry.count("Actions"));
  EXPECT_EQ(first.groups.size(), 1u);
  EXPECT_EQ(first.entry.at("Icon"), "/games/one/Brindle.ico");

  fields.program = "/games/two/Brindle2";
  ASSERT_FALSE(WriteDesktopEntry(entryPath, fields));
  EXPECT_EQ(Decode(entryPath).entry.at("Path"), "/games/two");
  const DirectoryListing listing = ListDirectory(temp.Path());
  std::set<std::string> names;
  for (const auto& entry : listing.entries) names.insert(entry.name);
  // The exact set matters: "home" comes from SetUp, and a leftover temporary file would show up as
  // an extra name.
  EXPECT_EQ(names, (std::set<std::string>{"Brindle2.desktop", "home"}));
  struct stat st {};
  ASSERT_EQ(::stat(entryPath.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// GLib itself loads the entry, finds the program through TryExec and Exec,
// and starts it in Path; the stub tells what it got.
TEST_F(DesktopEntryWriteTest, GioLaunchStartsTheGameInItsFolderWhateverItsName) {
  if (::access(kGio, X_OK) != 0) GTEST_SKIP() << kGio << " is not installed";
  const std::string name = " -Spiele für Kinder \"q\" 'a' \\x $HOME `id` ;&|<>*?~#=[x] 100% a%%b %f ";
  const std::string folder = temp / ("games/" + name);
  ASSERT_FALSE(MakeFolderPath(folder));
  // The record has to lie outside the game's folder: the script puts its path between single
  // quotes, and the folder's name contains one.
  const std::string record = temp / "record";
  // The stub writes to a ".part" file and renames it, so the record appears under its final name
  // only when complete, and the polling loop below cannot read half of it.
  WriteFile(folder + "/Brindle2",
            "#!/bin/sh\n{ pwd -P; for a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" + record +
                ".part' && mv '" + record + ".part' '" + record + "'\n",
            0755);
  const FolderResult programs = StartMenuProgramsFolder();
  ASSERT_FALSE(programs.error);
  ASSERT_FALSE(MakeFolderPath(programs.path + "/Brindle 2"));
  const std::string entryPath = programs.path + "/Brindle 2/Brindle2.desktop";
  ASSERT_FALSE(WriteDesktopEntry(entryPath, {.name = "Brindle 2",
                                             .comment = "The memory game",
                                             .program = folder + "/Brindle2",
                                             .iconPng = "\x89PNG",
                                             .uninstaller = folder + "/UninstallBR2"}));

  // Started from "/", so only Path can lead the launcher to ./Brindle2.
  const ProgramRun run = RunProgram(
      {kGio, "launch", entryPath}, "/",
      {"HOME=" + home, "XDG_DATA_HOME=" + temp / "share", "PATH=/usr/bin:/bin", "LANG=C.UTF-8"}, temp / "gio.log");
  ASSERT_EQ(run.status, 0) << run.output;

  // A finished gio does not mean a finished stub, so the record is awaited, for ten seconds at
  // most.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (::access(record.c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(::access(record.c_str(), F_OK), 0) << "the stub did not run within 10 s";
  // pwd -P prints the folder with symbolic links resolved, so the expected path is resolved too.
  // Nothing may follow the "./Brindle2" line, which shows that the stub got no arguments.
  EXPECT_EQ(ReadFile(record), ResolvePath(folder) + "\n./Brindle2\n");
}

TEST_F(DesktopEntryWriteTest, GioIgnoresTheEntryOnceTheGameIsGone) {
  if (::access(kGio, X_OK) != 0) GTEST_SKIP() << kGio << " is not installed";
  const std::string entryPath = temp / "Brindle2.desktop";
  // The "gone" folder is never made, so TryExec names a missing program and GLib will not load the
  // entry.
  ASSERT_FALSE(WriteDesktopEntry(entryPath, {.name = "Brindle 2", .program = temp / "gone/Brindle2"}));
  const ProgramRun run = RunProgram({kGio, "launch", entryPath}, "/",
                                    {"HOME=" + home, "PATH=/usr/bin:/bin", "LANG=C.UTF-8"}, temp / "gio.log");
  EXPECT_NE(run.status, 0) << run.output;
  // A nonzero status alone would also fit a gio that never started; the entry's path in the output
  // shows that gio itself turned it down.
  EXPECT_NE(run.output.find(entryPath), std::string::npos) << run.output;
}

}  // namespace
}  // namespace platform
