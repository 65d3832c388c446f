// The services the engine installs, and what code gets when one is missing.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Installed.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempSettingsStore.h"

namespace {

// No store is installed beforehand, so the current one has to be the engine's own default. It
// keeps values in memory only, and a value just set can be read back at once.
TEST(Services, WithoutAStoreTheEngineInstallsOneInMemory) {
  engine::Engine e;
  ASSERT_EQ(engine::SettingsStore::current(), &e.defaultSettings());
  EXPECT_TRUE(engine::settings().inMemory());
  engine::settings().setInt("Totalcash", 500);
  EXPECT_EQ(engine::settings().getInt("Totalcash"), 500);
  EXPECT_TRUE(engine::settings().allSaved()) << "nothing waits for a file";
  EXPECT_EQ(engine::settings().filePath(), "");
}

TEST(Services, AStoreInstalledBeforeOrAfterTheEngineIsTheOneInUse) {
  {
    // The inner block ends this engine and store before the second pair is built, so each half
    // starts with nothing installed. Locals die in reverse order, so here the engine goes before
    // the store it found.
    testing_support::TempSettingsStore before;
    engine::Engine e;
    EXPECT_EQ(engine::SettingsStore::current(), &before.store());
  }
  engine::Engine e;
  testing_support::TempSettingsStore after;
  EXPECT_EQ(engine::SettingsStore::current(), &after.store());
}

TEST(Services, AServiceThatIsNotInstalledIsReportedByNameInsteadOfDereferencingNull) {
  testing_support::LogCapture log;
  // One row per service: no engine lives here, so none is installed.
  struct Row {
    // The exact text that both the exception and the log must contain.
    const char* name;
    void (*use)();
  } rows[] = {
      {"the clock (engine::time())", [] { engine::time(); }},
      {"the settings store (engine::settings())", [] { engine::settings(); }},
      {"the scene manager (engine::scenes())", [] { engine::scenes(); }},
      {"the template library (engine::templates())", [] { engine::templates(); }},
      {"the input (engine::input())", [] { engine::input(); }},
      {"the device (engine::device())", [] { engine::device(); }},
      {"the random source (engine::random())", [] { engine::random(); }},
      {"the main-thread dispatcher (engine::dispatcher())", [] { engine::dispatcher(); }},
      {"the scene (SceneObject::create)", [] { engine::SceneObject::create("Orphan"); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    try {
      row.use();
      // This does not end the test, so the remaining rows are still tried.
      ADD_FAILURE() << "no exception";
    } catch (const engine::MissingService& e) {
      EXPECT_NE(std::string(e.what()).find(row.name), std::string::npos) << e.what();
    }
    // The capture is not cleared between rows. That works because no row's name is part of
    // another's, so an earlier report cannot satisfy a later row.
    EXPECT_TRUE(log.contains(row.name));
  }
}

}  // namespace
