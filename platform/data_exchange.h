// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace platform {

class DialogWindow;

// Moves field values into controls, or control texts back into fields with
// validation. After the first failure the remaining exchanges are skipped.
class DataExchange {
 public:
  DataExchange(DialogWindow& window, bool saveAndValidate) : m_window(window), saveAndValidate(saveAndValidate) {}

  void Text(int controlId, int& value);
  void Text(int controlId, std::string& value);
  // Checks the value just read; refuses it with a message when out of range.
  void MinMaxInt(int value, int minimum, int maximum);

  bool Failed() const { return m_failed; }

 private:
  void Fail(const std::string& message, int controlId);

  DialogWindow& m_window;
  int m_lastControl = 0;
  bool m_failed = false;

 public:
  const bool saveAndValidate;
};

}  // namespace platform
