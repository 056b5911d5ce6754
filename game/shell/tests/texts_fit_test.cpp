// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window template of the game and the installer in every language the
// programs carry: each text fits its box, measured with the font it is shown
// in. The uninstaller speaks through message boxes only, which grow with their
// texts.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QStringList>
#include <QTest>

#include "game/resources/game_resources.h"
#include "game/resources/resource_ids.h"
#include "installer/installer_dialog.h"
#include "installer/resources/installer_resources.h"
#include "installer/resources/resource_ids.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/translation.h"
#include "tests/support/text_fit.h"
#include "tests/support/widget_support.h"

namespace {

struct Window {
  const char* name;
  const platform::DialogTemplate& (*make)();
  // Texts the program puts into the window as it runs, by control.
  std::vector<std::pair<int, const char*>> shownLater{};
};

}  // namespace

class TextsFitTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testsupport::TestEnvironment> m_world;

 private slots:
  // Measured in the programs' own font and look.
  void initTestCase() { platform::ApplyStandardLook(); }
  void init() { m_world = std::make_unique<testsupport::TestEnvironment>(); }
  void cleanup() {
    m_world.reset();
    platform::UseLanguage("en");
  }

  void everyTextFitsItsBoxInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const platform::Language& language : platform::CarriedLanguages()) {
      QTest::newRow(language.code) << QString(language.code);
    }
  }
  void everyTextFitsItsBoxInEveryLanguage() {
    QFETCH(QString, language);
    platform::UseLanguage(language.toStdString());
    const Window windows[] = {
        {"main window", game::MainDialogTemplate},
        {"board", game::BoardDialogTemplate},
        {"name entry", game::NameEntryDialogTemplate},
        {"level banner", game::LevelStartDialogTemplate},
        {"board cleared", game::BoardClearedDialogTemplate},
        {"time up", game::TimeUpDialogTemplate},
        {"game over", game::GameOverDialogTemplate},
        {"game completed", game::GameCompletedDialogTemplate},
        {"about box", game::AboutDialogTemplate},
        {"installer",
         installer::InstallerDialogTemplate,
         {{installer::IDC_STATUS, installer::kInstructionText}, {installer::IDC_STATUS, "Installing..."}}},
        {"new folder", installer::NewFolderDialogTemplate},
    };
    QStringList cut;
    for (const Window& window : windows) {
      platform::Dialog dialog(window.make());
      testsupport::WithWindow(dialog, [&] {
        const auto look = [&] {
          const std::string found = testsupport::Describe(testsupport::CutTexts(testsupport::Window(dialog)));
          for (const QString& line : QString::fromStdString(found).split('\n', Qt::SkipEmptyParts)) {
            cut << QString(window.name) + ": " + line;
          }
        };
        look();
        for (const auto& [id, text] : window.shownLater) {
          dialog.SetControlText(id, platform::Tr("Installer", text));
          look();
        }
      });
    }
    QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join('\n')));
  }

  // Players' names in any script, as the leader board shows them: Latin with accents and
  // descenders, Chinese and Arabic, drawn from taller faces than the window's font.
  void playersNamesInAnyScriptFitTheLeaderBoard() {
    platform::UseLanguage("en");
    const char* const names[] = {"Jqgypy Ångström", "Zoë", "李小龙", "محمد", "Peggy"};
    platform::Dialog dialog(game::MainDialogTemplate());
    std::string found;
    testsupport::WithWindow(dialog, [&] {
      for (int i = 0; i < 5; ++i) dialog.SetControlText(game::IDC_NAME1 + i, names[i]);
      found = testsupport::Describe(testsupport::CutTexts(testsupport::Window(dialog)));
    });
    QVERIFY2(found.empty(), found.c_str());
  }
};

QTEST_MAIN(TextsFitTest)
#include "texts_fit_test.moc"
