#include "installer/installation.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "common/install/install_layout.h"
#include "common/install/install_manifest.h"
#include "common/settings_values.h"
#include "common/store_names.h"

namespace installer {
namespace {

using install::ManifestKind;

constexpr std::size_t kFailuresShown = 5;
// What the installation reads of what it made: the menu's picture and entry.
constexpr std::size_t kPictureLimit = 1 << 20;
constexpr std::size_t kEntryLimit = 1 << 16;
constexpr const char* kShortcutComment = "Brindle - The memory game";

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string Megabytes(std::uint64_t bytes) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return text;
}

std::string DescribeFailures(const std::vector<platform::FileError>& failures, const std::string& verb) {
  std::string text;
  for (std::size_t i = 0; i < failures.size() && i < kFailuresShown; ++i) {
    text += "The file " + Quoted(failures[i].path) + " " + verb + ": " + failures[i].reason + ".\n";
  }
  if (failures.size() > kFailuresShown) {
    text += "... and " + std::to_string(failures.size() - kFailuresShown) + " more.\n";
  }
  if (!text.empty()) text.pop_back();
  return text;
}

// An earlier installation's list as read; empty when there is none that can be used.
install::InstallManifest UsableList(const platform::FileContents& read) {
  if (!read.bytes) return {};
  install::ManifestParse parsed = install::ParseManifest(*read.bytes);
  return parsed.problem.empty() ? std::move(parsed.manifest) : install::InstallManifest{};
}

std::string CannotMake(const std::string& what, const std::string& path, const platform::FileError& error) {
  return "The " + what + " " + Quoted(path) + " cannot be made: " + error.reason + ".";
}

}  // namespace

// What one installation attempt changed, undone unless it completes: the
// store's values go back to what they were and what the attempt made is
// removed. Files it replaced keep their new contents.
class Installation::Attempt {
 public:
  Attempt(platform::FileOperations& files, common::SettingsValues& settings) : m_files(files), m_settings(settings) {}
  Attempt(const Attempt&) = delete;
  Attempt& operator=(const Attempt&) = delete;
  ~Attempt() {
    if (!m_completed) RollBack();
  }

  bool Write(const std::string& key, const std::string& name, const std::string& text) {
    std::string previous;
    std::optional<std::string> old;
    if (m_settings.Read(key, name, previous)) old = previous;
    m_values.push_back({key, name, std::move(old)});
    return m_settings.Write(key, name, text);
  }
  // Entries made below a folder, removed (folders only when empty) if the attempt fails.
  void Made(const std::string& folder, std::vector<install::ManifestEntry> entries) {
    if (!entries.empty()) m_made.push_back({folder, std::move(entries)});
  }
  void Complete() { m_completed = true; }

 private:
  struct Value {
    std::string key;
    std::string name;
    std::optional<std::string> previous;
  };
  struct Placed {
    std::string folder;
    std::vector<install::ManifestEntry> entries;
  };

  void RollBack() {
    for (auto it = m_made.rbegin(); it != m_made.rend(); ++it) m_files.RemoveListed(it->folder, it->entries);
    for (auto it = m_values.rbegin(); it != m_values.rend(); ++it) {
      if (it->previous) {
        m_settings.Write(it->key, it->name, *it->previous);
      } else {
        m_settings.Delete(it->key, it->name);
      }
    }
  }

  platform::FileOperations& m_files;
  common::SettingsValues& m_settings;
  std::vector<Value> m_values;
  std::vector<Placed> m_made;
  bool m_completed = false;
};

Installation::Installation(platform::FileOperations& files, common::SettingsValues& settings, std::string dataFolder,
                           ReplaceQuestion askToReplace)
    : m_files(files),
      m_settings(settings),
      m_dataFolder(std::move(dataFolder)),
      m_askToReplace(std::move(askToReplace)) {}

