// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/shell/about_dialog.h"

#include "game/resources/game_resources.h"
#include "game/resources/resource_ids.h"
#include "platform/services.h"
#include "platform/translation.h"

namespace game {

// Both addresses are macros defined by the build, so changing them means building again.
AuthorContact DefaultAuthorContact() { return AuthorContact{BRINDLE_AUTHOR_EMAIL, BRINDLE_AUTHOR_WEB}; }

AboutDialog::AboutDialog(AuthorContact contact) : Dialog(AboutDialogTemplate()), m_contact(std::move(contact)) {}

bool AboutDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  // The click areas show no text of their own, so the address itself goes into the accessible
  // name.
  SetControlAccessibleName(IDC_ABOUT_EMAIL,
                           platform::Arg(platform::Tr("About", "E-mail the author: %1"), {m_contact.email}));
  SetControlAccessibleName(IDC_ABOUT_WEB,
                           platform::Arg(platform::Tr("About", "The author's web page: %1"), {m_contact.webPage}));
  return true;
}

// True means the command was dealt with here; any other id, the Close button's IDOK included, is
// reported as not handled.
bool AboutDialog::OnCommand(int id) {
  switch (id) {
    case IDC_ABOUT_EMAIL: OnEmailClicked(); return true;
    case IDC_ABOUT_WEB: OnWebClicked(); return true;
    default: return false;
  }
}

// Failures (no mail program, no browser) stay silent; the box stays open.
void AboutDialog::OnEmailClicked() { platform::OpenUrl("mailto:" + m_contact.email); }

// The address is passed on unchanged, so it needs its own scheme, whereas the e-mail address gets
// "mailto:" added.
void AboutDialog::OnWebClicked() { platform::OpenUrl(m_contact.webPage); }

}  // namespace game
