/*
 * Writes events through the log and reads them back in three ways: as JSON lines from a file, as
 * error reports and through a listener. The time stamps come from whichever Time is installed, so
 * the first test installs its own and takes it out again. The failure test also swaps the
 * process-wide log output for a sink and puts it back before it checks the results.
 */
#include "engine/core/EventLog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/EventNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

TEST(EventLog, WritesOneJsonObjectALineWithTimesAndFields) {
  Time time;
  Time::install(&time);
  // One frame of 0.2 s gives the events their expected "t" of 0.2 and "frame" of 1.
  time.beginFrame(0.2f);
  // The process id keeps test runs side by side from writing to the same file.
  const std::string path = ::testing::TempDir() + "events-" + std::to_string(getpid()) + ".jsonl";
  {
    // The inner scope ends the log before its file is read.
    EventLog log;
    ASSERT_TRUE(log.openFile(path));
    log.emit(engine::ev::Cash, {{"before", 0}, {"after", 5000}, {"by", "Addcash"}});
    log.emit(engine::ev::Toast, {{"text", "say \"hi\"\n"}});
  }
  Time::install(nullptr);
  std::ifstream in(path);
  std::string line;
  std::vector<nlohmann::json> lines;
  while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["ev"], "cash");
  EXPECT_EQ(lines[0]["after"], 5000);
  EXPECT_EQ(lines[0]["by"], "Addcash");
  EXPECT_NEAR(lines[0]["t"].get<double>(), 0.2, 1e-6);
  EXPECT_EQ(lines[0]["frame"], 1);
  EXPECT_EQ(lines[1]["text"], "say \"hi\"\n");
  std::remove(path.c_str());
}

// A log that cannot be written (a full disk) used to be an empty file and a run that passed.
TEST(EventLog, AWriteThatFailsIsReportedOnceAndTheLogSaysSo) {
  std::vector<std::string> reports;
  Log::setStderr(false);
  const int sink = Log::addSink([&](LogLevel, std::string_view text) { reports.emplace_back(text); });
  EventLog log;
  // Linux lets this device be opened but fails writes to it with "no space left", so the error
  // first shows at an emit.
  ASSERT_TRUE(log.openFile("/dev/full"));
  EXPECT_TRUE(log.writeError().empty());
  log.emit("cash", {{"after", 5}});
  log.emit("cash", {{"after", 6}});
  // Undone before the ASSERT below, which would leave the test early and the sink pointing at a
  // dead vector.
  Log::removeSink(sink);
  Log::setStderr(true);
  EXPECT_EQ(log.writeError(), "cannot write /dev/full: No space left on device");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "event log: cannot write /dev/full: No space left on device; later events are not written");
  EXPECT_FALSE(log.close());

  const std::string path = ::testing::TempDir() + "events-ok-" + std::to_string(getpid()) + ".jsonl";
  // Opening another file clears the earlier error: close reports success again.
  ASSERT_TRUE(log.openFile(path));
  log.emit("cash", {{"after", 7}});
  EXPECT_TRUE(log.close()) << log.writeError();
  std::remove(path.c_str());
}

TEST(EventLog, ListenersSeeEventsAndCanLeave) {
  EventLog log;
  std::vector<std::string> seen;
  const int id = log.addListener([&](const Event& e) { seen.push_back(e.ev + ":" + e.text("page")); });
  log.emit(engine::ev::PageShown, {{"page", "Menupage"}});
  log.removeListener(id);
  log.emit(engine::ev::PageHidden, {{"page", "Menupage"}});
  EXPECT_EQ(seen, std::vector<std::string>{"page.shown:Menupage"});
  EXPECT_FALSE(log.openFile("/nonexistent-dir/x/events.jsonl"));
}

}  // namespace
}  // namespace engine
