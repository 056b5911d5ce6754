#include "installer/installer_dialog.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "installer/manifest/install_layout.h"
#include "installer/manifest/install_manifest.h"
#include "installer/manifest/remove_entries.h"
#include "installer/resources/installer_resources.h"
#include "installer/resources/resource_ids.h"
#include "installer/settings_store.h"
#include "platform/data_exchange.h"
#include "platform/files/file_services.h"
#include "platform/services.h"

namespace installer {
namespace {

constexpr std::size_t kFailuresShown = 5;
constexpr const char* kShortcutComment = "Brindle - The memory game";

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string Megabytes(std::uint64_t bytes) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return text;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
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

// What one installation attempt changed, undone unless it completes: the
// store's values go back to what they were and what the attempt made is
// removed. Files it replaced keep their new contents.
class Attempt {
 public:
  explicit Attempt(SettingsStore& settings) : m_settings(settings) {}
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
  void Made(const std::string& folder, std::vector<ManifestEntry> entries) {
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
    std::vector<ManifestEntry> entries;
  };

  void RollBack() {
    for (auto it = m_made.rbegin(); it != m_made.rend(); ++it) RemoveEntries(it->folder, it->entries);
    for (auto it = m_values.rbegin(); it != m_values.rend(); ++it) {
      if (it->previous) {
        m_settings.Write(it->key, it->name, *it->previous);
      } else {
        m_settings.Delete(it->key, it->name);
      }
    }
  }

  SettingsStore& m_settings;
  std::vector<Value> m_values;
  std::vector<Placed> m_made;
  bool m_completed = false;
};

}  // namespace

InstallerDialog::InstallerDialog(InstallerServices services)
    : Dialog(InstallerDialogTemplate()),
      tree(services.browser ? *services.browser : platform::SystemFolderBrowser()),
      icon(kInstallerIconResource),
      m_files(services.files ? *services.files : platform::SystemInstallFiles()),
      m_settings(services.settings ? *services.settings : SystemSettingsStore()),
      m_dataFolder(std::move(services.dataFolder)) {
  SetIconResource(icon);
}

InstallerDialog::~InstallerDialog() = default;

bool InstallerDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  statusText = kInstructionText;
  UpdateData(false);
  tree.Attach(GetTreeControl(IDC_TREE));
  tree.InitTree(true);
  SetFocus(platform::IDOK);
  return true;
}

void InstallerDialog::DoDataExchange(platform::DataExchange& dx) {
  dx.Text(IDC_STATUS, statusText);
  dx.Text(IDC_INSTALL_PATH, installPath);
}

void InstallerDialog::OnOK() {
  const platform::TreeItem item = tree.GetSelectedItem();
  if (item == platform::kNoItem) return;
  installPath = tree.GetItemPath(item);
  Install();
}

void InstallerDialog::OnCancel() {
  if (platform::MessageBox(nullptr, "Are you sure you want to exit set-up ?", "Quit",
                           platform::MB_YESNO | platform::MB_SYSTEMMODAL) == platform::IDYES) {
    tree.Attach(nullptr);
    Dialog::OnCancel();
  }
}

bool InstallerDialog::OnCommand(int id) {
  if (id != IDC_CREATE_DIRECTORY) return false;
  OnCreateDirectory();
  return true;
}

void InstallerDialog::OnTreeItemExpanded(int controlId, platform::TreeItem item, bool expanded) {
  if (controlId == IDC_TREE) tree.OnItemExpanded(item, expanded);
}

void InstallerDialog::OnCreateDirectory() {
  const platform::TreeItem item = tree.GetSelectedItem();
  if (item != platform::kNoItem) installPath = tree.GetItemPath(item);
  if (installPath.empty()) {
    platform::MessageBox(this, "Nothing selected !", platform::ProgramTitle(), platform::MB_OK);
    return;
  }
  newFolderDialog.DoModal();
  const std::string name = newFolderDialog.folderName;
  if (name == kCancelMarker || name.empty()) {
    newFolderDialog.folderName.clear();
    return;
  }
  installPath += name;
  if (platform::MessageBox(nullptr, "Install to " + installPath + "?", "Install to",
                           platform::MB_YESNO | platform::MB_SYSTEMMODAL) != platform::IDYES) {
    return;
  }
  const platform::MakeFolderResult made = m_files.MakeFolder(installPath);
  if (made.status == platform::MakeFolderStatus::Failed) {
    platform::MessageBox(this,
                         "'Brindle 2' could not be installed.\n\nThe folder " + Quoted(installPath) +
                             " cannot be made: " + made.error->reason + ".",
                         platform::ProgramTitle(), platform::MB_OK | platform::MB_ICONERROR);
    return;
  }
  m_newFolder = made.status == platform::MakeFolderStatus::Created ? installPath : std::string();
  Install();
  m_newFolder.clear();
}

platform::CopyResult InstallerDialog::CopyFolder(const std::string& source, const std::string& destination) {
  return m_files.CopyFolder(source, destination, {});
}

