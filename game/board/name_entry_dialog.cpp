// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/board/name_entry_dialog.h"

#include "game/resources/game_resources.h"
#include "game/resources/resource_ids.h"
#include "platform/data_exchange.h"
#include "platform/translation.h"

namespace game::board {

NameEntryDialog::NameEntryDialog() : Dialog(NameEntryDialogTemplate()) {}

bool NameEntryDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetControlAccessibleName(IDC_NAME, platform::Tr("NameEntry", "Your name"));
  // Typing replaces the name offered; Enter confirms it.
  SetFocus(IDC_NAME);
  SelectControlText(IDC_NAME);
  // The score is read here, so the caller sets it before DoModal, as
  // BoardDialog::UpdateLeaderBoard does.
  Announce(
      platform::Arg(platform::Tr("NameEntry", "Your score of %1 earns a place on the leader board. Type your name."),
                    {platform::Number(score)}));
  // False goes with the focus set above; LevelStartDialog, which places none, returns true.
  return false;
}

// One line serves both directions: enteredName fills the box on opening and takes the typed name
// back.
void NameEntryDialog::DoDataExchange(platform::DataExchange& dx) { dx.Text(IDC_NAME, enteredName); }

}  // namespace game::board
