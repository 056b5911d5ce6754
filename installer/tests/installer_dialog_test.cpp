// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "installer/installer_dialog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "common/install/install_layout.h"
#include "common/install/install_manifest.h"
#include "common/registry_settings.h"
#include "common/store_names.h"
#include "installer/installer_app.h"
#include "installer/resources/resource_ids.h"
#include "platform/clock.h"
#include "platform/dialog_window.h"
#include "platform/files/directory.h"
#include "platform/files/file_services.h"
#include "platform/services.h"
#include "platform/translation.h"
#include "tests/support/memory_settings.h"
#include "tests/support/pseudo_language.h"
#include "tests/support/stored_values.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_browser.h"
#include "tests/support/test_files.h"
#include "tests/support/text_fit.h"
#include "tests/support/widget_support.h"

using namespace installer;
using Box = testsupport::ScriptedBoxes::Box;
using testsupport::Edit;
using testsupport::Window;
using testsupport::WithWindow;
using namespace install;
using common::kSettingsKey;
using common::kUninstallKey;
using platform::IDNO;
using platform::IDYES;
using platform::Isolated;
using platform::IsolatedPath;
using platform::kNoItem;
using platform::TreeItem;
using testsupport::Exists;
using testsupport::MemorySettings;
using testsupport::ReadFile;
using testsupport::Store;
using testsupport::Stored;
using testsupport::TestFiles;
using testsupport::WriteFile;

namespace {

// Makes missing parents as well, so init can ask for "medium/Data/help/images" in one call. No
// error value means success.
void MakeFolder(const std::string& path) { QVERIFY2(platform::MakeFolderPath(path) == std::nullopt, path.c_str()); }

// Every entry below a folder by relative path: "dir" for folders, else the contents.
void ReadTree(const std::string& folder, const std::string& prefix, std::map<std::string, std::string>& out) {
  // Keys are relative to the starting folder, which lets a tree in one place be compared with its
  // copy in another. The starting folder itself gets no key.
  for (const platform::DirectoryEntry& entry : platform::ListDirectory(folder).entries) {
    const std::string path = folder + "/" + entry.name;
    if (entry.kind == platform::EntryKind::Folder) {
      out[prefix + entry.name] = "dir";
      ReadTree(path, prefix + entry.name + "/", out);
    } else {
      out[prefix + entry.name] = ReadFile(path);
    }
  }
}

std::map<std::string, std::string> ReadTree(const std::string& folder) {
  std::map<std::string, std::string> out;
  ReadTree(folder, "", out);
  return out;
}

// Searches one level. The children of an item that was not yet expanded are just its placeholder,
// so expand the parent first.
TreeItem Child(platform::TreeControl* tree, TreeItem parent, const std::string& text) {
  for (TreeItem c = tree->GetChildItem(parent); c != kNoItem; c = tree->GetNextSiblingItem(c)) {
    if (tree->GetItemText(c) == text) return c;
  }
  return kNoItem;
}

// What happens inside the name dialog once it is open.
enum class NameAnswer { TypeAndOk, Cancel, Escape, CloseBox };

// Call this before the command that opens the name dialog: that command returns only when the
// dialog has closed, so the answer must already be waiting. The dialog and the string are used
// later, from the timer, and have to live until then.
void AnswerNameDialog(NewFolderDialog& dialog, NameAnswer answer, const std::string& name,
                      std::string* shownAtOpening = nullptr) {
  platform::RunAfter(1, [&dialog, answer, name, shownAtOpening] {
    QLineEdit* edit = Edit(dialog, IDC_FOLDER_NAME);
    // Read before setText replaces it, so it holds what the dialog offered by itself.
    if (shownAtOpening) *shownAtOpening = edit->text().toStdString();
    edit->setText(QString::fromStdString(name));
    switch (answer) {
      case NameAnswer::TypeAndOk: dialog.SendCommand(platform::IDOK); break;
      case NameAnswer::Cancel: dialog.SendCommand(platform::IDCANCEL); break;
      case NameAnswer::Escape:
        dialog.SendInput({platform::InputMessage::Kind::KeyDown, platform::InputMessage::kEscape, 0});
        break;
      case NameAnswer::CloseBox: Window(dialog)->close(); break;
    }
  });
}

// The causes that aFailedInstallationSaysWhatFailedAndLeavesNothing sets up, one per data row. A
// new value needs a row and a case in its switch.
enum class Failure {
  MissingData,
  EmptyData,
  FileWhereFolderBelongs,
  NoSpace,
  StoreFails,
  CopyFails,
  MenuEntryFails,
  InsideTheMedium
};

// Records the exit status in place of ending the process, which would take the test program down
// with it.
class TestApp final : public InstallerApp {
 public:
  using InstallerApp::InstallerApp;
  // A list, so that a test sees how often the end was asked for as well as the status.
  std::vector<int> endedWith;

 protected:
  void EndProcess(int status) override { endedWith.push_back(status); }
};

}  // namespace

// QFETCH and addColumn need the enums known to Qt's type system. The macro specializes a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(NameAnswer)

class InstallerDialogTest : public QObject {
  Q_OBJECT

 private:
  // Owns the temporary folder and the scripted message boxes. The tests drive the real dialog with
  // real files inside that folder, and then compare the disk, the stored settings and the boxes
  // shown.
  std::unique_ptr<testsupport::TestEnvironment> m_world;
  // Points into m_world, so it is set after the world is made and cleared before it goes.
  testsupport::ScriptedBoxes* m_boxes = nullptr;
  std::unique_ptr<testsupport::TestBrowser> m_browser;
  std::unique_ptr<TestFiles> m_files;
  std::optional<platform::ScopedFolderBrowser> m_browserInPlace;
  std::optional<platform::ScopedFileOperations> m_filesInPlace;
  // The test's own store, with every step recorded, in place of the memory settings.
  common::RegistrySettings m_store;
  // Records the order of the writes and passes them on to m_store, so a test can check both the
  // steps and what was really stored.
  std::unique_ptr<MemorySettings> m_settings;
  std::optional<common::ScopedSettings> m_settingsInPlace;