std::string Installation::MakeChosenFolder(const std::string& path, bool& created) {
  const platform::MakeFolderResult made = m_files.MakeFolder(path);
  created = made.status == platform::MakeFolderStatus::Created;
  if (made.status == platform::MakeFolderStatus::Failed) return CannotMake("folder", path, *made.error);
  return {};
}

std::string Installation::Run(const std::string& folder, const std::string& madeBefore) {
  Attempt attempt(m_files, m_settings);
  if (!madeBefore.empty()) attempt.Made(madeBefore, {{ManifestKind::Folder, "."}});
  std::string failure = Check(folder);
  if (failure.empty()) failure = WriteSettings(attempt, folder);
  platform::CopyResult copied;
  bool madeFolder = !madeBefore.empty();
  if (failure.empty()) failure = PlaceFiles(attempt, folder, copied, madeFolder);
  std::string menuFolder;
  if (failure.empty()) failure = AddMenuEntry(attempt, folder, menuFolder);
  if (failure.empty()) failure = WriteManifest(folder, copied, madeFolder, menuFolder);
  if (failure.empty()) attempt.Complete();
  return failure;
}

std::string Installation::Check(const std::string& folder) {
  const std::string& source = m_dataFolder;
  const platform::DirectoryListing data = m_files.List(source);
  if (data.error) {
    return "The game's files cannot be read from the folder " + Quoted(platform::ResolvePath(source)) + ": " +
           data.error->reason + ".";
  }
  if (data.entries.empty()) {
    return "The folder " + Quoted(platform::ResolvePath(source)) + " holds none of the game's files.";
  }
  const platform::CopyTargetCheck check = m_files.CheckCopyTarget(source, folder);
  if (!check.refusal.empty()) return check.refusal;
  if (!check.unreadable.empty()) return DescribeFailures(check.unreadable, "cannot be read");
  if (check.targetError) {
    return "The folder " + Quoted(check.targetError->path) + " cannot be used: " + check.targetError->reason + ".";
  }
  if (!check.writable) return "Nothing can be written in the folder " + Quoted(check.measuredFolder) + ".";
  if (!check.enoughSpace()) {
    return "There is not enough free space in " + Quoted(check.measuredFolder) + ": " + Megabytes(check.requiredBytes) +
           " are needed and " + Megabytes(check.freeBytes) + " are free.";
  }
  // The list of an earlier installation there is read again at the end: what cannot be read stops it now.
  const std::string manifestPath = folder + install::kManifestFile;
  const platform::FileContents listed = m_files.ReadFile(manifestPath, install::kManifestLimit);
  if (!listed.bytes && listed.Exists()) {
    return "The list of installed files " + Quoted(manifestPath) +
           " of an earlier installation cannot be read: " + listed.error->reason + ".";
  }
  // What the copy would replace that no installation made is the player's: replaced only when the player says so.
  const install::InstallManifest earlier = UsableList(listed);
  std::vector<std::string> players;
  for (const std::string& path : check.present) {
    const auto ours = [&](const install::ManifestEntry& entry) { return entry.path == path; };
    if (std::none_of(earlier.entries.begin(), earlier.entries.end(), ours)) players.push_back(path);
  }
  if (!players.empty() && !(m_askToReplace && m_askToReplace(folder, players))) {
    return "The folder " + Quoted(folder) +
           " holds files of the game's names that it did not install: they were kept, and nothing was installed.";
  }
  return {};
}

std::string Installation::WriteSettings(Attempt& attempt, const std::string& folder) {
  const struct {
    const char* key;
    const char* name;
    const std::string text;
  } values[] = {{common::kUninstallKey, "UninstallString", folder + install::kUninstallerProgram},
                {common::kUninstallKey, "DisplayName", install::kProductName},
                {common::kSettingsKey, common::kPathValue, folder},
                {common::kSettingsKey, common::kDifficultyValue, "3"}};
  for (const auto& value : values) {
    if (!attempt.Write(value.key, value.name, value.text)) {
      return "The settings could not be written to " + Quoted(m_settings.Location()) + ".";
    }
  }
  return {};
}

