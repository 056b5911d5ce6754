// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "installer/installation.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QLocale>

#include "common/install/install_layout.h"
#include "common/install/install_manifest.h"
#include "common/settings_values.h"
#include "common/store_names.h"
#include "platform/translation.h"

namespace installer {
namespace {

using install::ManifestEntry;
using install::ManifestKind;
using platform::Arg;
using platform::IsolatedPath;
using platform::Tr;

// Installs the game into a folder as a chain of steps, each returning an empty string or the
// sentence that tells what failed. Run() checks everything first, then makes the folders, writes
// the manifest, the settings, the files and the menu entry, and writes the manifest again with
// what was really made. The steps share what they learn through a Plan and record how to undo
// their changes in an Attempt. The first failure skips the remaining steps, and the Attempt then
// undoes the recorded changes as Run() returns.
constexpr std::size_t kFailuresShown = 5;
// What the installation reads of what it made: the menu's picture and entry.
constexpr std::size_t kPictureLimit = 1 << 20;
// 1 << 16 is 65,536. The entry is read only to learn whether one exists; its contents are not
// used.
constexpr std::size_t kEntryLimit = 1 << 16;
// The entry's comment, as the game's window is called, and its action, in every language the game speaks.
constexpr const char* kShortcutComment = "Brindle - The memory game";
constexpr const char* kUninstallAction = QT_TRANSLATE_NOOP("MenuEntry", "Uninstall");

// Megabytes with one decimal, as the language writes them.
std::string Megabytes(std::uint64_t bytes) {
  // One megabyte is 1,048,576 bytes here, so 1,572,864 bytes give 1.5, with the decimal sign of
  // the default locale.
  return QLocale().toString(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1).toStdString();
}

// `sentence` says what failed of one file: %1 its path, %2 the system's reason.
std::string DescribeFailures(const std::vector<platform::FileError>& failures, const std::string& sentence) {
  std::string text;
  // At most five failures get a line of their own. With seven, five lines are followed by one that
  // counts the other 2.
  for (std::size_t i = 0; i < failures.size() && i < kFailuresShown; ++i) {
    text += Arg(sentence, {IsolatedPath(failures[i].path), failures[i].reason}) + "\n";
  }
  if (failures.size() > kFailuresShown) {
    const int more = static_cast<int>(failures.size() - kFailuresShown);
    text += platform::TrN("Installer", "... and %n more.", "after the files that failed", more) + "\n";
  }
  // Each line was added with a line break, so the last one is dropped; without failures the text
  // stays empty.
  if (!text.empty()) text.pop_back();
  return text;
}

// An earlier installation's list as read; empty when there is none that can be used.
install::InstallManifest UsableList(const platform::FileContents& read) {
  // A list that does not parse counts as no list: Check() then takes every file already present
  // for the player's, and WriteManifest() starts from an empty manifest.
  if (!read.bytes) return {};
  install::ManifestParse parsed = install::ParseManifest(*read.bytes);
  return parsed.problem.empty() ? std::move(parsed.manifest) : install::InstallManifest{};
}

std::string FolderCannotBeMade(const std::string& path, const platform::FileError& error) {
  return Arg(Tr("Installer", "The folder \"%1\" cannot be made: %2."), {IsolatedPath(path), error.reason});
}

std::string MenuFolderCannotBeMade(const std::string& path, const platform::FileError& error) {
  return Arg(Tr("Installer", "The menu folder \"%1\" cannot be made: %2."), {IsolatedPath(path), error.reason});
}

// What a copy made that was not there before, relative to `folder`.
std::vector<ManifestEntry> Made(const platform::CopyResult& copied, const std::string& folder) {
  std::vector<platform::CopiedEntry> fresh;
  for (const platform::CopiedEntry& entry : copied.written) {
    // The result feeds both the undo and the final manifest. A file that was there before must
    // stay out of it, or a failed attempt would delete it and an uninstall would take it for the
    // game's.
    if (!entry.existed) fresh.push_back(entry);
  }
  return install::ManifestFromCopy(fresh, folder).entries;
}

}  // namespace

// What one installation attempt changed, undone in reverse order unless it
// completes: the store's values go back to what they were, files it wrote
// over get their earlier contents back, and what it made is removed. Files
// of the game it replaced keep their new contents.
class Installation::Attempt {
 public:
  explicit Attempt(platform::FileOperations& files) : m_files(files), m_settings(common::Settings()) {}
  Attempt(const Attempt&) = delete;
  Attempt& operator=(const Attempt&) = delete;
  ~Attempt() {
    // Runs on every way out of Run(), so a step only has to return its failure and never cleans up
    // itself.
    if (m_completed) return;
    // Last change first: the contents of a folder go before the folder, which was recorded earlier
    // and can be removed only when empty. The manifest likewise outlasts the copied files it
    // names, since it was recorded before them.
    for (auto it = m_undo.rbegin(); it != m_undo.rend(); ++it) (*it)();
  }

