/*
 * Reads, writes and deletes text values under the local-machine root through one shared object
 * that has no state of its own. Reading and writing use a RegistrySettings made for each call and
 * count only a result of 1 as success; deleting goes to the shared RegistryStore directly.
 */
#include "installer/settings_store.h"

#include "common/registry_settings.h"
#include "platform/registry/registry_store.h"

namespace installer {
namespace {

class MachineSettings final : public SettingsStore {
 public:
  bool Read(const std::string& key, const std::string& name, std::string& text) override {
    return common::RegistrySettings(platform::HKEY_LOCAL_MACHINE).ReadString(key.c_str(), name.c_str(), text) == 1;
  }
  bool Write(const std::string& key, const std::string& name, const std::string& text) override {
    return common::RegistrySettings(platform::HKEY_LOCAL_MACHINE)
               .WriteString(key.c_str(), name.c_str(), text.c_str()) == 1;
  }
  bool Delete(const std::string& key, const std::string& name) override {
    platform::RegistryStore& store = platform::RegistryStore::Shared();
    platform::StoredValue value;
    const platform::ReadResult found = store.ReadValue(platform::HKEY_LOCAL_MACHINE, key, name, value);
    // A value that is not there counts as deleted, so clearing up after a write that never took
    // place succeeds.
    if (found == platform::ReadResult::KeyMissing || found == platform::ReadResult::ValueMissing) return true;
    return store.DeleteValue(platform::HKEY_LOCAL_MACHINE, key, name);
  }
  std::string Location() const override { return platform::RegistryStore::SharedPath(); }
};

}  // namespace

SettingsStore& SystemSettingsStore() {
  static MachineSettings settings;
  return settings;
}

}  // namespace installer
