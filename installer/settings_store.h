#pragma once

#include <string>

namespace installer {

// The text values the installation writes, and puts back when it fails.
// Tests record the calls through a fake.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // False when the value is missing or cannot be read; text is then left alone.
  virtual bool Read(const std::string& key, const std::string& name, std::string& text) = 0;
  virtual bool Write(const std::string& key, const std::string& name, const std::string& text) = 0;
  virtual bool Delete(const std::string& key, const std::string& name) = 0;
  // Where the values are kept, for messages.
  virtual std::string Location() const = 0;
};

// The local-machine root of the settings store.
SettingsStore& SystemSettingsStore();

}  // namespace installer
