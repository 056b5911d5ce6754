// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/dialog.h"

namespace game {

// The author's addresses, opened from the About box.
struct AuthorContact {
  std::string email;
  std::string webPage;
};

// The addresses this build was made with.
AuthorContact DefaultAuthorContact();

class AboutDialog : public platform::Dialog {
 public:
  explicit AboutDialog(AuthorContact contact = DefaultAuthorContact());

  const AuthorContact& Contact() const { return m_contact; }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;

 private:
  void OnEmailClicked();
  void OnWebClicked();

  AuthorContact m_contact;
};

}  // namespace game