  std::string Path(const std::string& relative) const { return m_world->Path(relative); }
  std::string Data() const { return Path("medium/Data"); }
  std::string Target() const { return Path("target/"); }
  // The text is joined as the program joins it. A drive path already ends in a slash, so "target/"
  // gives "target//Brindle 2/", and the tests compare that exact text.
  std::string InstalledAt(const std::string& chosen) const { return chosen + "/Brindle 2/"; }
  std::string MenuFolder() const { return Path("share/applications/Brindle 2"); }

  // Expands the root and selects the drive named `name`.
  static TreeItem SelectDrive(InstallerDialog& dialog, const std::string& name) {
    platform::TreeControl* tree = dialog.tree.Control();
    // The drives become items only when the root is expanded, so this must come before the search.
    tree->Expand(dialog.tree.rootItem, true);
    const TreeItem drive = Child(tree, dialog.tree.rootItem, name);
    tree->SelectItem(drive);
    return drive;
  }

  void CheckInstalled(const std::string& folder) {
    std::map<std::string, std::string> installed = ReadTree(folder);
    // The list is the one file that the medium does not have. Erasing it proves that it exists and
    // leaves a tree that must equal the medium's.
    QVERIFY(installed.erase(kManifestFile) == 1);
    QCOMPARE(installed, ReadTree(Data()));
    struct stat st {};
    QVERIFY(::stat((folder + "readonly.txt").c_str(), &st) == 0);
    // The source file has mode 0444. The copy must be writable by its owner, so that a later
    // installation can replace it.
    QVERIFY(st.st_mode & S_IWUSR);
    QVERIFY(::stat((folder + "Brindle2").c_str(), &st) == 0);
    // The program file must keep the right to run.
    QVERIFY(st.st_mode & S_IXUSR);
  }

 private slots:
  // The program's own English, plural forms included, as the program starts with it.
  void initTestCase() { platform::UseLanguage("en"); }

  void init() {
    // Made first: the paths below, the boxes and the menu folder come from it.
    m_world = std::make_unique<testsupport::TestEnvironment>();
    m_boxes = &m_world->boxes;

    for (const char* folder :
         {"medium/Data/help/images", "medium/Data/images/Level1", "medium/Data/Sounds", "target", "home"}) {
      MakeFolder(Path(folder));
    }
    // The modes matter here: CheckInstalled looks for the execute bit on this file and for added
    // write permission on readonly.txt.
    WriteFile(Path("medium/Data/Brindle2"), "#!/bin/sh\nexit 0\n", 0755);
    WriteFile(Path("medium/Data/UninstallBR2"), "#!/bin/sh\nexit 0\n", 0755);
    WriteFile(Path("medium/Data/Brindle.ico"), "icon");
    WriteFile(Path("medium/Data/help/main.htm"), "<html></html>");
    WriteFile(Path("medium/Data/Brindle.png"), "\x89PNG game icon");
    WriteFile(Path("medium/Data/images/Level1/Pic1.bmp"), "picture");
    WriteFile(Path("medium/Data/Sounds/ding.wav"), "sound");
    // A hidden file belongs to the game's files like the others; leaving it out of the copy would
    // fail the tree comparison.
    WriteFile(Path("medium/Data/.hidden"), "hidden");
    WriteFile(Path("medium/Data/readonly.txt"), "read only", 0444);

    m_browser = std::make_unique<testsupport::TestBrowser>();
    m_browser->drives = {{Target(), "Target"}, {Path("home/"), "Home"}};
    m_files = std::make_unique<TestFiles>();
    // From here on the dialog sees the test's drives, file operations and settings in place of the
    // real ones.
    m_browserInPlace.emplace(*m_browser);
    m_filesInPlace.emplace(*m_files);
    m_settings = std::make_unique<MemorySettings>(m_store);
    m_settingsInPlace.emplace(*m_settings);
  }
  void cleanup() {
    // The scopes end in the reverse of the order in which init made them, before the world is
    // taken down. The objects behind them stay until the next init replaces them.
    m_settingsInPlace.reset();
    m_filesInPlace.reset();
    m_browserInPlace.reset();
    m_boxes = nullptr;
    m_world.reset();
    // Some tests switch the language; the ones after them compare English texts.
    platform::UseLanguage("en");
  }

  void opensWithTheInstructionAndACollapsedRoot() {
    InstallerDialog dialog(Data());
    // WithWindow runs the lambda while the dialog is open and returns the dialog's result. A
    // failed check inside leaves just the lambda, and the test function goes on after it.
    WithWindow(dialog, [&] {
      QCOMPARE(dialog.GetControlText(IDC_STATUS), std::string(kInstructionText));
      QVERIFY(!dialog.IsControlVisible(IDC_INSTALL_PATH));
      platform::TreeControl* tree = dialog.GetTreeControl(IDC_TREE);
      QCOMPARE(tree, dialog.tree.Control());
      QCOMPARE(tree->GetItemText(tree->GetRootItem()), std::string("My Computer"));
      QVERIFY(!tree->IsExpanded(tree->GetRootItem()));
      // The single child is the blank placeholder, since no drive is read before the root is
      // expanded.
      QCOMPARE(tree->GetChildCount(tree->GetRootItem()), 1);
      QCOMPARE(Window(dialog)->windowTitle(), QString("Brindle 2 (by the Brindle authors) - Installer"));
      testsupport::ShowNow(dialog);  // the icon comes once the window has shown
      QVERIFY(!Window(dialog)->windowIcon().isNull());
    });
  }

