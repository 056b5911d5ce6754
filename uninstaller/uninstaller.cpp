#include "uninstaller/uninstaller.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "common/registry_settings.h"
#include "installer/manifest/install_layout.h"
#include "installer/manifest/install_manifest.h"
#include "installer/manifest/remove_entries.h"
#include "platform/files/copy_folder.h"
#include "platform/dialog_template.h"
#include "platform/files/desktop_entry.h"
#include "platform/registry/registry_store.h"
#include "platform/services.h"

namespace uninstaller {

using installer::ManifestEntry;
using installer::ManifestKind;

namespace {

constexpr const char* kCaption = "Uninstall Brindle 2";
constexpr std::size_t kLinesShown = 10;

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < kLinesShown; ++i) text += "\n" + lines[i];
  if (lines.size() > kLinesShown) text += "\n... and " + std::to_string(lines.size() - kLinesShown) + " more.";
  return text;
}

// What the uninstall could not do, and what it left on purpose.
struct Outcome {
  std::vector<std::string> failures;
  std::vector<std::string> kept;
  std::vector<std::string> changed;
  std::string note;

  void Add(const installer::RemovalReport& report) {
    for (const auto& failure : report.failures) failures.push_back(failure.path + ": " + failure.reason);
    kept.insert(kept.end(), report.keptFolders.begin(), report.keptFolders.end());
    changed.insert(changed.end(), report.changedEntries.begin(), report.changedEntries.end());
  }
};

class StoreCleaner {
 public:
  explicit StoreCleaner(Outcome& outcome) : m_outcome(outcome), m_store(platform::RegistryStore::Shared()) {}

  void DeleteValue(const char* key, const char* name) {
    platform::StoredValue value;
    const platform::ReadResult found = m_store.ReadValue(platform::HKEY_LOCAL_MACHINE, key, name, value);
    if (found == platform::ReadResult::KeyMissing || found == platform::ReadResult::ValueMissing) return;
    if (found == platform::ReadResult::StoreFailed ||
        !m_store.DeleteValue(platform::HKEY_LOCAL_MACHINE, key, name)) {
      Failed(std::string(key) + "\\" + name);
    }
  }

  void DeleteKey(const char* key) {
    if (!m_store.KeyExists(platform::HKEY_LOCAL_MACHINE, key)) return;
    if (!m_store.DeleteKeyTree(platform::HKEY_LOCAL_MACHINE, key)) Failed(key);
  }

 private:
  void Failed(const std::string& what) {
    m_outcome.failures.push_back("The setting " + what + " in " + Quoted(m_store.Path()) + " could not be removed.");
  }

  Outcome& m_outcome;
  platform::RegistryStore& m_store;
};

}  // namespace

std::string ProgramFolder() {
  std::string path(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n < 0) return "./";
    if (static_cast<std::size_t>(n) < path.size()) {
      path.resize(static_cast<std::size_t>(n));
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of('/') + 1);
}

Uninstaller::Uninstaller(std::string programFolder) : m_programFolder(WithSlash(std::move(programFolder))) {}

std::optional<std::string> Uninstaller::FindInstallation() const {
  if (ReadWholeFile(m_programFolder + installer::kManifestFile)) return m_programFolder;
  std::string path;
  common::RegistrySettings(platform::HKEY_LOCAL_MACHINE).ReadString(installer::kSettingsKey, "Path", path);
  if (!path.empty() && ReadWholeFile(WithSlash(path) + installer::kManifestFile)) return WithSlash(path);
  return std::nullopt;
}

