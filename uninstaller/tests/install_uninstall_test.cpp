// An installation made by the installer's window, taken away again by the
// uninstaller: together they leave the machine as it was, but for the
// player's own files and, when asked, the leader board.

#include <sys/stat.h>

#include <memory>
#include <string>

#include <QTest>

#include "common/install/install_layout.h"
#include "common/registry_settings.h"
#include "installer/installer_dialog.h"
#include "installer/tests/test_browser.h"
#include "platform/files/directory.h"
#include "platform/files/tests/temp_folder.h"
#include "platform/services.h"
#include "tests/support/widget_support.h"
#include "uninstaller/uninstaller.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

std::string Stored(const char* key, const char* name) {
  std::string text = "<missing>";
  common::RegistrySettings(platform::HKEY_LOCAL_MACHINE).ReadString(key, name, text);
  return text;
}

}  // namespace

class InstallUninstallTest : public QObject {
  Q_OBJECT

 private slots:
  void whatTheInstallerPlacedTheUninstallerTakesAway() {
    testsupport::TestEnvironment world;
    const std::string root = world.Path();
    testsupport::ScriptedBoxes& boxes = world.boxes;

    for (const char* folder : {"/medium/Data/images/Level1", "/medium/Data/help/images", "/drive"}) {
      QVERIFY(platform::MakeFolderPath(root + folder) == std::nullopt);
    }
    for (const char* file :
         {"/Brindle2", "/UninstallBR2", "/Brindle.ico", "/images/Level1/Pic1.bmp", "/help/main.htm", "/Brindle.png"}) {
      platform::testing::WriteFile(root + "/medium/Data" + file, file);
    }

    installer::testing::TestBrowser browser;
    browser.drives = {{root + "/drive/", "Drive"}};
    installer::InstallerServices services;
    services.browser = &browser;
    services.dataFolder = root + "/medium/Data";
    installer::InstallerDialog dialog(services);
    platform::RunAfter(1, [&dialog] {
      dialog.tree.Control()->Expand(dialog.tree.rootItem, true);
      dialog.tree.Control()->SelectItem(dialog.tree.Control()->GetChildItem(dialog.tree.rootItem));
      dialog.SendCommand(platform::IDOK);
    });
    QCOMPARE(dialog.DoModal(), platform::IDOK);
    const std::string folder = root + "/drive//Brindle 2/";
    QVERIFY(Exists(folder + "Brindle.png"));
    QVERIFY(Exists(root + "/share/applications/Brindle 2/Brindle2.desktop"));
    QVERIFY(
        common::RegistrySettings(platform::HKEY_LOCAL_MACHINE).WriteString(common::kSettingsKey, "Highscore1", "700"));
    platform::testing::WriteFile(folder + "images/mine.bmp", "the player's");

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
    QCOMPARE(Stored(common::kUninstallKey, "UninstallString"), std::string("<missing>"));
    QCOMPARE(Stored(common::kSettingsKey, "Highscore1"), std::string("700"));
  }
};

QTEST_MAIN(InstallUninstallTest)
#include "install_uninstall_test.moc"
