#pragma once

#include <memory>
#include <string>

#include "engine/store/SettingsStore.h"

namespace testing_support {

// A settings store in a fresh folder of its own, installed as the current store for as
// long as it lives; the folder goes with it. `relaunch` closes the store and opens it
// again on the same folder, as the next launch of the game would.
class TempSettingsStore {
 public:
  TempSettingsStore();
  ~TempSettingsStore();
  TempSettingsStore(const TempSettingsStore&) = delete;
  TempSettingsStore& operator=(const TempSettingsStore&) = delete;

  engine::SettingsStore& store() { return *store_; }
  engine::SettingsStore* operator->() { return store_.get(); }
  const std::string& directory() const { return directory_; }
  void relaunch();

 private:
  std::string directory_;
  std::unique_ptr<engine::SettingsStore> store_;
};

}  // namespace testing_support