std::string Installation::PlaceFiles(Attempt& attempt, const std::string& folder, platform::CopyResult& copied,
                                     bool& madeFolder) {
  const platform::MakeFolderResult made = m_files.MakeFolder(folder);
  if (made.status == platform::MakeFolderStatus::Failed) return CannotMake("folder", folder, *made.error);
  if (made.status == platform::MakeFolderStatus::Created) {
    attempt.Made(folder, {{ManifestKind::Folder, "."}});
    madeFolder = true;
  }

  copied = m_files.CopyFolder(m_dataFolder, folder, {});
  std::vector<platform::CopiedEntry> fresh;
  for (const platform::CopiedEntry& entry : copied.written) {
    if (!entry.existed) fresh.push_back(entry);
  }
  attempt.Made(folder, install::ManifestFromCopy(fresh, folder).entries);
  if (!copied.refusal.empty()) return copied.refusal;
  if (!copied.failures.empty()) return DescribeFailures(copied.failures, "could not be copied");
  return {};
}

std::string Installation::AddMenuEntry(Attempt& attempt, const std::string& folder, std::string& menuFolder) {
  const platform::FolderResult programs = m_files.StartMenuProgramsFolder();
  if (programs.error) return CannotMake("menu folder", programs.error->path, *programs.error);
  menuFolder = platform::JoinPath(programs.path, install::kMenuFolderName);
  const platform::MakeFolderResult made = m_files.MakeFolder(menuFolder);
  if (made.status == platform::MakeFolderStatus::Failed) return CannotMake("menu folder", menuFolder, *made.error);
  if (made.status == platform::MakeFolderStatus::Created) attempt.Made(menuFolder, {{ManifestKind::Folder, "."}});

  const std::string entryPath = platform::JoinPath(menuFolder, install::kShortcutFile);
  platform::DesktopEntry entry;
  entry.name = install::kProductName;
  entry.comment = kShortcutComment;
  entry.program = folder + install::kGameProgram;
  entry.uninstaller = folder + install::kUninstallerProgram;
  if (auto png = m_files.ReadFile(folder + install::kIconPngFile, kPictureLimit); png.bytes && !png.bytes->empty()) {
    entry.iconPng = std::move(*png.bytes);
  } else {
    entry.icon = folder + install::kIconFile;
  }
  // An entry left by an earlier installation is replaced, never removed again.
  const bool hadEntry = m_files.ReadFile(entryPath, kEntryLimit).Exists();
  if (auto error = m_files.WriteDesktopEntry(entryPath, entry)) {
    return "The menu entry " + Quoted(entryPath) + " cannot be written: " + error->reason + ".";
  }
  if (!hadEntry) {
    attempt.Made(menuFolder, {{ManifestKind::File, install::kShortcutFile},
                              {ManifestKind::File, platform::NameOf(platform::IconPathFor(entryPath))}});
  }
  return {};
}

std::string Installation::WriteManifest(const std::string& folder, const platform::CopyResult& copied, bool madeFolder,
                                        const std::string& menuFolder) {
  const std::string manifestPath = folder + install::kManifestFile;
  install::InstallManifest manifest = UsableList(m_files.ReadFile(manifestPath, install::kManifestLimit));
  if (madeFolder) install::MergeManifest(manifest, install::InstallManifest{{{ManifestKind::Folder, "."}}, {}});
  std::vector<platform::CopiedEntry> made;
  for (const platform::CopiedEntry& entry : copied.written) {
    if (!entry.existed) made.push_back(entry);
  }
  install::MergeManifest(manifest, install::ManifestFromCopy(made, folder));
  install::MergeManifest(manifest, install::InstallManifest{{}, {menuFolder}});
  if (auto error = m_files.WriteFileAtomically(manifestPath, install::FormatManifest(manifest))) {
    return "The list of installed files " + Quoted(manifestPath) + " cannot be written: " + error->reason + ".";
  }
  return {};
}

}  // namespace installer
