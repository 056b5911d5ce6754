// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uninstaller/uninstaller.h"

#include "common/install/install_layout.h"
#include "common/listed_lines.h"
#include "common/settings_values.h"
#include "common/store_names.h"
#include "platform/dialog_template.h"
#include "platform/files/file_services.h"
#include "platform/files/paths.h"
#include "platform/files/processes.h"
#include "platform/services.h"
#include "platform/translation.h"

namespace uninstaller {

using install::ManifestEntry;
using install::ManifestKind;
using platform::Arg;
using platform::IsolatedPath;
using platform::Tr;

namespace {

// A function and not a constant, so the title is looked up when a box opens, in the language in
// use at that moment.
std::string Caption() { return Tr("Uninstaller", "Uninstall Brindle 2", "the title of every message"); }

// Anything but Yes counts as No. For the first question that ends the run with nothing removed;
// for the second it means the leader board is deleted.
bool Ask(const std::string& question) {
  return platform::MessageBox(nullptr, question, Caption(), platform::MB_YESNO | platform::MB_ICONQUESTION) ==
         platform::IDYES;
}

// For errors that end the run before anything is removed; its callers give up right after.
// Failures during the removal go into the Outcome and are told by Report.
void TellError(const std::string& text) {
  platform::MessageBox(nullptr, text, Caption(), platform::MB_OK | platform::MB_ICONERROR);
}

}  // namespace

// Adds to what is already there, since one run gathers several reports: that of the files, then
// one for the menu folder. Failures become finished text here, while kept and changed entries stay
// plain paths until Report lists them.
void Uninstaller::Outcome::Add(const platform::RemovalReport& report) {
  for (const auto& failure : report.failures) {
    failures.push_back(Arg(Tr("Uninstaller", "%1: %2", "a path that could not be removed, and the system's reason"),
                           {IsolatedPath(failure.path), failure.reason}));
  }
  kept.insert(kept.end(), report.keptFolders.begin(), report.keptFolders.end());
  changed.insert(changed.end(), report.changedEntries.begin(), report.changedEntries.end());
}

// The slash at the end lets the other methods form a path by simply appending a name to the
// folder.
Uninstaller::Uninstaller(std::string programFolder)
    : m_programFolder(platform::WithTrailingSlash(std::move(programFolder))) {}

// Nothing is removed before Confirm returns true. The result becomes the status: 0 when all went
// well or the player declined, 1 when no installation was found, its list was unusable or
// something could not be removed.
int Uninstaller::Run() {
  const std::optional<std::string> folder = FindInstallation();
  if (!folder) {
    TellError(Arg(Tr("Uninstaller",
                     "No installation of 'Brindle 2' was found: its list of installed files, %1, is neither beside "
                     "this program nor in the folder the settings name."),
                  {platform::Isolated(install::kManifestFile)}));
    return 1;
  }
  // Not const, because Confirm writes the leader board answer into it. Without a plan the player
  // has already been told why, so Run adds no message.
  std::optional<Plan> plan = MakePlan(*folder);
  if (!plan) return 1;
  if (!Confirm(*plan)) return 0;
  return Report(Remove(*plan));
}

// The list beside the program goes before the stored path. An uninstaller started from an older
// installation thus removes that one, even when the settings name a newer one.
std::optional<std::string> Uninstaller::FindInstallation() {
  // Found where the list stands, readable or not: one that cannot be read is said so by the plan.
  if (m_files.ReadFile(m_programFolder + install::kManifestFile, install::kManifestLimit).Exists()) {
    return m_programFolder;
  }
  std::string path;
  common::Settings().Read(common::kSettingsKey, common::kPathValue, path);
  const std::string folder = platform::WithTrailingSlash(path);
  // An empty path means that the settings name no installation, and it is tested first so that no
  // file is looked for in its place.
  if (!path.empty() && m_files.ReadFile(folder + install::kManifestFile, install::kManifestLimit).Exists()) {
    return folder;
  }
  return std::nullopt;
}

// Reads the list anew and decides what may be removed, without touching anything. Each way to
// nullopt shows its own message first.
std::optional<Uninstaller::Plan> Uninstaller::MakePlan(const std::string& folder) {
  const std::string manifestPath = folder + install::kManifestFile;
  const platform::FileContents list = m_files.ReadFile(manifestPath, install::kManifestLimit);
  if (!list.bytes) {
    TellError(Arg(Tr("Uninstaller", "The list of installed files \"%1\" cannot be read (%2), so nothing was removed."),
                  {IsolatedPath(manifestPath), list.error->reason}));
    return std::nullopt;
  }
  install::ManifestParse parsed = install::ParseManifest(*list.bytes);
  // One problem makes the whole list unusable: removing by the part that could be read might miss
  // files or follow a damaged path.
  if (!parsed.problem.empty()) {
    TellError(Arg(Tr("Uninstaller", "The list of installed files \"%1\" cannot be used (%2), so nothing was removed."),
                  {IsolatedPath(manifestPath), parsed.problem}));
    return std::nullopt;
  }
  // Starts with no later installation and the leader board not kept; the lines below and Confirm
  // fill these in.
  Plan plan{folder, std::move(parsed.manifest), {}, false};
  std::string storedPath;
  common::Settings().Read(common::kSettingsKey, common::kPathValue, storedPath);
  // Compares places and not text, since the same folder can be spelled with a doubled separator.
  // The field stays empty when no path is stored or it names this folder, and Remove takes empty
  // as leave to remove the menu entry and settings.
  if (!storedPath.empty() && !platform::IsSamePlace(storedPath, folder)) plan.laterInstallation = storedPath;
  return plan;
}

bool Uninstaller::Confirm(Plan& plan) {
  std::string question =
      Arg(Tr("Uninstaller", "Do you want to remove 'Brindle 2' from \"%1\"?"), {IsolatedPath(plan.folder)});
  // A running game does not prevent the removal. The warning is put before the question in the
  // same box, so the player reads it before answering.
  if (platform::IsProgramRunning(plan.folder + install::kGameProgram)) {
    question = Arg(Tr("Uninstaller",
                      "'Brindle 2' is running from \"%1\": quit the game first, or it goes on without "
                      "its files."),
                   {IsolatedPath(plan.folder)}) +
               "\n\n" + question;
  }
  if (!Ask(question)) return false;
  // Asked after the first Yes, so a player who declines sees one box. The answer is used in
  // RemoveSettings.
  plan.keepLeaderBoard = Ask(Tr("Uninstaller",
                                "Do you want to keep the leader board?\n\nIts scores and names come back when "
                                "'Brindle 2' is installed again."));
  return true;
}

// Failures are collected in the outcome and do not stop the next step, so a file that cannot be
// removed does not keep the menu entry or settings in place.
Uninstaller::Outcome Uninstaller::Remove(const Plan& plan) {
  Outcome outcome;
  RemoveFiles(plan, outcome);
  // The menu entry and the settings exist once for all installations, so they go only with the one
  // the store names; otherwise the newer installation would lose them.
  if (plan.laterInstallation.empty()) {
    RemoveMenuEntries(plan, outcome);
    RemoveSettings(plan, outcome);
  } else {
    outcome.note = Arg(
        Tr("Uninstaller", "The menu entry and the settings now belong to the installation in \"%1\" and were kept."),
        {IsolatedPath(plan.laterInstallation)});
  }
  return outcome;
}

void Uninstaller::RemoveFiles(const Plan& plan, Outcome& outcome) {
  std::vector<ManifestEntry> entries;
  for (const ManifestEntry& entry : plan.manifest.entries) {
    // The installation folder itself waits for the second pass: the list still lies in it, so it
    // could not be empty yet.
    if (entry.path != ".") entries.push_back(entry);
  }
  platform::RemovalReport files = m_files.RemoveListed(plan.folder, entries);
  // The list stays while anything on it is left, so another run can finish the work.
  if (files.failures.empty()) {
    // The list goes before the folder that holds it. If the player's files are still there, the
    // folder is reported as kept, which is not a failure.
    platform::RemovalReport last =
        m_files.RemoveListed(plan.folder, {{ManifestKind::File, install::kManifestFile}, {ManifestKind::Folder, "."}});
    files.failures.insert(files.failures.end(), last.failures.begin(), last.failures.end());
    files.keptFolders.insert(files.keptFolders.end(), last.keptFolders.begin(), last.keptFolders.end());
  }
  outcome.Add(files);
}

// The list's word alone is not enough to remove a menu folder: it must match the path worked out
// here from the system's programs folder. Others are left alone with a note in the outcome.
void Uninstaller::RemoveMenuEntries(const Plan& plan, Outcome& outcome) {
  // The game's menu folder is one place only, and a folder of its own there, never a link to another.
  const platform::FolderResult programs = m_files.StartMenuProgramsFolder();
  // Empty when the programs folder cannot be found; a folder named by the list then does not match
  // and is left alone.
  const std::string own = programs.error ? std::string() : platform::JoinPath(programs.path, install::kMenuFolderName);
  std::optional<platform::EntryKind> ownKind;
  if (!own.empty()) {
    // The kind is taken from the listing of the folder above, where a link shows as a link and not
    // as the folder it leads to. With no entry of that name, ownKind stays unset.
    for (const platform::DirectoryEntry& entry : m_files.List(programs.path).entries) {
      if (entry.name == install::kMenuFolderName) ownKind = entry.kind;
    }
  }
  // A copy, because slashes at its end are cut before the comparison: "/a/Brindle 2//" becomes
  // "/a/Brindle 2", while a lone "/" stays as it is.
  for (std::string menuFolder : plan.manifest.menuFolders) {
    while (menuFolder.size() > 1 && menuFolder.back() == '/') menuFolder.pop_back();
    // An installation stopped before its menu entry never made the folder.
    if (menuFolder == own && !ownKind) continue;
    // What is left alone here is either another path, or the game's own path with something other
    // than a real folder on it; the two get different sentences.
    if (menuFolder != own || ownKind != platform::EntryKind::Folder) {
      if (!outcome.note.empty()) outcome.note += "\n\n";
      outcome.note +=
          menuFolder == own
              ? Arg(Tr("Uninstaller",
                       "The menu folder \"%1\" named in the list of installed files is not a folder of its own, "
                       "and was left alone."),
                    {IsolatedPath(menuFolder)})
              : Arg(Tr("Uninstaller",
                       "The menu folder \"%1\" named in the list of installed files is not the game's own, \"%2\", "
                       "and was left alone."),
                    {IsolatedPath(menuFolder), IsolatedPath(own)});
      continue;
    }
    // The icon's name follows from the shortcut's, Brindle2.png for Brindle2.desktop, so it need
    // not be on the list.
    const std::string icon = platform::IconPathFor(platform::JoinPath(menuFolder, install::kShortcutFile));
    outcome.Add(m_files.RemoveListed(menuFolder, {{ManifestKind::File, install::kShortcutFile},
                                                  {ManifestKind::File, platform::NameOf(icon)},
                                                  {ManifestKind::Folder, "."}}));
  }
}

// A value that cannot be deleted becomes a failure of its own, and the loop goes on with the next.
void Uninstaller::RemoveSettings(const Plan& plan, Outcome& outcome) {
  const auto failed = [&](const std::string& what) {
    outcome.failures.push_back(Arg(Tr("Uninstaller", "The setting %1 in \"%2\" could not be removed."),
                                   {platform::Isolated(what), IsolatedPath(common::Settings().Location())}));
  };
  if (!common::Settings().DeleteKey(common::kUninstallKey)) failed(common::kUninstallKey);
  // These are deleted by name, unlike the uninstall key above, because the leader board lies under
  // the same settings key and may have to stay. A new setting of the game must be added here, or
  // it is left behind.
  std::vector<const char*> names = {common::kPathValue, common::kDifficultyValue, common::kSoundValue,
                                    common::kRelaxedValue, common::kLanguageValue};
  if (!plan.keepLeaderBoard) {
    names.insert(names.end(), std::begin(common::kHighScoreValues), std::end(common::kHighScoreValues));
    names.insert(names.end(), std::begin(common::kNameValues), std::end(common::kNameValues));
  }
  for (const char* name : names) {
    if (!common::Settings().Delete(common::kSettingsKey, name)) failed(std::string(common::kSettingsKey) + "\\" + name);
  }
}

// Failures alone decide the opening sentence, the icon and the status. Kept folders, changed files
// and notes add paragraphs but leave the status at 0.
int Uninstaller::Report(const Outcome& outcome) {
  // Each list follows its sentence, a path on each line.
  std::string text = outcome.failures.empty()
                         ? Tr("Uninstaller", "'Brindle 2' has been removed.")
                         : Arg(Tr("Uninstaller", "'Brindle 2' has been removed, except for what follows:\n%1"),
                               {common::ListedLines(outcome.failures)});
  if (!outcome.kept.empty()) {
    text += "\n\n" + Arg(Tr("Uninstaller", "These folders hold files that were not installed, and were kept:%1"),
                         {common::ListedLines(outcome.kept)});
  }
  if (!outcome.changed.empty()) {
    text += "\n\n" + Arg(Tr("Uninstaller", "These were changed after the installation, and were kept:%1"),
                         {common::ListedLines(outcome.changed)});
  }
  // The note may already consist of several paragraphs, so it comes last, as text and not as a
  // list.
  if (!outcome.note.empty()) text += "\n\n" + outcome.note;
  platform::MessageBox(
      nullptr, text, Caption(),
      platform::MB_OK | (outcome.failures.empty() ? platform::MB_ICONINFORMATION : platform::MB_ICONWARNING));
  return outcome.failures.empty() ? 0 : 1;
}

}  // namespace uninstaller
