// Every course ridden by the bot through the real game, headless: it reaches the finish
// with every star of the course, within the time its line is allowed; and a recorded run
// played back ends as recorded, twice, while a replay of a course that changed is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/EventNames.h"
#include "game/level/CourseFile.h"
#include "tests/flows/FlowRun.h"

namespace {

using flows::FlowRun;
namespace ev = engine::ev;

// One frame a physics step: the run takes as few frames as it can.
FlowRun ride(const std::vector<std::string>& args) {
  std::vector<std::string> all{"--frame-time", "0.02"};
  all.insert(all.end(), args.begin(), args.end());
  return FlowRun::play("bot_ride.script", {.extraArgs = all});
}

class CourseCheck : public testing::TestWithParam<int> {};

TEST_P(CourseCheck, TheBotFinishesWithEveryStarInItsTime) {
  const int level = GetParam();
  auto course = game::CourseFile::load(game::CourseFile::pathOf(level));
  ASSERT_TRUE(course) << course.error();
  ASSERT_FALSE(course.value().bot.waypoints.empty()) << "the course has no line for the bot";

  const FlowRun run = ride({"--level", std::to_string(level), "--bot"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const flows::Step summary = run.trail.expect(ev::RunSummary, {{"level", level}});
  ASSERT_TRUE(summary) << run.output;
  const nlohmann::json& s = *summary.line;
  EXPECT_TRUE(s["finished"].get<bool>()) << s.dump();
  EXPECT_EQ(s["stars"].get<int>(), course.value().stars) << s.dump();
  EXPECT_EQ(s["of"].get<int>(), course.value().stars);
  EXPECT_LE(s["seconds"].get<double>(), double(course.value().bot.seconds)) << s.dump();
  EXPECT_EQ(run.trail.count(ev::ReportAction, {{"action", "Lvl_Win"}}), 1) << "the level is won, targets and all";
  EXPECT_EQ(run.trail.count(ev::ReportAction, {{"action", "Lvl_Fail"}}), 0);
  EXPECT_GT(s["cash"].get<int>(), 0);
  // The table of the course check: level, time, stars, crashes.
  std::printf("course %2d  %-16s %6.2f s  stars %d/%d  crashes %d\n", level, course.value().name.c_str(),
              s["seconds"].get<double>(), s["stars"].get<int>(), course.value().stars, s["crashes"].get<int>());
}

INSTANTIATE_TEST_SUITE_P(EveryCourse, CourseCheck, testing::Range(1, 16),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeAll(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(Replay, ARecordedRunPlaysBackToTheSameWorldTwiceAndAChangedOneIsRefused) {
  flows::DataDir files;
  const std::string tape = files.path + "/run.json";
  const FlowRun recorded = ride({"--level", "2", "--bot", "--record", tape});
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  const flows::Step original = recorded.trail.expect(ev::RunSummary);
  ASSERT_TRUE(original);

  for (int time = 1; time <= 2; ++time) {
    const FlowRun replay = ride({"--replay", tape});
    ASSERT_EQ(replay.exitCode, 0) << "playback " << time << ": " << replay.output;
    const flows::Step end = replay.trail.expect(ev::RunSummary);
    ASSERT_TRUE(end);
    EXPECT_EQ(end.text("hash"), original.text("hash")) << "playback " << time;
    EXPECT_EQ((*end.line)["seconds"], (*original.line)["seconds"]);
    EXPECT_EQ(end.number("stars"), original.number("stars"));
  }

  // The same controls on a course that is not the one recorded: refused, naming why.
  nlohmann::json edited = nlohmann::json::parse(readAll(tape));
  edited["courseHash"] = "0123456789abcdef";
  writeAll(tape, edited.dump());
  const FlowRun refused = ride({"--replay", tape});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.output.find("has changed since the run was recorded"), std::string::npos) << refused.output;
}

TEST(Replay, ControlsThatDifferFromTheRecordingEndElsewhereAndSaySo) {
  flows::DataDir files;
  const std::string tape = files.path + "/run.json";
  ASSERT_EQ(ride({"--level", "1", "--bot", "--record", tape}).exitCode, 0);
  nlohmann::json run = nlohmann::json::parse(readAll(tape));
  // Half a second of full right lock in the middle of the run.
  auto& steps = run["steps"];
  for (std::size_t i = 200; i < 225 && i < steps.size(); ++i) steps[i][2] = 1.0;
  writeAll(tape, run.dump());
  const FlowRun replay = ride({"--replay", tape});
  EXPECT_EQ(replay.exitCode, 1) << replay.output;
  EXPECT_NE(replay.output.find("ended otherwise than recorded"), std::string::npos) << replay.output;
}

}  // namespace