  void theRealTreeReadsFoldersAfreshAtEachExpansion() {
    MakeFolder(Path("target/Games"));
    InstallerDialog dialog(Data());
    // Declared before the window opens, so that it hears the announcements from the first
    // expansion on.
    testsupport::HeardAnnouncements heard;
    WithWindow(dialog, [&] {
      platform::TreeControl* tree = dialog.tree.Control();
      const TreeItem drive = SelectDrive(dialog, "Target");
      QVERIFY(tree->Expand(drive, true));
      QVERIFY(Child(tree, drive, "Games") != kNoItem);
      QVERIFY(tree->Expand(Child(tree, drive, "Games"), true));
      QVERIFY(tree->Expand(drive, false));
      // Made while the branch is closed: it can appear only if the next expansion reads the disk
      // again.
      MakeFolder(Path("target/Music"));
      QVERIFY(tree->Expand(drive, true));
      QVERIFY(tree->IsExpanded(drive));
      QCOMPARE(tree->GetChildCount(drive), 2);
      QVERIFY(Child(tree, drive, "Music") != kNoItem);
      // The blank images, the computer icon, and two images for each of two drives and two folders.
      QCOMPARE(dialog.tree.imageList.GetImageCount(), 3 + 2 * 4);
      tree->SelectItem(Child(tree, drive, "Music"));
      QCOMPARE(dialog.tree.GetItemPath(tree->GetSelectedItem()), Target() + "Music/");
    });
    // A screen reader hears each branch open and close, with what it holds.
    const std::vector<std::string> told(heard.said.end() - 4, heard.said.end());
    QCOMPARE(told, (std::vector<std::string>{"Target expanded, 1 folder", "Games expanded, no folders",
                                             "Target collapsed", "Target expanded, 2 folders"}));
  }

  void aFolderNameThatIsNotUtf8StillGivesItsPath() {
    // Neither byte fits valid UTF-8 here, so a round trip through a Unicode string could change
    // the name. The space also ends the hex escape, which would otherwise take in further hex
    // digits.
    const std::string name = "caf\xE9 \xFF";
    MakeFolder(Target() + name);
    InstallerDialog dialog(Data());
    WithWindow(dialog, [&] {
      platform::TreeControl* tree = dialog.tree.Control();
      const TreeItem drive = SelectDrive(dialog, "Target");
      QVERIFY(tree->Expand(drive, true));
      const TreeItem folder = tree->GetChildItem(drive);
      // The name must come back byte for byte, because the path built from it has to open the same
      // folder.
      QCOMPARE(tree->GetItemText(folder), name);
      QCOMPARE(dialog.tree.GetItemPath(folder), Target() + name + "/");
      QCOMPARE(dialog.tree.GetItemPath(tree->GetChildItem(folder)), Target() + name);
    });
  }

  void installWithNothingSelectedDoesNothing() {
    InstallerDialog dialog(Data());
    WithWindow(dialog, [&] {
      // With no item chosen the button is silent. Choosing the root is a different case: the next
      // test shows that it brings up a message.
      dialog.SendCommand(platform::IDOK);
      QVERIFY(dialog.IsOpen());
    });
    QVERIFY(m_boxes->shown.empty());
    QVERIFY(m_settings->writes.empty());
    QCOMPARE(m_files->copies, 0);
  }

  void installWithMyComputerSelectedSaysNothingSelected() {
    InstallerDialog dialog(Data());
    WithWindow(dialog, [&] {
      // The root is a real selection, but its path is empty, so there is no place to install to.
      dialog.tree.Control()->SelectItem(dialog.tree.rootItem);
      dialog.SendCommand(platform::IDOK);
      QVERIFY(dialog.IsOpen());
    });
    QCOMPARE(m_boxes->shown.size(), std::size_t(1));
    QVERIFY(m_boxes->shown[0].owned);
    QCOMPARE(m_boxes->shown[0].text, std::string("Nothing selected !"));
    QCOMPARE(m_boxes->shown[0].caption, platform::ProgramTitle());
    QCOMPARE(m_boxes->shown[0].flags, platform::MB_OK);
    QVERIFY(m_settings->writes.empty());
  }

