// The reminder handler over the stand-in notification service: every start cancels what
// is pending, then schedules one reminder a day for each text from the stored position.
#include "game/services/NotificationHandler.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/EventNames.h"
#include "engine/scene/SceneObject.h"
#include "game/common/ContentFolder.h"
#include "game/common/PersistedKeys.h"
#include "packages/notifications/LocalNotifications.h"
#include "packages/notifications/NotificationCentre.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempSettingsStore.h"

namespace {

using game::NotificationHandler;
namespace keys = game::keys;

// Starts the handler with chosen texts and stored values, then compares the events it caused with
// what the notification centre still holds.
class NotificationHandlerTest : public testing_support::EngineFixture {
 protected:
  testing_support::TempSettingsStore temp;
  testing_support::LogCapture log;
  notifications::NotificationCentre* centre = nullptr;
  NotificationHandler* handler = nullptr;

  NotificationHandlerTest() {
    // The data directory is set before the centre is added, so the centre finds the temporary
    // folder in place from the start.
    engine.device().setDataDirectory(temp.directory());
    centre = &engine.addModule<notifications::NotificationCentre>(engine);
  }

  void start(std::vector<std::string> texts) {
    loadScene("Launch", 0, [&] {
      auto& o = engine::SceneObject::create("NotificationHandler");
      // The texts are in place before the handler is created, as the builder leaves them.
      o.hide();
      handler = &o.add<NotificationHandler>();
      handler->Allnotificaiontexts = texts;
      // Showing the object is what lets the handler begin, by which time its list is filled.
      o.show();
    });
  }
  // The scheduled reminders as "message @ hours".
  std::vector<std::string> scheduled() const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.ev == engine::ev::Notification)
        out.push_back(e.text("message") + " @ " + std::to_string(int(std::get<double>(*e.find("delay_h")))));
    return out;
  }
  int cancels() const { return int(eventsNamed(engine::ev::NotificationsCancelled).size()); }
};

TEST_F(NotificationHandlerTest, EachTextFromTheStoredPositionIsScheduledOnItsOwnDayWithALeadingSpace) {
  // The delay follows the text's place in the list and not the order of scheduling: the text at
  // position i comes after (i + 1) * 24 hours. From position 1, "jump" is therefore at 48 and not
  // at 24.
  struct Row {
    const char* what;
    int stored;  // -100: nothing stored
    std::vector<std::string> scheduled;
  } rows[] = {
      {"nothing stored: from the first", -100, {" ride @ 24", " jump @ 48", " fly @ 72"}},
      {"from position 1", 1, {" jump @ 48", " fly @ 72"}},
      {"at the end of the texts", 3, {}},
      {"past the fourteen days", 20, {}},
      {"a negative position counts as past the end", -2, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The first row relies on nothing having been written yet, so it has to stay first; the later
    // rows overwrite the position.
    if (row.stored != -100) game::writeStored(keys::Notificationtimerindex, row.stored);
    // Events pile up over the whole test, so they are cleared to count only this row's start.
    events.clear();
    start({"ride", "jump", "fly"});
    EXPECT_EQ(scheduled(), row.scheduled);
    EXPECT_EQ(cancels(), 1) << "every start cancels first";
    // The centre is shared by the rows. Without the cancel, the second row would leave 3 + 2 = 5
    // pending instead of 2.
    EXPECT_EQ(centre->pending().size(), row.scheduled.size()) << "what the last start left";
  }
}

TEST_F(NotificationHandlerTest, WithoutTextsNothingIsScheduledAndThePendingOnesAreStillCancelled) {
  start({"ride", "jump"});
  // Makes sure there is something to cancel, or the empty list at the end would prove nothing.
  ASSERT_EQ(centre->pending().size(), 2u);
  events.clear();
  start({});
  EXPECT_TRUE(scheduled().empty());
  EXPECT_EQ(cancels(), 1);
  EXPECT_TRUE(centre->pending().empty());
}

TEST_F(NotificationHandlerTest, StopnotificationPutsThePositionBackToTheStart) {
  // From position 2 only "fly" would be scheduled. The stop value sends the position back to 0
  // first, so all three texts are.
  game::writeStored(keys::Notificationtimerindex, 2);
  game::writeStored(keys::Stopnotification, 1);
  start({"ride", "jump", "fly"});
  EXPECT_EQ(game::readStored(keys::Notificationtimerindex), 0);
  EXPECT_EQ(scheduled().size(), 3u);
}

TEST_F(NotificationHandlerTest, EachReminderHasANewNumberTheGamesNameAndItsRequestFields) {
  start(std::vector<std::string>(14, "again"));
  ASSERT_EQ(centre->pending().size(), 14u);
  std::set<int> ids;
  for (const auto& r : centre->pending()) {
    ids.insert(r.id);
    EXPECT_GE(r.id, 0);
    EXPECT_EQ(r.title, "Stunt Rider");
    EXPECT_EQ(r.ticker, "Ticker");
    EXPECT_EQ(r.message, " again");
  }
  // A set drops duplicates, so 14 entries mean that no two reminders share a number.
  EXPECT_EQ(ids.size(), 14u);
  // The fourteenth reminder is at 14 * 24 = 336 hours, and the field keeps that last value.
  EXPECT_EQ(handler->Timervalueinhrs, 336) << "the last is two weeks away";
}

TEST_F(NotificationHandlerTest, TheGamesTextsComeFromItsContentFile) {
  const auto texts = NotificationHandler::loadTexts(game::contentPath(NotificationHandler::kContentPath));
  EXPECT_EQ(texts.size(), std::size_t(NotificationHandler::kDays));
  // A missing file gives an empty list and a log line with its name, not an exception, so the
  // handler can still start without texts.
  const auto none = NotificationHandler::loadTexts(temp.directory() + "/no-such.json");
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(log.contains("no-such.json"));
}

}  // namespace