void InstallerDialog::Install() {
  if (installPath.empty()) {
    platform::MessageBox(this, "Nothing selected !", platform::ProgramTitle(), platform::MB_OK);
    return;
  }
  const std::string chosen = installPath;
  statusText = "Installing...";
  UpdateData(false);
  UpdateWindow();
  installPath = InstallFolderPath(installPath);

  const std::string failure = RunInstallation(installPath);
  if (!failure.empty()) {
    if (!m_newFolder.empty()) RemoveEntries(m_newFolder, {{ManifestKind::Folder, "."}});
    platform::MessageBox(this, "'Brindle 2' could not be installed.\n\n" + failure, platform::ProgramTitle(),
                         platform::MB_OK | platform::MB_ICONERROR);
    // The window stays as it was, so another place can be chosen.
    installPath = chosen;
    statusText = kInstructionText;
    UpdateData(false);
    return;
  }
  platform::MessageBox(this, kThankYouText, platform::ProgramTitle(), platform::MB_OK);
  installationCompleted = true;
  tree.Attach(nullptr);
  Dialog::OnOK();
}

std::string InstallerDialog::RunInstallation(const std::string& folder) {
  // Everything that can be known is checked before anything is written.
  const std::string& source = m_dataFolder;
  const platform::DirectoryListing data = platform::ListDirectory(source);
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
    return "There is not enough free space in " + Quoted(check.measuredFolder) + ": " +
           Megabytes(check.requiredBytes) + " are needed and " + Megabytes(check.freeBytes) + " are free.";
  }

  Attempt attempt(m_settings);
  const std::string uninstallString = folder + kUninstallerProgram;
  const struct {
    const char* key;
    const char* name;
    const std::string text;
  } values[] = {{kUninstallKey, "UninstallString", uninstallString},
                {kUninstallKey, "DisplayName", kProductName},
                {kSettingsKey, "Path", folder},
                {kSettingsKey, "Difficulty", "3"}};
  for (const auto& value : values) {
    if (!attempt.Write(value.key, value.name, value.text)) {
      return "The settings could not be written to " + Quoted(m_settings.Location()) + ".";
    }
  }

  const platform::MakeFolderResult made = m_files.MakeFolder(folder);
  if (made.status == platform::MakeFolderStatus::Failed) {
    return "The folder " + Quoted(folder) + " cannot be made: " + made.error->reason + ".";
  }
  if (made.status == platform::MakeFolderStatus::Created) attempt.Made(folder, {{ManifestKind::Folder, "."}});

  const platform::CopyResult copied = CopyFolder(source, folder);
  std::vector<platform::CopiedEntry> fresh;
  for (const platform::CopiedEntry& entry : copied.written) {
    if (!entry.existed) fresh.push_back(entry);
  }
  attempt.Made(folder, ManifestFromCopy(fresh, folder).entries);
  if (!copied.refusal.empty()) return copied.refusal;
  if (!copied.failures.empty()) return DescribeFailures(copied.failures, "could not be copied");

  const platform::FolderResult programs = m_files.StartMenuProgramsFolder();
  if (programs.error) {
    return "The menu folder " + Quoted(programs.error->path) + " cannot be made: " + programs.error->reason + ".";
  }
  const std::string menuFolder = programs.path + "/" + kMenuFolderName;
  const platform::MakeFolderResult menuMade = m_files.MakeFolder(menuFolder);
  if (menuMade.status == platform::MakeFolderStatus::Failed) {
    return "The menu folder " + Quoted(menuFolder) + " cannot be made: " + menuMade.error->reason + ".";
  }
  if (menuMade.status == platform::MakeFolderStatus::Created) {
    attempt.Made(menuFolder, {{ManifestKind::Folder, "."}});
  }
  const std::string entryPath = menuFolder + "/" + kShortcutFile;
  platform::DesktopEntry entry;
  entry.name = kProductName;
  entry.comment = kShortcutComment;
  entry.program = folder + kGameProgram;
  entry.uninstaller = folder + kUninstallerProgram;
  if (auto png = ReadWholeFile(folder + kIconPngFile); png && !png->empty()) {
    entry.iconPng = std::move(*png);
  } else {
    entry.icon = folder + kIconFile;
  }
  // An entry left by an earlier installation is replaced, never removed again.
  const bool hadEntry = ReadWholeFile(entryPath).has_value();
  if (auto error = m_files.WriteDesktopEntry(entryPath, entry)) {
    return "The menu entry " + Quoted(entryPath) + " cannot be written: " + error->reason + ".";
  }
  if (!hadEntry) {
    attempt.Made(menuFolder, {{ManifestKind::File, kShortcutFile},
                              {ManifestKind::File, platform::IconPathFor(entryPath).substr(menuFolder.size() + 1)}});
  }

  // Merged with an earlier installation's list, so an uninstall also finds what only that one placed.
  const std::string manifestPath = folder + kManifestFile;
  InstallManifest manifest;
  if (const auto earlier = ReadWholeFile(manifestPath)) {
    ManifestParse parsed = ParseManifest(*earlier);
    if (parsed.problem.empty()) manifest = std::move(parsed.manifest);
  }
  MergeManifest(manifest, ManifestFromCopy(copied.written, folder));
  MergeManifest(manifest, InstallManifest{{}, {menuFolder}});
  if (auto error = platform::WriteFileAtomically(manifestPath, FormatManifest(manifest))) {
    return "The list of installed files " + Quoted(manifestPath) + " cannot be written: " + error->reason + ".";
  }
  attempt.Complete();
  return {};
}

}  // namespace installer
