// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/memory_settings.h"

namespace testsupport {

// Answers from the `keys` map or, when `m_through` is set, hands the call on to those values
// instead. The switches and the `failing` set are looked at before either, so a forced failure
// never changes what is stored. On any failure `text` keeps what the caller put in it.
bool MemorySettings::Read(const std::string& key, const std::string& name, std::string& text) {
  if (unreadable) return false;
  if (m_through) return m_through->Read(key, name, text);
  const auto found = keys.find(key);
  if (found == keys.end()) return false;
  const auto value = found->second.find(name);
  if (value == found->second.end()) return false;
  text = value->second;
  return true;
}

bool MemorySettings::Write(const std::string& key, const std::string& name, const std::string& text) {
  // Recorded before the failure check, so a refused write is listed too.
  writes.push_back(Path(key, name) + "=" + text);
  if (unwritable || failing.contains(Path(key, name))) return false;
  if (m_through) return m_through->Write(key, name, text);
  keys[key][name] = text;
  return true;
}

bool MemorySettings::Delete(const std::string& key, const std::string& name) {
  deletes.push_back(Path(key, name));
  if (failing.contains(Path(key, name))) return false;
  if (m_through) return m_through->Delete(key, name);
  // Deleting a value that is not there still succeeds, and a key stays in the map when its last
  // value goes.
  if (const auto found = keys.find(key); found != keys.end()) found->second.erase(name);
  return true;
}

bool MemorySettings::DeleteKey(const std::string& key) {
  deletes.push_back(key);
  if (failing.contains(key)) return false;
  if (m_through) return m_through->DeleteKey(key);
  keys.erase(key);
  return true;
}

bool MemorySettings::Transact(const std::function<bool()>& body) {
  if (m_through) return m_through->Transact(body);
  // The copy puts back values only: `writes` and `deletes` still list what a body that returned
  // false had tried.
  const Keys before = keys;
  if (body()) return true;
  keys = before;
  return false;
}

std::string MemorySettings::Location() const { return m_through ? m_through->Location() : "the test's settings"; }

}  // namespace testsupport
