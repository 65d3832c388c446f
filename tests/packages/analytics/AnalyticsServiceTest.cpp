// The analytics service checks its dependencies on its own thread, takes events only while
// collection is on, and writes them to the event log and its events file.
#include "packages/analytics/AnalyticsService.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/EventNames.h"
#include "engine/device/Device.h"
#include "packages/analytics/App.h"
#include "packages/analytics/Crashlytics.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace analytics {
namespace {

namespace fs = std::filesystem;

// Members are built before the constructor's body runs, so the service already exists when the
// data directory is set; no event is logged before that.
class AnalyticsServiceTest : public testing_support::EngineFixture {
 protected:
  AnalyticsServiceTest() {
    fs::create_directories(dataDir);
    engine.device().setDataDirectory(dataDir.string());
  }
  // Tests in one process share the same path, so the folder is cleared each time; otherwise lines
  // of one test would be counted in the next.
  ~AnalyticsServiceTest() override { fs::remove_all(dataDir); }

  // Expects one JSON object per line. A missing file gives an empty list, while a blank or broken
  // line makes the parser throw and fails the test.
  std::vector<nlohmann::json> fileLines() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(dataDir / AnalyticsService::kEventsFile);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }

  // The process id keeps test runs that go on side by side out of each other's folder.
  fs::path dataDir = fs::path(::testing::TempDir()) / ("analytics-" + std::to_string(getpid()));
  testing_support::LogCapture log;
  AnalyticsService& service = engine.addModule<AnalyticsService>(engine);
};

TEST_F(AnalyticsServiceTest, TheDependencyCheckCompletesOnTheServicesThreadWithItsStatus) {
  for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
    service.behaviour().status = status;
    std::atomic<bool> done{false}, onWorker{false};
    // Starts at a status that neither round uses, so a match can only come from the callback.
    std::atomic<DependencyStatus> found{DependencyStatus::UnavailableOther};
    App::CheckAndFixDependenciesAsync([&](DependencyStatus s) {
      onWorker = service.worker().onWorker();
      found = s;
      // Set last: once it reads true, the thread and the status have been stored too.
      done = true;
    });
    // 0.4 s and then 0.2 s more check both sides of the half second.
    runSeconds(0.4);
    EXPECT_FALSE(done) << "the check takes half a second";
    runSeconds(0.2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(onWorker);
    EXPECT_EQ(found, status);
  }
  EXPECT_EQ(App::GetInstance(), &service.app());
}

TEST_F(AnalyticsServiceTest, EventsAreTakenOnlyWhileCollectionIsOnAndGoToTheLogAndTheFile) {
  // Dropped, not kept for later: after collection is switched on, the log below holds two events
  // and not three.
  Analytics::LogEvent("Admob_INT_Request", {{"", ""}});
  EXPECT_TRUE(eventsNamed(std::string(engine::ev::Analytics)).empty()) << "collection is off at start";

  Analytics::SetAnalyticsCollectionEnabled(true);
  Crashlytics::SetCrashlyticsCollectionEnabled(true);
  EXPECT_TRUE(service.crashCollection());
  // These three frames are where the frame number 3 in the file's second line comes from.
  runFrames(3);
  Analytics::LogEvent("Admob_INT_Loaded", {{"", ""}});  // one parameter, empty name and value
  Analytics::LogEvent("Level_End", {{"level", "3"}, {"stars", "2"}});

  const auto logged = eventsNamed(std::string(engine::ev::Analytics));
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0].text("name"), "Admob_INT_Loaded");
  ASSERT_NE(logged[0].find("param"), nullptr) << "the empty parameter is kept";
  EXPECT_EQ(logged[0].text("param"), "");
  EXPECT_EQ(logged[0].text("value"), "");
  // The first parameter takes the plain names "param" and "value", the next ones carry a number.
  // Here "level" is in "param" and "stars" in "param1".
  EXPECT_EQ(logged[1].text("param1"), "stars");
  EXPECT_EQ(logged[1].text("value1"), "2");

  const auto lines = fileLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "Admob_INT_Loaded");
  EXPECT_EQ(lines[0]["param"], "");
  // The values stay strings in the file: "3" is compared as text, whereas the frame is a number.
  EXPECT_EQ(lines[1]["value"], "3");
  EXPECT_EQ(lines[1]["frame"], 3);
}

TEST_F(AnalyticsServiceTest, TheServiceRefusesWhatItCannotTake) {
  // Collection has to be on, since while it is off an event is dropped without an exception and
  // the refusals below could not be seen.
  Analytics::SetAnalyticsCollectionEnabled(true);
  // Each row breaks one rule. The long event name has 43 characters and the long parameter name
  // 46, both over forty; the last two rows use the acceptable name "ok", so that only the
  // parameter can be at fault.
  const struct {
    const char* name;
    std::vector<Parameter> parameters;
  } refused[] = {
      {"", {}},                                                 // no name
      {"1st_event", {}},                                        // starts with a digit
      {"ad request", {}},                                       // a space
      {"An_event_name_that_runs_on_past_forty_chars", {}},       // too long
      {"ok", {{"a_parameter_name_that_runs_on_past_forty_chars", ""}}},  // parameter name too long
      {"ok", {{"long", std::string(101, 'x')}}},                // value too long
  };
  for (const auto& r : refused) EXPECT_THROW(Analytics::LogEvent(r.name, r.parameters), AnalyticsError) << r.name;
  // A refused event leaves nothing behind in the log.
  EXPECT_TRUE(eventsNamed(std::string(engine::ev::Analytics)).empty());

  service.behaviour().collectionFails = true;
  EXPECT_THROW(Analytics::SetAnalyticsCollectionEnabled(true), AnalyticsError);
  EXPECT_THROW(Crashlytics::SetCrashlyticsCollectionEnabled(true), AnalyticsError);
}

TEST_F(AnalyticsServiceTest, AnEventsFileThatCannotBeWrittenIsReportedOnceAndTheLogGoesOn) {
  // The folder is replaced by a plain file of the same name, so no events file can be opened
  // beneath that path.
  fs::remove_all(dataDir);
  // The stream is a temporary and closes at the end of the statement, so the file is in place
  // before the first event.
  std::ofstream(dataDir.string()) << "a file where the data folder should be";
  Analytics::SetAnalyticsCollectionEnabled(true);
  Analytics::LogEvent("First", {});
  Analytics::LogEvent("Second", {});
  // Both events meet the unwritable file, yet there is one report, and both still reach the event
  // log.
  EXPECT_EQ(log.count("cannot write the events file"), 1);
  EXPECT_EQ(eventsNamed(std::string(engine::ev::Analytics)).size(), 2u);
  // The fixture's destructor then finds nothing at this path, which remove_all accepts without an
  // error.
  fs::remove(dataDir);
}

}  // namespace
}  // namespace analytics