int Uninstaller::Run() {
  const std::optional<std::string> found = FindInstallation();
  if (!found) {
    platform::MessageBox(nullptr,
                         "No installation of 'Brindle 2' was found: its list of installed files, " +
                             std::string(installer::kManifestFile) +
                             ", is neither beside this program nor in the folder the settings name.",
                         kCaption, platform::MB_OK | platform::MB_ICONERROR);
    return 1;
  }
  const std::string folder = *found;
  const std::string manifestPath = folder + installer::kManifestFile;
  const installer::ManifestParse parsed = installer::ParseManifest(ReadWholeFile(manifestPath).value_or(""));
  if (!parsed.problem.empty()) {
    platform::MessageBox(nullptr,
                         "The list of installed files " + Quoted(manifestPath) + " cannot be used (" + parsed.problem +
                             "), so nothing was removed.",
                         kCaption, platform::MB_OK | platform::MB_ICONERROR);
    return 1;
  }

  if (platform::MessageBox(nullptr, "Do you want to remove 'Brindle 2' from " + Quoted(folder) + "?", kCaption,
                           platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES) {
    return 0;
  }
  const bool keepLeaderBoard =
      platform::MessageBox(nullptr,
                           "Do you want to keep the leader board?\n\nIts scores and names come back when 'Brindle 2' "
                           "is installed again.",
                           kCaption, platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES;

  Outcome outcome;
  std::vector<ManifestEntry> entries;
  for (const ManifestEntry& entry : parsed.manifest.entries) {
    if (entry.path != ".") entries.push_back(entry);
  }
  installer::RemovalReport files = installer::RemoveEntries(folder, entries);
  // The list stays while anything on it is left, so another run can finish the work.
  if (files.failures.empty()) {
    installer::RemovalReport last =
        installer::RemoveEntries(folder, {{ManifestKind::File, installer::kManifestFile}, {ManifestKind::Folder, "."}});
    files.failures.insert(files.failures.end(), last.failures.begin(), last.failures.end());
    files.keptFolders.insert(files.keptFolders.end(), last.keptFolders.begin(), last.keptFolders.end());
  }
  outcome.Add(files);

  // A later installation elsewhere owns the menu entry and the settings now.
  std::string storedPath;
  common::RegistrySettings(platform::HKEY_LOCAL_MACHINE).ReadString(installer::kSettingsKey, "Path", storedPath);
  const bool ownsSettings =
      storedPath.empty() || platform::ResolvePath(storedPath) == platform::ResolvePath(folder);
  if (ownsSettings) {
    for (const std::string& menuFolder : parsed.manifest.menuFolders) {
      const std::string name = menuFolder.substr(menuFolder.find_last_of('/') + 1);
      if (name != installer::kMenuFolderName) continue;
      const std::string entry = menuFolder + "/" + installer::kShortcutFile;
      const std::string icon = platform::IconPathFor(entry);
      outcome.Add(installer::RemoveEntries(menuFolder, {{ManifestKind::File, installer::kShortcutFile},
                                                        {ManifestKind::File, icon.substr(menuFolder.size() + 1)},
                                                        {ManifestKind::Folder, "."}}));
    }
    StoreCleaner store(outcome);
    store.DeleteKey(installer::kUninstallKey);
    for (const char* name : {common::kPathValue, common::kDifficultyValue, common::kSoundValue}) {
      store.DeleteValue(installer::kSettingsKey, name);
    }
    if (!keepLeaderBoard) {
      for (const char* name : installer::kLeaderBoardValues) store.DeleteValue(installer::kSettingsKey, name);
    }
  } else {
    outcome.note = "The menu entry and the settings now belong to the installation in " + Quoted(storedPath) +
                   " and were kept.";
  }

  std::string text = outcome.failures.empty() ? "'Brindle 2' has been removed."
                                               : "'Brindle 2' has been removed, except for what follows:\n" +
                                                     Lines(outcome.failures);
  if (!outcome.kept.empty()) {
    text += "\n\nThese folders hold files that were not installed, and were kept:" + Lines(outcome.kept);
  }
  if (!outcome.changed.empty()) {
    text += "\n\nThese were changed after the installation, and were kept:" + Lines(outcome.changed);
  }
  if (!outcome.note.empty()) text += "\n\n" + outcome.note;
  platform::MessageBox(nullptr, text, kCaption,
                       platform::MB_OK | (outcome.failures.empty() ? platform::MB_ICONINFORMATION
                                                                   : platform::MB_ICONWARNING));
  return outcome.failures.empty() ? 0 : 1;
}

}  // namespace uninstaller
