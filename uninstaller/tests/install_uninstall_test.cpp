// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// An installation made by the installer's window, taken away again by the
// uninstaller: together they leave the machine as it was, but for the
// player's own files and, when asked, the leader board.

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include <QTest>

#include "common/install/install_layout.h"
#include "common/registry_settings.h"
#include "installer/installation.h"
#include "installer/installer_dialog.h"
#include "platform/files/directory.h"
#include "platform/files/file_services.h"
#include "platform/files/paths.h"
#include "platform/services.h"
#include "platform/translation.h"
#include "tests/support/pseudo_language.h"
#include "tests/support/stored_values.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_browser.h"
#include "tests/support/test_files.h"
#include "tests/support/widget_support.h"
#include "uninstaller/uninstaller.h"

namespace {

using testsupport::Exists;
using testsupport::Stored;

// A test's world with the settings store itself in place of the memory
// settings: what the installer writes there, the uninstaller finds.
class OnTheStore : public testsupport::TestEnvironment {
 private:
  common::RegistrySettings m_store;
  common::ScopedSettings m_inPlace{m_store};
};

// The game's files on a medium below `root`.
std::string MakeMedium(const std::string& root) {
  for (const char* folder : {"/medium/Data/images/Level1", "/medium/Data/help/images", "/drive"}) {
    if (platform::MakeFolderPath(root + folder)) return {};
  }
  for (const char* file :
       {"/Brindle2", "/UninstallBR2", "/Brindle.ico", "/images/Level1/Pic1.bmp", "/help/main.htm", "/Brindle.png"}) {
    testsupport::WriteFile(root + "/medium/Data" + file, file);
  }
  return root + "/medium/Data";
}

// Every name below `folder` that starts with `stem`, at any depth.
int CountNamed(const std::string& folder, const std::string& stem) {
  int count = 0;
  for (const platform::DirectoryEntry& entry : platform::ListDirectory(folder).entries) {
    if (entry.name.starts_with(stem)) ++count;
    if (entry.kind == platform::EntryKind::Folder) count += CountNamed(folder + "/" + entry.name, stem);
  }
  return count;
}

// The files below `folder` that do not hold what the same file below `data` holds: files the copy
// did not finish.
int Unfinished(const std::string& folder, const std::string& data) {
  int count = 0;
  for (const platform::DirectoryEntry& entry : platform::ListDirectory(folder).entries) {
    const std::string path = platform::JoinPath(folder, entry.name);
    const std::string source = platform::JoinPath(data, entry.name);
    if (entry.kind == platform::EntryKind::Folder) {
      count += Unfinished(path, source);
    } else if (entry.kind == platform::EntryKind::File && Exists(source) &&
               testsupport::ReadFile(path) != testsupport::ReadFile(source)) {
      ++count;
    }
  }
  return count;
}

// Installs from `data` into `folder` in a child process that is killed during the copy; whether it died so.
bool KilledInstallation(const std::string& data, const std::string& folder) {
  const pid_t child = ::fork();
  if (child == 0) {
    // The copy is killed as a power cut or a kill would: in the first subfolder
    // it makes that holds a file, part way through that file.
    testsupport::TestFiles files;
    files.duringCopy = [](const std::string& source, const std::string& destination,
                          const platform::CopiedEntry& entry) {
      if (entry.kind != platform::EntryKind::Folder || entry.path == destination) return;
      // What the copy has of a new file when it dies: the first part, under the file's own name.
      const std::string from =
          platform::JoinPath(source, entry.path.substr(platform::WithTrailingSlash(destination).size()));
      for (const platform::DirectoryEntry& file : platform::ListDirectory(from).entries) {
        if (file.kind != platform::EntryKind::File) continue;
        const std::string bytes = testsupport::ReadFile(platform::JoinPath(from, file.name));
        if (bytes.size() < 2) continue;
        testsupport::WriteFile(platform::JoinPath(entry.path, file.name), bytes.substr(0, bytes.size() / 2));
        ::raise(SIGKILL);
      }
    };
    const platform::ScopedFileOperations filesInPlace(files);
    installer::Installation(data).Run(folder);
    ::_exit(0);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Installs the medium below `root` into root/drive/Brindle 2 as a player does in the installer's window.
bool InstalledWithTheWindow(const std::string& root) {
  if (MakeMedium(root).empty()) return false;
  testsupport::TestBrowser browser;
  browser.drives = {{root + "/drive/", "Drive"}};
  const platform::ScopedFolderBrowser browserInPlace(browser);
  installer::InstallerDialog dialog(root + "/medium/Data");
  platform::RunAfter(1, [&dialog] {
    dialog.tree.Control()->Expand(dialog.tree.rootItem, true);
    dialog.tree.Control()->SelectItem(dialog.tree.Control()->GetChildItem(dialog.tree.rootItem));
    dialog.SendCommand(platform::IDOK);
  });
  return dialog.DoModal() == platform::IDOK;
}

}  // namespace

class InstallUninstallTest : public QObject {
  Q_OBJECT

 private slots:
  void whatTheInstallerPlacedTheUninstallerTakesAway() {
    OnTheStore world;
    const std::string root = world.Path();
    testsupport::ScriptedBoxes& boxes = world.boxes;

    QVERIFY(InstalledWithTheWindow(root));
    const std::string folder = root + "/drive//Brindle 2/";
    QVERIFY(Exists(folder + "Brindle.png"));
    QVERIFY(Exists(root + "/share/applications/Brindle 2/Brindle2.desktop"));
    QVERIFY(testsupport::Store(common::kSettingsKey, "Highscore1", "700"));
    testsupport::WriteFile(folder + "images/mine.bmp", "the player's");

    boxes.answers = {platform::IDYES, platform::IDYES};
    QCOMPARE(uninstaller::Uninstaller(root + "/drive/Brindle 2").Run(), 0);
    const std::string last = boxes.shown.back().text;
    QVERIFY2(last.rfind("'Brindle 2' has been removed.", 0) == 0, last.c_str());
    QCOMPARE(platform::ListDirectory(folder).entries.size(), std::size_t(1));
    QCOMPARE(platform::ListDirectory(folder + "images").entries.size(), std::size_t(1));
    QVERIFY(Exists(folder + "images/mine.bmp"));
    QVERIFY(!Exists(root + "/share/applications/Brindle 2"));
    QCOMPARE(Stored(common::kSettingsKey, "Path"), std::string("<missing>"));
    QCOMPARE(Stored(common::kSettingsKey, "Difficulty"), std::string("<missing>"));
    QCOMPARE(Stored(common::kUninstallKey, common::kUninstallStringValue), std::string("<missing>"));
    QCOMPARE(Stored(common::kSettingsKey, "Highscore1"), std::string("700"));
  }

  // Every message of the uninstaller, its question, the leader board's and its
  // report, comes from the catalogues: in a pseudo language each is marked.
  void theUninstallersMessagesComeFromTheCatalogues_data() {
    QTest::addColumn<int>("language");
    for (std::size_t i = 0; i < testsupport::PseudoLanguages().size(); ++i)
      QTest::newRow(testsupport::PseudoLanguages()[i].code) << int(i);
  }
  void theUninstallersMessagesComeFromTheCatalogues() {
    QFETCH(int, language);
    const testsupport::PseudoLanguage& pseudo = testsupport::PseudoLanguages()[std::size_t(language)];
    OnTheStore world;
    const std::string root = world.Path();
    QVERIFY(InstalledWithTheWindow(root));
    world.boxes.shown.clear();  // the installer's own
    platform::UseLanguage(pseudo.code);
    world.boxes.answers = {platform::IDYES, platform::IDNO};
    const int status = uninstaller::Uninstaller(root + "/drive/Brindle 2").Run();
    platform::UseLanguage("en");
    QCOMPARE(status, 0);
    QStringList texts;
    for (const auto& box : world.boxes.shown) texts << QString::fromStdString(box.text);
    QCOMPARE(texts.size(), 3);  // the question, the leader board's, the report
    QCOMPARE(testsupport::Unmarked(texts, pseudo), QStringList());
  }

  // An installation killed part way through its copy is found by the
  // uninstaller, which takes it all away, or taken over by the next
  // installation into the folder; no temporary file outlives either.
  void aKilledInstallationIsFoundAndLeavesNothingBehind() {
    for (const bool installAgain : {false, true}) {
      OnTheStore world;
      const std::string data = MakeMedium(world.Path());
      QVERIFY(!data.empty());
      const std::string folder = world.Path("drive/Brindle 2/");
      QVERIFY(KilledInstallation(data, folder));
      QCOMPARE(Unfinished(folder, data), 1);
      QCOMPARE(Stored(common::kSettingsKey, "Path"), folder);

      if (installAgain) {
        bool asked = false;
        const std::string failure =
            installer::Installation(data, [&](const std::string&, const std::vector<std::string>&) {
              return asked = true;
            }).Run(folder);
        QVERIFY2(failure.empty(), failure.c_str());
        QVERIFY(!asked);
        QCOMPARE(CountNamed(folder, ".brindle-copy-"), 0);
        QCOMPARE(Unfinished(folder, data), 0);
        QVERIFY(Exists(folder + "images/Level1/Pic1.bmp"));
      }
      world.boxes.answers = {platform::IDYES, platform::IDNO};
      QCOMPARE(uninstaller::Uninstaller(world.Path("elsewhere")).Run(), 0);
      const std::string last = world.boxes.shown.back().text;
      QVERIFY2(last == "'Brindle 2' has been removed.", last.c_str());
      QVERIFY(!Exists(folder));
      QVERIFY(!Exists(world.Path("share/applications/Brindle 2")));
      QCOMPARE(Stored(common::kSettingsKey, "Path"), std::string("<missing>"));
    }
  }
};

QTEST_MAIN(InstallUninstallTest)
#include "install_uninstall_test.moc"