  void exitAsksAndOnlyYesEnds_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("Exit button") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close box") << 2;
  }
  void exitAsksAndOnlyYesEnds() {
    QFETCH(int, way);
    InstallerDialog dialog(Data());
    // Filled inside the lambda and checked after it, so the values can be compared once the window
    // has closed.
    bool openAfterNo = false;
    int childrenAfterNo = 0;
    const int result = WithWindow(dialog, [&] {
      const TreeItem drive = SelectDrive(dialog, "Target");
      auto ask = [&] {
        if (way == 0) dialog.SendCommand(platform::IDCANCEL);
        if (way == 1) dialog.SendInput({platform::InputMessage::Kind::KeyDown, platform::InputMessage::kEscape, 0});
        if (way == 2) Window(dialog)->close();
      };
      // No answer is waiting for this first question, and the scripted box then does not say yes,
      // so the window must stay open.
      ask();
      openAfterNo = dialog.IsOpen();
      // Both drives are still listed and the drive is still selected: a refused exit leaves the
      // tree as it was.
      childrenAfterNo = dialog.tree.Control()->GetChildCount(dialog.tree.rootItem);
      QCOMPARE(dialog.tree.Control()->GetSelectedItem(), drive);
      // Queued only now, so that the second question gets the yes and the first did not.
      m_boxes->answers.push_back(IDYES);
      ask();
    });
    QVERIFY(openAfterNo);
    QCOMPARE(childrenAfterNo, 2);
    QCOMPARE(result, platform::IDCANCEL);
    QCOMPARE(m_boxes->shown.size(), std::size_t(2));
    for (const Box& box : m_boxes->shown) {
      QVERIFY(!box.owned);
      QCOMPARE(box.caption, std::string("Quit"));
      QCOMPARE(box.text, std::string("Are you sure you want to exit set-up ?"));
      QCOMPARE(box.flags, platform::MB_YESNO | platform::MB_SYSTEMMODAL);
    }
    QVERIFY(!dialog.InstallationCompleted());
  }

  void aWholeInstallationIntoADrive() {
    // The game's files are found relative to the current directory, as on the medium.
    char* previous = ::getcwd(nullptr, 0);
    QVERIFY(::chdir(Path("medium").c_str()) == 0);
    // Without an argument the dialog looks for the game's files by a relative path, so the current
    // directory has to be the medium.
    InstallerDialog dialog;
    const int result = WithWindow(dialog, [&] {
      SelectDrive(dialog, "Target");
      dialog.SendCommand(platform::IDOK);
    });
    // Put back before the checks below, because a failed check returns at once and would leave the
    // following tests in a temporary folder.
    QVERIFY(::chdir(previous) == 0);
    std::free(previous);

    const std::string folder = InstalledAt(Target());
    // The double slash comes from joining a drive path that ends in a slash. It is harmless to the
    // file system, but the stored values contain it, so the text is pinned here.
    QCOMPARE(folder, Path("target//Brindle 2/"));
    QCOMPARE(result, platform::IDOK);
    QVERIFY(dialog.InstallationCompleted());
    // Ending the window copies the controls back: they still show the chosen place.
    QCOMPARE(dialog.installPath, Target());
    QCOMPARE(dialog.statusText, std::string("Installing..."));
    CheckInstalled(folder);

    // Four writes, in order: the two values for uninstalling, then the path and the difficulty. A
    // new setting changes this list and the counts in the other tests.
    QCOMPARE(m_settings->writes,
             (std::vector<std::string>{
                 MemorySettings::Path(kUninstallKey, "UninstallString") + "=" + folder + "UninstallBR2",
                 MemorySettings::Path(kUninstallKey, "DisplayName") + "=Brindle 2",
                 MemorySettings::Path(kSettingsKey, "Path") + "=" + folder,
                 MemorySettings::Path(kSettingsKey, "Difficulty") + "=3"}));
    QCOMPARE(Stored(kSettingsKey, "Path"), folder);
    QCOMPARE(Stored(kSettingsKey, "Difficulty"), std::string("3"));
    QCOMPARE(Stored(kUninstallKey, common::kUninstallStringValue), folder + "UninstallBR2");
    QCOMPARE(Stored(kUninstallKey, common::kDisplayNameValue), std::string("Brindle 2"));

    const std::string entryPath = MenuFolder() + "/Brindle2.desktop";
    const std::string entry = ReadFile(entryPath);
    QVERIFY(entry.find("\nName=Brindle 2\n") != std::string::npos);
    QVERIFY(entry.find("\nTryExec=" + folder + "Brindle2\n") != std::string::npos);
    QVERIFY(entry.find("\nIcon=" + MenuFolder() + "/Brindle2.png\n") != std::string::npos);
    QVERIFY(entry.find("[Desktop Action Uninstall]") != std::string::npos);
    // The menu shows the entry's comment and its action in the desktop's language, whichever it is.
    for (const platform::Language& language : platform::CarriedLanguages()) {
      // English is the entry's plain text without a language suffix, so there is no Comment[en] to
      // look for.
      if (std::string(language.code) == "en") continue;
      QVERIFY2(entry.find("\nComment[" + std::string(language.code) + "]=") != std::string::npos, language.code);
      QVERIFY2(entry.find("\nName[" + std::string(language.code) + "]=") != std::string::npos, language.code);
    }
    // The picture is copied from the medium under the program's name, and the entry's Icon line
    // names that copy.
    QCOMPARE(ReadFile(MenuFolder() + "/Brindle2.png"), ReadFile(Data() + "/Brindle.png"));
    // The check runs only where the tool is installed. Even a warning fails it, as the output must
    // be empty besides the exit code being 0.
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (!validator.isEmpty()) {
      QProcess process;
      process.start(validator, {QString::fromStdString(entryPath)});
      QVERIFY(process.waitForFinished());
      QCOMPARE(process.readAll(), QByteArray());
      QCOMPARE(process.exitCode(), 0);
    }

    const ManifestParse manifest = ParseManifest(ReadFile(folder + kManifestFile));
    QCOMPARE(manifest.problem, std::string());
    QCOMPARE(manifest.manifest.menuFolders, std::vector<std::string>{MenuFolder()});
    // The medium holds nine files and five folders, 14 entries below its root. The one added is
    // ".", the installation folder that this run made.
    QCOMPARE(manifest.manifest.entries.size(), ReadTree(Data()).size() + 1);
    QVERIFY(
        (std::find(manifest.manifest.entries.begin(), manifest.manifest.entries.end(),
                   ManifestEntry{ManifestKind::File, "images/Level1/Pic1.bmp"}) != manifest.manifest.entries.end()));

    QCOMPARE(m_boxes->shown.size(), std::size_t(1));
    QVERIFY(m_boxes->shown[0].owned);
    QCOMPARE(m_boxes->shown[0].text, std::string(kThankYouText));
    QCOMPARE(m_boxes->shown[0].caption, platform::ProgramTitle());
    QCOMPARE(m_boxes->shown[0].flags, platform::MB_OK);
  }

  void installingTwiceReplacesWhatTheFirstPlaced() {
    InstallerDialog first(Data());
    WithWindow(first, [&] {
      SelectDrive(first, "Target");
      first.SendCommand(platform::IDOK);
    });
    const std::string folder = InstalledAt(Target());
    // The first list names this file, so the second installation may replace it: no answer is
    // queued for a question.
    WriteFile(folder + "Brindle2", "damaged", 0755);
    WriteFile(folder + "my-notes.txt", "the player's own");
    // The menu entry counts as the installation's own as well, so junk in it is overwritten.
    WriteFile(MenuFolder() + "/Brindle2.desktop", "junk");
    // Difficulty is set back to 3 by an installation, while a value it does not write, such as the
    // high score, has to survive.
    QVERIFY(Store(kSettingsKey, "Difficulty", "5"));
    QVERIFY(Store(kSettingsKey, "Highscore1", "900"));

    InstallerDialog second(Data());
    const int result = WithWindow(second, [&] {
      SelectDrive(second, "Target");
      second.SendCommand(platform::IDOK);
    });
    QCOMPARE(result, platform::IDOK);
    QCOMPARE(ReadFile(folder + "Brindle2"), ReadFile(Data() + "/Brindle2"));
    QCOMPARE(ReadFile(folder + "my-notes.txt"), std::string("the player's own"));
    QVERIFY(ReadFile(MenuFolder() + "/Brindle2.desktop").find("Name=Brindle 2") != std::string::npos);
    QCOMPARE(Stored(kSettingsKey, "Difficulty"), std::string("3"));
    QCOMPARE(Stored(kSettingsKey, "Highscore1"), std::string("900"));
    // Four writes for each of the two installations. The values stored directly above are not
    // among them.
    QCOMPARE(m_settings->writes.size(), std::size_t(8));
    const ManifestParse manifest = ParseManifest(ReadFile(folder + kManifestFile));
    // The same counts as after one installation: taking over the earlier list must not enter a
    // file or the menu folder twice.
    QCOMPARE(manifest.manifest.entries.size(), ReadTree(Data()).size() + 1);
    QCOMPARE(manifest.manifest.menuFolders.size(), std::size_t(1));
  }

  void filesOfThePlayersOfTheGamesNamesAreReplacedOnlyWhenThePlayerSaysSo() {
    // A "Brindle 2" the player made, holding a file and a link of the game's names and a file of their own.
    const std::string folder = InstalledAt(Target());
    // Made by hand before any installation, so there is no list in it and its contents count as
    // the player's.
    QCOMPARE(::mkdir(folder.c_str(), 0755), 0);
    WriteFile(folder + "Brindle2", "the player's", 0755);
    WriteFile(folder + "notes.txt", "the player's own");
    // A link under one of the game's names has to be asked about like a file, whatever it points
    // to.
    QCOMPARE(::symlink("/etc/hostname", (folder + "Brindle.ico").c_str()), 0);
    // No comes first: it must leave the folder untouched, which also gives the second round the
    // same starting point.
    for (const int answer : {platform::IDNO, platform::IDYES}) {
      m_boxes->shown.clear();
      // One answer for the one question. The box after it, the error or the thanks, needs none.
      m_boxes->answers = {answer};
      InstallerDialog dialog(Data());
      WithWindow(dialog, [&] {
        SelectDrive(dialog, "Target");
        dialog.SendCommand(platform::IDOK);
      });
      // Checked first because the lines below read the second box.
      QVERIFY(m_boxes->shown.size() >= 2);
      const std::string& question = m_boxes->shown[0].text;
      QVERIFY2(question.find("already holds files of the game's names that it did not install:") != std::string::npos,
               question.c_str());
      // The characters around the name are Unicode's isolate marks, which keep a path's direction
      // apart from the text around it. The line break in front shows that each name stands on its
      // own line.
      QVERIFY(question.find("\n\u2068Brindle2\u2069") != std::string::npos);
      QVERIFY(question.find("\n\u2068Brindle.ico\u2069") != std::string::npos);
      // The player's notes have no name in common with the game, so the question must not mention
      // them.
      QVERIFY(question.find("notes.txt") == std::string::npos);
      if (answer == platform::IDNO) {
        QVERIFY(m_boxes->shown[1].text.find("they were kept, and nothing was installed.") != std::string::npos);
        QCOMPARE(ReadFile(folder + "Brindle2"), std::string("the player's"));
        QVERIFY(!Exists(folder + kManifestFile));
        // "<missing>" is what Stored gives for a value that is not there.
        QCOMPARE(Stored(kSettingsKey, "Path"), std::string("<missing>"));
      } else {
        QCOMPARE(m_boxes->shown[1].text, std::string(kThankYouText));
        QCOMPARE(ReadFile(folder + "Brindle2"), ReadFile(Data() + "/Brindle2"));
        // Only what the installation made is listed: an uninstall leaves the player's names and the folder.
        const ManifestParse manifest = ParseManifest(ReadFile(folder + kManifestFile));
        for (const char* players : {".", "Brindle2", "Brindle.ico", "notes.txt"}) {
          const auto named = [&](const ManifestEntry& entry) { return entry.path == players; };
          QVERIFY2(std::none_of(manifest.manifest.entries.begin(), manifest.manifest.entries.end(), named), players);
        }
        QVERIFY(std::find(manifest.manifest.entries.begin(), manifest.manifest.entries.end(),
                          ManifestEntry{ManifestKind::File, "images/Level1/Pic1.bmp"}) !=
                manifest.manifest.entries.end());
      }
      QCOMPARE(ReadFile(folder + "notes.txt"), std::string("the player's own"));
    }
  }

  void aFailedInstallationSaysWhatFailedAndLeavesNothing_data() {
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing Data") << Failure::MissingData << "cannot be read from the folder";
    QTest::newRow("empty Data") << Failure::EmptyData << "holds none of the game's files";
    QTest::newRow("a file where a folder belongs")
        << Failure::FileWhereFolderBelongs << "cannot be made: a part of the path is not a folder.";
    QTest::newRow("no space") << Failure::NoSpace << "There is not enough free space in";
    QTest::newRow("store fails") << Failure::StoreFails << "The settings could not be written to";
    QTest::newRow("a file cannot be copied")
        << Failure::CopyFails << "could not be copied: it is a folder, not a file.";
    QTest::newRow("menu entry fails") << Failure::MenuEntryFails << "cannot be written: access is not allowed.";
    QTest::newRow("inside the medium") << Failure::InsideTheMedium << "lies inside it";
  }
  void aFailedInstallationSaysWhatFailedAndLeavesNothing() {
    QFETCH(Failure, failure);
    QFETCH(QString, expected);
    // Values from an earlier installation. Failures that come after the settings were written must
    // bring these back, not just delete the new ones.
    QVERIFY(Store(kSettingsKey, "Path", "/earlier/place/"));
    QVERIFY(Store(kSettingsKey, "Difficulty", "4"));
    // Taken before the attempt, to show at the end that the medium was not changed.
    const std::map<std::string, std::string> medium = ReadTree(Data());
    std::string data = Data();
    std::string drive = Target();
    switch (failure) {
      case Failure::MissingData: data = Path("nowhere"); break;
      case Failure::EmptyData:
        MakeFolder(Path("empty"));
        data = Path("empty");
        break;
      case Failure::FileWhereFolderBelongs:
        // The drive becomes "a-file/", a file used as a folder, so making "Brindle 2" below it
        // fails.
        WriteFile(Path("a-file"), "");
        drive = Path("a-file/");
        break;
      case Failure::NoSpace: m_files->freeBytes = 0; break;
      case Failure::StoreFails: m_settings->unwritable = true; break;
      case Failure::CopyFails:
        // A folder stands where the program file belongs, with a file inside so that it is not
        // empty. The copy fails on it, and the undo must leave both in place.
        MakeFolder(InstalledAt(Target()) + "Brindle2");
        WriteFile(InstalledAt(Target()) + "Brindle2/keep", "");
        break;
      case Failure::MenuEntryFails:
        // The entry is written after the copy and the settings, so this row puts the most work
        // before the undo.
        m_files->entryError = platform::MakeFileError(MenuFolder() + "/Brindle2.desktop", EACCES);
        break;
      // Copying the medium into itself would keep adding to what is being copied, so the target
      // must be refused.
      case Failure::InsideTheMedium: drive = Data() + "/"; break;
    }
    m_browser->drives = {{drive, "Chosen"}};
    InstallerDialog dialog(data);
    bool open = false;
    WithWindow(dialog, [&] {
      SelectDrive(dialog, "Chosen");
      dialog.SendCommand(platform::IDOK);
      // Read while the window is up: a failure has to leave the dialog open for another try.
      open = dialog.IsOpen();
      // The status no longer says that it is installing; the instruction is back for the next
      // choice.
      QCOMPARE(dialog.GetControlText(IDC_STATUS), std::string(kInstructionText));
    });
    QVERIFY(open);
    QVERIFY(!dialog.InstallationCompleted());
    QCOMPARE(dialog.installPath, drive);
    QCOMPARE(m_boxes->shown.size(), std::size_t(1));
    const Box& box = m_boxes->shown[0];
    QVERIFY(box.owned);
    QCOMPARE(box.flags, platform::MB_OK | platform::MB_ICONERROR);
    // rfind with position 0 can match just at the start, so this asks whether the text begins with
    // the sentence.
    QVERIFY2(box.text.rfind("'Brindle 2' could not be installed.\n\n", 0) == 0, box.text.c_str());
    QVERIFY2(box.text.find(expected.toStdString()) != std::string::npos, box.text.c_str());

    // The store is as it was and nothing this attempt made is left.
    QCOMPARE(Stored(kSettingsKey, "Path"), std::string("/earlier/place/"));
    QCOMPARE(Stored(kSettingsKey, "Difficulty"), std::string("4"));
    QCOMPARE(Stored(kUninstallKey, common::kUninstallStringValue), std::string("<missing>"));
    QVERIFY(!Exists(MenuFolder()));
    if (failure == Failure::CopyFails) {
      // What stood there before the attempt is still there, and nothing of the game lies beside
      // it.
      QCOMPARE(ReadTree(InstalledAt(Target())),
               (std::map<std::string, std::string>{{"Brindle2", "dir"}, {"Brindle2/keep", ""}}));
    } else if (failure != Failure::InsideTheMedium) {
      QVERIFY(!Exists(InstalledAt(drive)));
    }
    QCOMPARE(ReadTree(Data()), medium);
  }

  void createDirectoryInstallsIntoTheNewFolder() {
    InstallerDialog dialog(Data());
    const int result = WithWindow(dialog, [&] {
      SelectDrive(dialog, "Target");
      // Both answers are prepared before the command, which runs the name dialog, the question and
      // the installation before it returns.
      AnswerNameDialog(dialog.newFolderDialog, NameAnswer::TypeAndOk, "New Games");
      m_boxes->answers.push_back(IDYES);
      dialog.SendCommand(IDC_CREATE_DIRECTORY);
    });
    QCOMPARE(result, platform::IDOK);
    QCOMPARE(m_boxes->shown.size(), std::size_t(2));
    QVERIFY(!m_boxes->shown[0].owned);
    QCOMPARE(m_boxes->shown[0].caption, std::string("Install to"));
    QCOMPARE(m_boxes->shown[0].text, "Install to " + IsolatedPath(Target() + "New Games") + "?");
    QCOMPARE(m_boxes->shown[0].flags, platform::MB_YESNO | platform::MB_SYSTEMMODAL);
    QCOMPARE(m_boxes->shown[1].text, std::string(kThankYouText));
    // A typed folder's path has no slash at its end, so a single one comes before "Brindle 2",
    // unlike a drive's path.
    const std::string folder = Target() + "New Games/Brindle 2/";
    QCOMPARE(Stored(kSettingsKey, "Path"), folder);
    CheckInstalled(folder);
  }

  // The folder tree has a name, and the name of a new directory is typed at once into a named field.
  void theTreeIsNamedAndANewDirectoryIsTypedAtOnce() {
    InstallerDialog dialog(Data());
    QString treeName;
    int focused = 0;
    QString fieldName;
    WithWindow(dialog, [&] {
      treeName = testsupport::Control(dialog, IDC_TREE)->accessibleName();
      // The hidden header says nothing to a screen reader.
      QAccessibleInterface* header =
          QAccessible::queryAccessibleInterface(testsupport::Control(dialog, IDC_TREE))->child(0);
      QVERIFY(header != nullptr);
      QCOMPARE(header->role(), QAccessible::ColumnHeader);
      QCOMPARE(header->text(QAccessible::Name), QString());
      QVERIFY(header->state().invisible);
      SelectDrive(dialog, "Target");
      // The lambda may use the locals by reference, because the command below does not return
      // before the name dialog has closed.
      platform::RunAfter(1, [&] {
        focused = testsupport::FocusedControl(dialog.newFolderDialog);
        fieldName = Edit(dialog.newFolderDialog, IDC_FOLDER_NAME)->accessibleName();
        // Without this the name dialog would stay open and the test would wait for it.
        dialog.newFolderDialog.SendCommand(platform::IDCANCEL);
      });
      dialog.SendCommand(IDC_CREATE_DIRECTORY);
    });
    QCOMPARE(treeName, QString("Folders"));
    QCOMPARE(focused, IDC_FOLDER_NAME);
    QCOMPARE(fieldName, QString("Name of the new directory"));
  }

  // In the tests' pseudo languages every text of the installer's windows and messages carries the
  // language's marks, and fits its box. Drive names and paths are the player's own.
  void everyTextIsMarkedAndNothingIsCutInThePseudoLanguages_data() {
    QTest::addColumn<int>("language");
    for (std::size_t i = 0; i < testsupport::PseudoLanguages().size(); ++i) {
      // The row carries the index, and the test looks the language up again in the same list.
      QTest::newRow(testsupport::PseudoLanguages()[i].code) << int(i);
    }
  }
  void everyTextIsMarkedAndNothingIsCutInThePseudoLanguages() {
    QFETCH(int, language);
    const testsupport::PseudoLanguage& pseudo = testsupport::PseudoLanguages()[std::size_t(language)];
    // Set before the dialog is made, so that its texts are created in this language. cleanup goes
    // back to English.
    platform::UseLanguage(pseudo.code);
    // Texts that come from the player and so carry no marks: the drive's name and the paths, both
    // plain and with the isolate marks.
    const QStringList allowed{"Target", QString::fromStdString(Target()),
                              QString::fromStdString(IsolatedPath(Target())),
                              QString::fromStdString(InstalledAt(Target()))};
    // Findings are gathered over the windows and reported together, so one run shows the complete
    // list for a language.
    QStringList unmarked, cut;
    const auto look = [&](const QString& name, platform::Dialog& window) {
      for (const QString& text : testsupport::Unmarked(testsupport::ShownTexts(Window(window)), pseudo, allowed)) {
        unmarked << name + ": " + text;
      }
      for (const testsupport::CutText& text : testsupport::CutTexts(Window(window))) {
        cut << name + ": " + QString::fromStdString(testsupport::Describe({text}));
      }
    };
    InstallerDialog dialog(Data());
    WithWindow(dialog, [&] {
      look("installer", dialog);
      SelectDrive(dialog, "Target");
      look("installer, a drive chosen", dialog);
      platform::RunAfter(1, [&] {
        look("new folder", dialog.newFolderDialog);
        dialog.newFolderDialog.SendCommand(platform::IDCANCEL);
      });
      dialog.SendCommand(IDC_CREATE_DIRECTORY);
      // A full installation follows, which adds the texts of its message boxes to those checked
      // below.
      dialog.SendCommand(platform::IDOK);  // the game's data is found in the test's medium
    });
    // A message's caption is the program's title, which the installer sets as it starts; here, the test's name.
    QStringList told;
    for (const Box& box : m_boxes->shown) {
      if (box.caption != platform::ProgramTitle()) told << QString::fromStdString(box.caption);
      told << QString::fromStdString(box.text);
    }
    // With nothing collected the check for unmarked texts would pass without having looked at a
    // message.
    QVERIFY(!told.isEmpty());
    unmarked << testsupport::Unmarked(told, pseudo, allowed);
    QVERIFY2(unmarked.isEmpty(), qPrintable("\n" + unmarked.join('\n')));
    QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join('\n')));
  }

  void aNewFolderGoesBelowTheChosenOneAndNoKeepsTheName() {
    MakeFolder(Path("target/Games"));
    InstallerDialog dialog(Data());
    std::string shownAgain;
    WithWindow(dialog, [&] {
      platform::TreeControl* tree = dialog.tree.Control();
      const TreeItem drive = SelectDrive(dialog, "Target");
      tree->Expand(drive, true);
      const TreeItem games = Child(tree, drive, "Games");
      tree->Expand(games, true);
      // The placeholder below an empty folder has no row a player could choose.
      QVERIFY(!tree->SelectItem(tree->GetChildItem(games)));
      QVERIFY(tree->SelectItem(games));
      // No answer is queued for the "Install to" question, so it is not a yes, and the typed name
      // is kept without a folder being made.
      AnswerNameDialog(dialog.newFolderDialog, NameAnswer::TypeAndOk, "Cards");
      dialog.SendCommand(IDC_CREATE_DIRECTORY);
      // A new folder's path comes without a slash at its end; the selected folder's own path,
      // checked further down, has one.
      QCOMPARE(dialog.installPath, Target() + "Games/Cards");
      QCOMPARE(dialog.newFolderDialog.folderName, std::string("Cards"));

      // The next command takes the place afresh and shows the name typed before.
      tree->SelectItem(games);
      // The empty name is put into the field after its text was noted, and Cancel then throws it
      // away.
      AnswerNameDialog(dialog.newFolderDialog, NameAnswer::Cancel, "", &shownAgain);
      dialog.SendCommand(IDC_CREATE_DIRECTORY);
      QCOMPARE(dialog.installPath, Target() + "Games/");
      QVERIFY(dialog.IsOpen());
    });
    QCOMPARE(shownAgain, std::string("Cards"));
    QCOMPARE(m_boxes->shown.size(), std::size_t(1));
    QCOMPARE(m_boxes->shown[0].text, "Install to " + IsolatedPath(Target() + "Games/Cards") + "?");
    // The folder is made only after a yes to the question, so the refused one must not exist.
    QVERIFY(!Exists(Target() + "Games/Cards"));
    QVERIFY(m_settings->writes.empty());
  }

  void cancellingTheNameDialogDoesNothingAndClearsTheName_data() {
    QTest::addColumn<NameAnswer>("answer");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Cancel") << NameAnswer::Cancel << "Typed";
    QTest::newRow("Escape") << NameAnswer::Escape << "Typed";
    QTest::newRow("close box") << NameAnswer::CloseBox << "Typed";
    // An empty name counts as cancelling, even with OK.
    QTest::newRow("OK with no name") << NameAnswer::TypeAndOk << "";
    // This exact text, typed as a name, is treated like Cancel, so a folder cannot be given this
    // name here.
    QTest::newRow("OK with the marker") << NameAnswer::TypeAndOk << "CANCELTHIS123";
  }
  void cancellingTheNameDialogDoesNothingAndClearsTheName() {
    QFETCH(NameAnswer, answer);
    QFETCH(QString, typed);
    InstallerDialog dialog(Data());
    // Set from outside, so that the first opening shows a name and the clearing can be seen at the
    // second.
    dialog.newFolderDialog.folderName = "Earlier";
    std::string shownFirst;
    std::string shownNext;
    WithWindow(dialog, [&] {
      SelectDrive(dialog, "Target");
      AnswerNameDialog(dialog.newFolderDialog, answer, typed.toStdString(), &shownFirst);
      dialog.SendCommand(IDC_CREATE_DIRECTORY);
      // Cancelling the name dialog empties the name. Saying no to the later question keeps it, as
      // the test with Games/Cards shows.
      QCOMPARE(dialog.newFolderDialog.folderName, std::string());
      AnswerNameDialog(dialog.newFolderDialog, NameAnswer::Cancel, "", &shownNext);
      dialog.SendCommand(IDC_CREATE_DIRECTORY);
      QVERIFY(dialog.IsOpen());
    });
    QCOMPARE(shownFirst, std::string("Earlier"));
    QCOMPARE(shownNext, std::string());
    // Leaving the name dialog leads to neither a question nor an error.
    QVERIFY(m_boxes->shown.empty());
    QCOMPARE(ReadTree(Target()).size(), std::size_t(0));
  }

  void createDirectoryWithNothingChosenSaysSo() {
    InstallerDialog dialog(Data());
    WithWindow(dialog, [&] {
      // Here even an empty selection brings the message, while the install button stays silent in
      // that case. The second command tries the root, which gives the same text.
      dialog.SendCommand(IDC_CREATE_DIRECTORY);
      dialog.tree.Control()->SelectItem(dialog.tree.rootItem);
      dialog.SendCommand(IDC_CREATE_DIRECTORY);
      QVERIFY(dialog.IsOpen());
    });
    QCOMPARE(m_boxes->shown.size(), std::size_t(2));
    for (const Box& box : m_boxes->shown) {
      QVERIFY(box.owned);
      QCOMPARE(box.text, std::string("Nothing selected !"));
    }
  }

  // The system's reason reads in the sentence's own language: one language from start to end.
  void aNewFolderThatCannotBeMadeIsReported_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("en") << QString("en") << QString("The folder \"")
                        << QString("\" cannot be made: there is no such file or folder.");
    QTest::newRow("de") << QString("de") << QString("Der Ordner „")
                        << QString("“ kann nicht erstellt werden: die Datei oder der Ordner ist nicht vorhanden.");
    QTest::newRow("ar") << QString("ar") << QString("تعذر إنشاء المجلد «")
                        << QString("»: لا يوجد ملف أو مجلد بهذا الاسم.");
  }
  void aNewFolderThatCannotBeMadeIsReported() {
    QFETCH(QString, language);
    QFETCH(QString, before);
    QFETCH(QString, after);
    platform::UseLanguage(language.toStdString());
    InstallerDialog dialog(Data());
    WithWindow(dialog, [&] {
      SelectDrive(dialog, "Target");
      // The folder "missing" does not exist, and the installer makes only the last part of the
      // path, so the system reports that there is no such file or folder.
      AnswerNameDialog(dialog.newFolderDialog, NameAnswer::TypeAndOk, "missing/parent");
      m_boxes->answers.push_back(IDYES);
      dialog.SendCommand(IDC_CREATE_DIRECTORY);
      QVERIFY(dialog.IsOpen());
    });
    // The question first, then the error.
    QCOMPARE(m_boxes->shown.size(), std::size_t(2));
    // The box's last paragraph says why.
    QCOMPARE(QString::fromStdString(m_boxes->shown[1].text).split(QStringLiteral("\n\n")).last(),
             before + QString::fromStdString(IsolatedPath(Target() + "missing/parent")) + after);
    QVERIFY(m_settings->writes.empty());
  }

  void theProgramEndsWithStatusOneOnlyAfterACompletedInstallation() {
    // Prepares what is done to the dialog that the program opens by itself. The inner lambda holds
    // its own copy of act, because the timer runs after this function has returned.
    auto drive = [](const std::function<void(InstallerDialog&)>& act) {
      platform::RunAfter(1, [act] {
        // The test has no variable for this dialog, so it takes the active one. The cast gives
        // null if another kind of dialog is in front, and the check then stops before using it.
        auto* dialog = dynamic_cast<InstallerDialog*>(testsupport::ActiveDialog());
        QVERIFY(dialog);
        act(*dialog);
      });
    };
    TestApp exiting(Data());
    drive([](InstallerDialog& dialog) {
      SelectDrive(dialog, "Target");
      dialog.SendCommand(platform::IDOK);
    });
    // InitInstance returns false whether the game was installed or not, so the difference shows
    // only in endedWith.
    QVERIFY(!exiting.InitInstance());
    QCOMPARE(exiting.endedWith, std::vector<int>{1});

    TestApp leaving(Data());
    // The yes is for the question that leaving asks; without it the dialog would stay open and
    // InitInstance would not return.
    m_boxes->answers.push_back(IDYES);
    drive([](InstallerDialog& dialog) { dialog.SendCommand(platform::IDCANCEL); });
    QVERIFY(!leaving.InitInstance());
    // Leaving without an installation must not call EndProcess at all, not even with a status of
    // 0.
    QVERIFY(leaving.endedWith.empty());
  }
};

QTEST_MAIN(InstallerDialogTest)
#include "installer_dialog_test.moc"
