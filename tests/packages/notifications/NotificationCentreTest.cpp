// The reminder service's stand-in keeps pending reminders in the data directory across
// launches, shows each when its time has come by the device clock, and survives a file it
// cannot read.
#include "packages/notifications/NotificationCentre.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/EventNames.h"
#include "engine/device/Device.h"
#include "packages/notifications/LocalNotifications.h"
#include "packages/notifications/NotificationBanner.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace notifications {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Every reminder carries the same id, so tests that schedule two also show that the second does
// not replace the first. The delay is given in hours and stored in seconds: 24 becomes 86400.
NotificationRequest reminder(const std::string& message, double hours) {
  NotificationRequest r;
  r.id = 42;
  r.delaySeconds = hours * 3600.0;
  r.title = "Stunt Rider";
  r.message = message;
  r.ticker = "Ticker";
  return r;
}

class NotificationCentreTest : public testing_support::EngineFixture {
 protected:
  NotificationCentreTest() {
    fs::create_directories(dataDir);
    engine.device().setDataDirectory(dataDir.string());
    // A fixed starting instant makes due times independent of when the test runs; tests then move
    // the clock by hand.
    engine.device().pinClock(engine::Device::Clock::from_time_t(1'800'000'000), 0.0);
  }
  ~NotificationCentreTest() override { fs::remove_all(dataDir); }

  // Reads one text field from each shown-reminder event, in the order they were recorded.
  std::vector<std::string> shown(std::string_view field) const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.ev == engine::ev::NotificationShown) out.push_back(e.text(field));
    return out;
  }

  // The process id keeps test processes running side by side out of each other's files. These
  // members are set up before the constructor body, in this order, so the log capture already
  // exists when the service is built.
  fs::path dataDir = fs::path(::testing::TempDir()) / ("reminders-" + std::to_string(getpid()));
  testing_support::LogCapture log;
  NotificationCentre* centre = &engine.addModule<NotificationCentre>(engine);
};

TEST_F(NotificationCentreTest, AReminderIsShownWhenItsTimeHasComeAsABannerWhereNoDesktopNotifierIs) {
  ASSERT_TRUE(LocalNotifications::Schedule(reminder(" Back on the ramps!", 24)));
  ASSERT_TRUE(LocalNotifications::Schedule(reminder(" Two days in.", 48)));
  const auto scheduled = eventsNamed(engine::ev::Notification);
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled[0].text("message"), " Back on the ramps!");
  EXPECT_EQ(*scheduled[1].find("delay_h"), engine::EventValue(48.0));

  runFrames(3);
  EXPECT_TRUE(shown("message").empty());
  // One second past the first reminder's 24 hours, and still almost a day short of the second's
  // 48, so exactly one is due.
  ASSERT_TRUE(engine.device().moveClock(24h + 1s));
  runFrames(1);
  EXPECT_EQ(shown("message"), std::vector<std::string>{" Back on the ramps!"});
  EXPECT_EQ(shown("where"), std::vector<std::string>{"banner"});
  ASSERT_NE(NotificationBanner::shown(), nullptr);
  EXPECT_EQ(NotificationBanner::shown()->title(), "Stunt Rider");
  EXPECT_EQ(centre->pending().size(), 1u) << "shown once, then gone from the pending ones";
  runSeconds(NotificationBanner::kSeconds + 0.5);
  EXPECT_EQ(NotificationBanner::shown(), nullptr) << "the banner goes after a few seconds";
}

TEST_F(NotificationCentreTest, PendingRemindersOutliveTheRunAndCancellingRemovesThemAll) {
  LocalNotifications::Schedule(reminder(" Tomorrow", 24));
  LocalNotifications::Schedule(reminder(" The day after", 48));
  runFrames(1);  // written at the end of the frame
  {
    // The next launch: a new service reading the same data directory.
    NotificationCentre again(engine);
    // The reminders come back in the order they were scheduled, so index 1 is the 48-hour one.
    ASSERT_EQ(again.pending().size(), 2u);
    EXPECT_EQ(again.pending()[1].message, " The day after");
    again.cancelAll();
    EXPECT_TRUE(again.pending().empty());
    // The event carries the number of reminders that were dropped, not the number left.
    EXPECT_EQ(*eventsNamed(engine::ev::NotificationsCancelled).back().find("pending"), engine::EventValue(2));
  }  // and when the service goes
  // No frame runs after the cancel, so the end-of-frame write cannot have saved it; the empty list
  // shows that the service wrote the file as it was destroyed.
  NotificationCentre third(engine);
  EXPECT_TRUE(third.pending().empty()) << "the cancel reached the file";
}

TEST_F(NotificationCentreTest, ADamagedFileIsReportedAndTheServiceStartsWithoutReminders) {
  // Three kinds of damage: text that is not JSON, an entry whose id has the wrong type, and valid
  // JSON that is not an object at the top.
  for (const char* text : {"{not json", R"({"pending": [{"id": "seven"}]})", R"([1, 2])"}) {
    SCOPED_TRACE(text);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // service reads it. Opening it also wipes what the previous round's service saved.
    std::ofstream(dataDir / NotificationCentre::kFileName) << text;
    NotificationCentre fresh(engine);
    EXPECT_TRUE(fresh.pending().empty());
    EXPECT_TRUE(fresh.schedule(reminder(" Still works", 24)));
    EXPECT_EQ(fresh.pending().size(), 1u);
  }
  // One report for each of the three files.
  EXPECT_EQ(log.count("are damaged"), 3);
}

// A refusal has to leave no trace but a single log line: nothing pending and no scheduling event.
TEST_F(NotificationCentreTest, AReminderIsNotTakenWhileNotificationsAreSwitchedOff) {
  centre->behaviour().allowed = false;
  EXPECT_FALSE(LocalNotifications::Schedule(reminder(" No", 24)));
  EXPECT_TRUE(centre->pending().empty());
  EXPECT_TRUE(eventsNamed(engine::ev::Notification).empty());
  EXPECT_EQ(log.count("switched off"), 1);
}

}  // namespace
}  // namespace notifications
