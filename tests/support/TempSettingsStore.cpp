/*
 * Makes a temporary folder and opens a store on it; the constructor ends in relaunch, so first and
 * later openings share one path.
 */
#include "tests/support/TempSettingsStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

namespace testing_support {

TempSettingsStore::TempSettingsStore() {
  std::string pattern = ::testing::TempDir() + "settings-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder under " + ::testing::TempDir());
  directory_ = pattern;
  relaunch();
}

TempSettingsStore::~TempSettingsStore() {
  store_.reset();
  std::error_code ec;
  std::filesystem::remove_all(directory_, ec);
}

void TempSettingsStore::relaunch() {
  // Closes the old store first; the assignment alone would build the new one while the old was
  // still open.
  store_.reset();
  store_ = std::make_unique<engine::SettingsStore>(directory_);
  engine::SettingsStore::install(store_.get());
}

}  // namespace testing_support