  bool Write(const std::string& key, const std::string& name, const std::string& text) {
    std::string previous;
    // The undo step is recorded before the value is written, so it is there even when the write
    // reports a failure. A key that had no value is deleted again instead of being set to an empty
    // text.
    if (m_settings.Read(key, name, previous)) {
      m_undo.push_back([this, key, name, previous] { m_settings.Write(key, name, previous); });
    } else {
      m_undo.push_back([this, key, name] { m_settings.Delete(key, name); });
    }
    return m_settings.Write(key, name, text);
  }
  // Entries made below a folder, removed (folders only when empty) if the attempt fails.
  void Made(const std::string& folder, std::vector<install::ManifestEntry> entries) {
    if (entries.empty()) return;
    // The entries move into the closure because the step runs only in the destructor, long after
    // the caller's list is gone.
    m_undo.push_back([this, folder, entries = std::move(entries)] { m_files.RemoveListed(folder, entries); });
  }
  // A file written over, given its earlier contents back if the attempt fails.
  void Replaced(const std::string& path, std::string earlier) {
    m_undo.push_back([this, path, earlier = std::move(earlier)] { m_files.WriteFileAtomically(path, earlier); });
  }
  void Complete() { m_completed = true; }

 private:
  platform::FileOperations& m_files;
  common::SettingsValues& m_settings;
  // The steps capture `this` and use m_files and m_settings through it. The attempt must therefore
  // stay at its address, which the deleted copy operations ensure.
  std::vector<std::function<void()>> m_undo;
  bool m_completed = false;
};

Installation::Installation(std::string dataFolder, ReplaceQuestion askToReplace)
    : m_dataFolder(std::move(dataFolder)), m_askToReplace(std::move(askToReplace)) {}

std::string Installation::MakeChosenFolder(const std::string& path, bool& created) {
  const platform::MakeFolderResult made = m_files.MakeFolder(path);
  // Set before the failure is returned, so the caller gets false when the folder could not be made
  // as well as when it was already there.
  created = made.status == platform::MakeFolderStatus::Created;
  if (made.status == platform::MakeFolderStatus::Failed) return FolderCannotBeMade(path, *made.error);
  return {};
}

std::string Installation::Run(const std::string& folder, const std::string& madeBefore) {
  Attempt attempt(m_files);
  // Recorded before the checks, so a refused installation removes this folder too, and as the
  // first step, so it is undone last. The path "." stands for the folder itself.
  if (!madeBefore.empty()) attempt.Made(madeBefore, {{ManifestKind::Folder, "."}});
  Plan plan;
  // MakeFolders() sets this flag only when it creates the folder itself. One made beforehand has
  // to be noted here, or the manifest would not name it.
  plan.madeFolder = !madeBefore.empty();
  std::string failure = Check(folder, plan);
  if (failure.empty()) failure = MakeFolders(attempt, folder, plan);
  // The list comes before anything it names, so a run killed at any later step is found and undone by the
  // uninstaller, or taken over by the next installation into the folder.
  if (failure.empty()) failure = WriteManifest(attempt, folder, plan, plan.check.planned);
  // Comes after the manifest: the values written here name the uninstaller, which finds its work
  // in that list.
  if (failure.empty()) failure = WriteSettings(attempt, folder);
  platform::CopyResult copied;
  if (failure.empty()) failure = CopyFiles(attempt, folder, copied);
  if (failure.empty()) failure = AddMenuEntry(attempt, folder, plan.menuFolder);
  // Replaces the planned entries by those the copy newly made. Files that were there before drop
  // out, unless the earlier installation's list names them.
  if (failure.empty()) failure = WriteManifest(attempt, folder, plan, Made(copied, folder));
  // The only place that keeps the changes. After any failure the attempt is left incomplete and
  // its destructor undoes them.
  if (failure.empty()) attempt.Complete();
  return failure;
}

std::string Installation::Check(const std::string& folder, Plan& plan) {
  const std::string& source = m_dataFolder;
  const platform::DirectoryListing data = m_files.List(source);
  if (data.error) {
    return Arg(Tr("Installer", "The game's files cannot be read from the folder \"%1\": %2."),
               {IsolatedPath(platform::ResolvePath(source)), data.error->reason});
  }
  if (data.entries.empty()) {
    return Arg(Tr("Installer", "The folder \"%1\" holds none of the game's files."),
               {IsolatedPath(platform::ResolvePath(source))});
  }
  plan.check = m_files.CheckCopyTarget(source, folder);
  const platform::CopyTargetCheck& check = plan.check;
  // From here on the first problem found is the one told, and the order of the tests decides which
  // that is.
  if (!check.refusal.empty()) return check.refusal;
  if (!check.unreadable.empty()) {
    return DescribeFailures(check.unreadable, Tr("Installer", "The file \"%1\" cannot be read: %2."));
  }
  if (check.targetError) {
    return Arg(Tr("Installer", "The folder \"%1\" cannot be used: %2."),
               {IsolatedPath(check.targetError->path), check.targetError->reason});
  }
  if (!check.writable) {
    return Arg(Tr("Installer", "Nothing can be written in the folder \"%1\"."), {IsolatedPath(check.measuredFolder)});
  }
  if (!check.enoughSpace()) {
    return Arg(Tr("Installer", "There is not enough free space in \"%1\": %2 MB are needed and %3 MB are free."),
               {IsolatedPath(check.measuredFolder), Megabytes(check.requiredBytes), Megabytes(check.freeBytes)});
  }
  // The list of an earlier installation there is read again at the end: what cannot be read stops it now.
  const std::string manifestPath = folder + install::kManifestFile;
  const platform::FileContents listed = m_files.ReadFile(manifestPath, install::kManifestLimit);
  // No bytes although the file exists means that it could not be read. Going on would write over a
  // list whose entries are still needed; a missing file is no failure and leaves plan.earlier
  // empty.
  if (!listed.bytes && listed.Exists()) {
    return Arg(Tr("Installer", "The list of installed files \"%1\" of an earlier installation cannot be read: %2."),
               {IsolatedPath(manifestPath), listed.error->reason});
  }
  // Kept as the exact text, even if it does not parse, so that a failed attempt can put the same
  // bytes back.
  plan.earlier = listed.bytes;
  // What the copy would replace that no installation made is the player's: replaced only when the player says so.
  const install::InstallManifest earlier = UsableList(listed);
  std::vector<std::string> players;
  for (const std::string& path : check.present) {
    const auto ours = [&](const install::ManifestEntry& entry) { return entry.path == path; };
    // Paths are compared as written. With "a" and "b" present and only "a" in the earlier list,
    // `players` holds just "b".
    if (std::none_of(earlier.entries.begin(), earlier.entries.end(), ours)) players.push_back(path);
  }
  // The function is tested before it is called, since calling an empty std::function throws. No
  // question therefore counts as the answer no.
  if (!players.empty() && !(m_askToReplace && m_askToReplace(folder, players))) {
    return Arg(Tr("Installer",
                  "The folder \"%1\" holds files of the game's names that it did not install: they were kept, "
                  "and nothing was installed."),
               {IsolatedPath(folder)});
  }
  return {};
}

std::string Installation::WriteSettings(Attempt& attempt, const std::string& folder) {
  const struct {
    const char* key;
    const char* name;
    const std::string text;
  } values[] = {{common::kUninstallKey, common::kUninstallStringValue, folder + install::kUninstallerProgram},
                {common::kUninstallKey, common::kDisplayNameValue, install::kProductName},
                {common::kSettingsKey, common::kPathValue, folder},
                {common::kSettingsKey, common::kDifficultyValue, "3"}};
  for (const auto& value : values) {
    // Values written before the failing one need no care here: each has its own undo step in the
    // attempt.
    if (!attempt.Write(value.key, value.name, value.text)) {
      return Arg(Tr("Installer", "The settings could not be written to \"%1\"."),
                 {IsolatedPath(common::Settings().Location())});
    }
  }
  return {};
}

std::string Installation::MakeFolders(Attempt& attempt, const std::string& folder, Plan& plan) {
  const platform::MakeFolderResult made = m_files.MakeFolder(folder);
  if (made.status == platform::MakeFolderStatus::Failed) return FolderCannotBeMade(folder, *made.error);
  // A folder that was already there gets no undo step, so a failed attempt leaves it in place.
  if (made.status == platform::MakeFolderStatus::Created) {
    attempt.Made(folder, {{ManifestKind::Folder, "."}});
    plan.madeFolder = true;
  }
  // Only the path is worked out here; AddMenuEntry() makes the folder. The path must be known this
  // early because the first manifest already names it.
  const platform::FolderResult programs = m_files.StartMenuProgramsFolder();
  if (programs.error) return MenuFolderCannotBeMade(programs.error->path, *programs.error);
  plan.menuFolder = platform::JoinPath(programs.path, install::kMenuFolderName);
  return {};
}

std::string Installation::CopyFiles(Attempt& attempt, const std::string& folder, platform::CopyResult& copied) {
  copied = m_files.CopyFolder(m_dataFolder, folder, {});
  // Recorded before the result is looked at: a copy that failed part way has still made files, and
  // these must be undone too.
  attempt.Made(folder, Made(copied, folder));
  if (!copied.refusal.empty()) return copied.refusal;
  if (!copied.failures.empty()) {
    return DescribeFailures(copied.failures, Tr("Installer", "The file \"%1\" could not be copied: %2."));
  }
  return {};
}

std::string Installation::AddMenuEntry(Attempt& attempt, const std::string& folder, const std::string& menuFolder) {
  const platform::MakeFolderResult made = m_files.MakeFolder(menuFolder);
  if (made.status == platform::MakeFolderStatus::Failed) return MenuFolderCannotBeMade(menuFolder, *made.error);
  // Recorded before the entry's own files, so the undo removes them first and finds the folder
  // empty.
  if (made.status == platform::MakeFolderStatus::Created) attempt.Made(menuFolder, {{ManifestKind::Folder, "."}});

  const std::string entryPath = platform::JoinPath(menuFolder, install::kShortcutFile);
  platform::DesktopEntry entry;
  entry.name = install::kProductName;
  entry.comment = kShortcutComment;
  entry.comments = platform::InEveryLanguage("MainWindow", kShortcutComment);
  entry.uninstallNames = platform::InEveryLanguage("MenuEntry", kUninstallAction);
  entry.program = folder + install::kGameProgram;
  entry.uninstaller = folder + install::kUninstallerProgram;
  entry.windowClass = install::kGameWindowId;
  // Read from the installation folder, not from the medium, so the copy must be finished. Without
  // a usable picture the entry names the installed icon file instead.
  if (auto png = m_files.ReadFile(folder + install::kIconPngFile, kPictureLimit); png.bytes && !png.bytes->empty()) {
    entry.iconPng = std::move(*png.bytes);
  } else {
    entry.icon = folder + install::kIconFile;
  }
  // An entry left by an earlier installation is replaced, never removed again.
  const bool hadEntry = m_files.ReadFile(entryPath, kEntryLimit).Exists();
  if (auto error = m_files.WriteDesktopEntry(entryPath, entry)) {
    return Arg(Tr("Installer", "The menu entry \"%1\" cannot be written: %2."),
               {IsolatedPath(entryPath), error->reason});
  }
  // hadEntry is read before the write, after which an entry would be found in either case. A new
  // entry brings an icon file with it, so both are recorded, by their names below the menu folder.
  if (!hadEntry) {
    attempt.Made(menuFolder, {{ManifestKind::File, install::kShortcutFile},
                              {ManifestKind::File, platform::NameOf(platform::IconPathFor(entryPath))}});
  }
  return {};
}

std::string Installation::WriteManifest(Attempt& attempt, const std::string& folder, Plan& plan,
                                        const std::vector<ManifestEntry>& entries) {
  const std::string manifestPath = folder + install::kManifestFile;
  // Both calls start from the text kept in the plan, not from the file: by the second call the
  // file holds the planned entries, which would otherwise be merged into the final list.
  install::InstallManifest manifest = UsableList({plan.earlier, std::nullopt});
  if (plan.madeFolder) install::MergeManifest(manifest, install::InstallManifest{{{ManifestKind::Folder, "."}}, {}});
  install::MergeManifest(manifest, install::InstallManifest{entries, {plan.menuFolder}});
  if (auto error = m_files.WriteFileAtomically(manifestPath, install::FormatManifest(manifest))) {
    return Arg(Tr("Installer", "The list of installed files \"%1\" cannot be written: %2."),
               {IsolatedPath(manifestPath), error->reason});
  }
  // Only the first write records an undo step. It already leads back to the state before the
  // attempt, either the earlier text or no file, whatever the second write puts there.
  if (!plan.listWritten) {
    if (plan.earlier) {
      attempt.Replaced(manifestPath, *plan.earlier);
    } else {
      attempt.Made(folder, {{ManifestKind::File, install::kManifestFile}});
    }
    plan.listWritten = true;
  }
  return {};
}

}  // namespace installer
