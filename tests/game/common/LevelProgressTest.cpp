#include "game/common/LevelProgress.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/common/PersistedKeys.h"
#include "tests/support/TempSettingsStore.h"

namespace {

using game::LevelProgress;

class Levels : public ::testing::Test {
 protected:
  testing_support::TempSettingsStore temp;
  void storeUnlocked(std::optional<int> value) {
    if (value) temp->setInt("Levelsunlocked", *value);
    else temp->deleteKey("Levelsunlocked");
  }
};

TEST_F(Levels, CompletingTheHighestOpenLevelOpensTheNextOneAndNothingPassesTheLastPlusOne) {
  struct Row {
    std::optional<int> stored;
    int completed;
    int after;
  } rows[] = {
      {std::nullopt, 1, 2},  // a first start that skipped Initialzedata counts as 1
      {3, 2, 3},             // a lower level: unchanged
      {3, 3, 4},             // the highest open level: one more
      {15, 15, 16},          // the last level: one past the last
      {16, 15, 16},          // the last level again: stays
  };
  for (const Row& row : rows) {
    storeUnlocked(row.stored);
    LevelProgress::recordLevelCompleted(row.completed);
    EXPECT_EQ(temp->getInt("Levelsunlocked"), row.after)
        << "stored " << row.stored.value_or(0) << ", completed " << row.completed;
  }
  // Completing level 15 twice in a row.
  storeUnlocked(15);
  LevelProgress::recordLevelCompleted(15);
  LevelProgress::recordLevelCompleted(15);
  temp.relaunch();
  EXPECT_EQ(temp->getInt("Levelsunlocked"), 16);
}

TEST_F(Levels, ReadersThatPickALevelGetOneThatExists) {
  struct Row {
    std::optional<int> stored;
    int highestOpen;
  } rows[] = {
      {std::nullopt, 1}, {1, 1}, {8, 8}, {15, 15},
      {16, 15},  // after the last level
      {0, 1},    // values only an outside edit leaves
      {-4, 1},
  };
  for (const Row& row : rows) {
    storeUnlocked(row.stored);
    EXPECT_EQ(LevelProgress::highestOpenLevel(), row.highestOpen) << row.stored.value_or(-99);
    EXPECT_EQ(LevelProgress::storedLevelsUnlocked(), row.stored.value_or(1));
  }
}

}  // namespace
