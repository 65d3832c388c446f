// The analytics controller over the stand-in analytics service.
#include "game/services/FirebaseController.h"

#include <gtest/gtest.h>

#include "engine/core/EventNames.h"
#include "engine/scene/SceneObject.h"
#include "packages/analytics/App.h"
#include "packages/analytics/AnalyticsService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempSettingsStore.h"

namespace {

using game::FirebaseController;

// Runs the controller against an analytics service whose status and failures a test can set. The
// dependency check takes time, so most results depend on how long the scene has run.
class FirebaseControllerTest : public testing_support::EngineFixture {
 protected:
  testing_support::TempSettingsStore temp;
  testing_support::LogCapture log;
  analytics::AnalyticsService& service = engine.addModule<analytics::AnalyticsService>(engine);
  FirebaseController* controller = nullptr;

  FirebaseControllerTest() {
    // Set before any scene is loaded, so files written in the data directory go to the test's
    // temporary folder.
    engine.device().setDataDirectory(temp.directory());
    engine::Log::setEnabled(true);
  }
  ~FirebaseControllerTest() override { engine::Log::setEnabled(false); }

  // A test that wants a failure sets the service's behaviour before calling this, because the
  // controller begins its check once it is created.
  void start() {
    loadScene("Launch", 0, [this] { controller = &engine::SceneObject::create("Firebase").add<FirebaseController>(); });
    runFrames(1);
  }
  int logged() const { return int(eventsNamed(std::string(engine::ev::Analytics)).size()); }
  int errors() const {
    int n = 0;
    // The comparison counts as 1 or 0, so this adds up the lines at error level.
    for (const auto& [level, text] : log.lines()) n += level == engine::LogLevel::Error;
    return n;
  }
};

TEST_F(FirebaseControllerTest, EventsWaitForTheCheckAndAreThenLoggedWithTheirOneParameter) {
  start();
  EXPECT_EQ(FirebaseController::Instance.get(), controller);
  controller->LogFirebaseEvent("Admob_BAN_Request", "", "");
  // The waits add up to 0.6 s. At 0.4 s the check is still running and at 0.6 s it is done, so one
  // event is sent before each of these points and both must be dropped.
  runSeconds(0.4);
  EXPECT_FALSE(controller->IsFirebaseInitialized()) << "the check takes its time";
  controller->LogFirebaseEvent("Admob_BAN_Loaded", "", "");
  runSeconds(0.2);
  ASSERT_TRUE(controller->IsFirebaseInitialized());
  EXPECT_EQ(controller->app(), analytics::App::GetInstance());
  EXPECT_EQ(controller->isFirebaseInit(), FirebaseController::InitResult::Success);
  EXPECT_TRUE(service.analyticsCollection());
  EXPECT_TRUE(service.crashCollection());
  EXPECT_EQ(logged(), 0) << "what came before is dropped, not kept for later";

  controller->LogFirebaseEvent("Admob_BAN_Show", "", "");
  const auto events = eventsNamed(std::string(engine::ev::Analytics));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].text("name"), "Admob_BAN_Show");
  // The event is sent with an empty parameter name and value, and the param field is still
  // present.
  EXPECT_NE(events[0].find("param"), nullptr);
  EXPECT_TRUE(log.contains("Firebase dependency status=Available"));
}

TEST_F(FirebaseControllerTest, WithoutItsDependenciesTheGameRunsWithEveryEventDroppedAndOneErrorLine) {
  service.behaviour().status = analytics::DependencyStatus::UnavailableMissing;
  start();
  runSeconds(1.0);
  // Sent well after the check has finished, so these are dropped because the service is
  // unavailable and not because it is early.
  for (int i = 0; i < 5; ++i) controller->LogFirebaseEvent("Admob_INT_Request", "", "");
  runSeconds(1.0);
  EXPECT_FALSE(controller->IsFirebaseInitialized());
  EXPECT_EQ(controller->app(), nullptr);
  EXPECT_EQ(logged(), 0);
  EXPECT_FALSE(service.analyticsCollection());
  EXPECT_TRUE(log.contains("Firebase dependency status=UnavailableMissing"));
  EXPECT_TRUE(log.contains("firebase dependency not available"));
  // The failed check accounts for the one error. Five dropped events add none, so a game without
  // the service does not fill its log.
  EXPECT_EQ(errors(), 1) << log.all();
  EXPECT_TRUE(log.contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
}

TEST_F(FirebaseControllerTest, AFailedInitialisationOrARefusedEventIsLoggedAndTheGameGoesOn) {
  service.behaviour().collectionFails = true;
  start();
  runSeconds(1.0);
  EXPECT_FALSE(controller->IsFirebaseInitialized());
  // The two queries differ on purpose here: this result is set when initialisation begins, while
  // IsFirebaseInitialized stays false until it has gone through.
  EXPECT_EQ(controller->isFirebaseInit(), FirebaseController::InitResult::Success) << "set as initialisation starts";
  EXPECT_TRUE(log.contains("Firebase Init Exception=analytics collection could not be switched on"));
  controller->LogFirebaseEvent("Admob_INT_Request", "", "");
  EXPECT_EQ(logged(), 0);

  // Initialised after all, an event the service refuses costs only itself.
  service.behaviour().collectionFails = false;
  // Called directly, without a new dependency check, so the controller is ready at once and no
  // time has to run before the next events.
  controller->InitializeFirebase();
  controller->LogFirebaseEvent("not an event name", "", "");
  controller->LogFirebaseEvent("Admob_INT_Loaded", "", "");
  EXPECT_TRUE(log.contains("----- FireBaseException___\"not an event name\" is not a valid event name"));
  // Nothing was logged before the second attempt and the refused name adds nothing, so the one
  // event is the valid one sent after it.
  EXPECT_EQ(logged(), 1);
}

}  // namespace
