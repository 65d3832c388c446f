// Course files: what they carry, the kinds' defaults, repeats, and every malformed input
// reported naming the file and the field, costing the piece or the field it spoils, or the
// level when the course cannot be read at all.
#include "game/level/CourseFile.h"

#include <gtest/gtest.h>

#include <string>

#include "game/common/ContentFolder.h"
#include "tests/support/LogCapture.h"

namespace {

using game::CourseFile;
using game::CoursePiece;
using game::PieceKind;
using glm::vec3;

// A course around `pieces`; its finish is pieces[0], so the piece under test is pieces[1].
std::string course(const std::string& pieces) {
  // The finish keeps the course from drawing the "no finish" report, and "reward", "stars" and
  // "spawn" are filled in too, so a sound piece leaves the log empty and a report can be laid to
  // the piece under test. The text is spliced in raw after a comma, so it must be one or more JSON
  // values; an empty string would leave a trailing comma and spoil the whole document. "stars" is
  // fixed at 0, so a star piece passed in also draws the count report.
  return R"({"reward": 500, "stars": 0, "spawn": {"position": [0, 1, 0]}, "pieces": [{"kind": "finish"}, )" + pieces +
         "]}";
}

// The expected values are those written in the content file itself, so changing the sample course
// means changing this test with it.
TEST(CourseFileReading, TheSampleCourseReadsCleanly) {
  testing_support::LogCapture log;
  const auto c = CourseFile::load(game::contentPath("courses/sample.json"));
  ASSERT_TRUE(c) << c.error();
  // A successful result does not prove a clean file: a bad piece or field is only logged and the
  // course still loads. The empty log is what shows that nothing was dropped or replaced by a
  // default.
  EXPECT_TRUE(log.lines().empty()) << log.all();
  EXPECT_EQ(c->name, "Sample course");
  EXPECT_EQ(c->reward, 1000);
  EXPECT_EQ(c->stars, 3);
  EXPECT_EQ(c->spawn.position, vec3(0.f, 0.55f, -30.f));
  EXPECT_EQ(c->environment.light, game::CourseLight::noon);
  EXPECT_EQ(c->environment.fogStart, 40.f);
  EXPECT_EQ(c->environment.fogEnd, 260.f);
}

// The document has to agree with itself for the log to stay empty: "stars" is 1 because there is
// one star piece, and "fogEnd" 90 lies beyond "fogStart" 10. The platform comes third so that its
// index, 2, shows up in the paths checked at the end.
TEST(CourseFileReading, EveryTopLevelValueAndPieceFieldIsCarried) {
  testing_support::LogCapture log;
  const auto c = CourseFile::parse(R"({
    "name": "Docks", "reward": 1500, "stars": 1, "targetCount": -2,
    "spawn": {"position": [1, 2, 3], "rotation": [0, 90, 0], "onFoot": true},
    "environment": {"light": "evening", "fogStart": 10, "fogEnd": 90},
    "pieces": [
      {"kind": "finish"}, {"kind": "star"},
      {"kind": "platform", "name": "Lift", "tag": "Deck", "position": [4, 5, 6], "rotation": [0, 30, 0],
       "size": [3, 1, 3], "material": "wood", "body": {"type": "dynamic", "mass": 40, "gravity": false, "drag": 2},
       "trigger": {"offset": [0, 2, 0], "size": [3, 1, 3]},
       "settings": {"TargetPos": [0, 0, 20], "speed": 4},
       "props": {"RotateScript": {"counterwise": -1}}}
    ]})", "Docks.json");
  ASSERT_TRUE(c) << c.error();
  EXPECT_TRUE(log.lines().empty()) << log.all();
  EXPECT_EQ(c->file, "Docks.json");
  EXPECT_EQ(c->name, "Docks");
  EXPECT_EQ(c->reward, 1500);
  EXPECT_EQ(c->targetCount, -2);
  EXPECT_EQ(c->spawn.rotation, vec3(0.f, 90.f, 0.f));
  EXPECT_TRUE(c->spawnOnFoot);
  EXPECT_EQ(c->environment.light, game::CourseLight::evening);
  // Stops the test here when a piece was dropped, since indexing pieces[2] in a shorter list would
  // be undefined behaviour.
  ASSERT_EQ(c->pieces.size(), 3u);
  const CoursePiece& p = c->pieces[2];
  EXPECT_EQ(p.kind, PieceKind::platform);
  EXPECT_EQ(p.name, "Lift");
  EXPECT_EQ(p.tag, "Deck");
  EXPECT_EQ(p.pose.position, vec3(4.f, 5.f, 6.f));
  EXPECT_EQ(p.pose.rotation, vec3(0.f, 30.f, 0.f));
  EXPECT_EQ(p.size, vec3(3.f, 1.f, 3.f));
  EXPECT_EQ(p.material, "wood");
  EXPECT_EQ(p.body.type, game::BodyType::dynamic);
  EXPECT_EQ(p.body.mass, 40.f);
  EXPECT_FALSE(p.body.gravity);
  EXPECT_EQ(p.body.drag, 2.f);
  EXPECT_EQ(p.triggerOffset, vec3(0.f, 2.f, 0.f));
  EXPECT_EQ(p.triggerSize, vec3(3.f, 1.f, 3.f));
  EXPECT_EQ(p.where, "pieces[2]");
  // Settings stay as data for whoever builds the prop; its reports name the field.
  game::ContentFields settings = p.settings.fields();
  // Starts at a value other than the 4 in the file, so a read that returns true without storing
  // anything still fails.
  float speed = 0.f;
  EXPECT_TRUE(settings.read("speed", speed));
  EXPECT_EQ(speed, 4.f);
  // The path starts from the piece's place in the file, so a fault found later, while the prop is
  // being built, can still be traced to its line of the course.
  EXPECT_EQ(settings.fieldPath("speed"), "pieces[2].settings.speed");
  ASSERT_EQ(p.props.size(), 1u);
  EXPECT_EQ(p.props[0].name, "RotateScript");
  EXPECT_EQ(p.props[0].settings.path(), "pieces[2].props.RotateScript");
}

// Only "kind" is given, so each value checked below has to come from the ball's defaults, and
// leaving the fields out must not count as an error.
TEST(CourseFileReading, APieceLeftBareTakesItsKindsDefaults) {
  testing_support::LogCapture log;
  const auto c = CourseFile::parse(course(R"({"kind": "ball"})"), "t.json");
  ASSERT_TRUE(c);
  EXPECT_TRUE(log.lines().empty()) << log.all();
  const CoursePiece& ball = c->pieces[1];
  EXPECT_EQ(ball.name, "Ball");
  // One number fills all three axes, so this is a size of 2 by 2 by 2.
  EXPECT_EQ(ball.size, vec3(2.f));
  EXPECT_EQ(ball.material, "danger");
  EXPECT_EQ(ball.body.type, game::BodyType::kinematic) << "held still until its volume releases it";
  EXPECT_EQ(ball.pose.position, vec3(0.f));
  // An offset left out stays empty instead of becoming zero, which keeps "not given" distinct from
  // an offset of [0, 0, 0].
  EXPECT_FALSE(ball.triggerOffset.has_value());
}

// Two repeats multiply: 2 copies along z times 3 along x make 6 boxes, and the finish brings the
// list to 7. The first repeat runs fastest, so copy i stands at x = 1 + 5 * (i / 2) and z = 10 *
// (i % 2); copy 3 is at x = 6, z = 10.
TEST(CourseFileReading, RepeatsLayOutCopiesInAGrid) {
  testing_support::LogCapture log;
  const auto c = CourseFile::parse(
      course(R"({"kind": "box", "position": [1, 0, 0],
                 "repeat": [{"count": 2, "offset": [0, 0, 10]}, {"count": 3, "offset": [5, 0, 0]}]})"),
      "t.json");
  ASSERT_TRUE(c);
  EXPECT_TRUE(log.lines().empty()) << log.all();
  ASSERT_EQ(c->pieces.size(), 7u);
  const vec3 expected[] = {{1, 0, 0}, {1, 0, 10}, {6, 0, 0}, {6, 0, 10}, {11, 0, 0}, {11, 0, 10}};
  // The index is shifted by one because the finish holds pieces[0].
  for (int i = 0; i < 6; ++i) EXPECT_EQ(c->pieces[std::size_t(i + 1)].pose.position, expected[i]) << "copy " << i;
  // The copies share one entry in the file, so their paths all name pieces[1]. The first copy has
  // the bare path, while the fourth, at index 4 behind the finish, is marked #4.
  EXPECT_EQ(c->pieces[1].where, "pieces[1]");
  EXPECT_EQ(c->pieces[4].where, "pieces[1]#4");
}

// These faults leave no course to build: the text is no JSON object, there is no usable start, or
// there is no list of pieces. The caller gets the reason as the error value, and it is logged as
// well. An empty list of pieces is not among them; that loads with a report.
TEST(CourseFileReading, ACourseThatCannotBeReadRefusesTheLevelNamingFileAndField) {
  const struct {
    const char* text;
    const char* error;  // what the error value (and the report) says
  } cases[] = {
      {"{ not json", "bad.json: not JSON: line 1, column 4"},               // not JSON, and where
      {"[1, 2]", "bad.json: not a JSON object"},                            // JSON, but not an object
      {R"({"reward": 1, "stars": 0, "pieces": []})", "bad.json: spawn: missing"},  // nowhere to start
      {R"({"reward": 1, "stars": 0, "spawn": [0, 0, 0], "pieces": []})", "bad.json: spawn: not an object"},
      {R"({"reward": 1, "stars": 0, "spawn": {}, "pieces": []})", "bad.json: spawn.position: missing"},
      // a start that is not a point
      {R"({"reward": 1, "stars": 0, "spawn": {"position": [0, 0]}, "pieces": []})", "bad.json: spawn: not a pose"},
      {R"({"reward": 1, "stars": 0, "spawn": {"position": [0, 0, 0]}})", "bad.json: pieces: missing"},
      {R"({"reward": 1, "stars": 0, "spawn": {"position": [0, 0, 0]}, "pieces": {}})", "bad.json: pieces: not a list"},
  };
  // Each row gets its own capture, so a report from an earlier row cannot satisfy a later one. A
  // failed ASSERT leaves the whole test, and the rows after it are not run; a failed EXPECT lets
  // them go on.
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    const auto read = CourseFile::parse(c.text, "bad.json");
    ASSERT_FALSE(read) << c.text;
    // The expected text only has to occur somewhere in the message, so a row may give just the
    // part that matters.
    EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
    EXPECT_TRUE(log.contains("bad.json: ")) << c.text;
  }
}

// Relies on the content folder holding no course 99. Adding one would make the load succeed and
// this test fail.
TEST(CourseFileReading, AMissingFileRefusesTheLevelNamingIt) {
  testing_support::LogCapture log;
  const auto read = CourseFile::load(CourseFile::pathOf(99));
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("courses/99.json: cannot be read"), std::string::npos) << read.error();
  EXPECT_TRUE(log.contains("99.json: cannot be read")) << log.all();
}

// A fault in the kind, the place, the size or the repeats costs the whole piece, because no
// default could stand in for it sensibly, but the rest of the course still loads.
TEST(CourseFileReading, ABadPieceIsSkippedWithAReportNamingItsField) {
  // In the row with two counts of 20000 each count is within its own limit, but together they ask
  // for 20000 * 20000 = 400,000,000 pieces. The product therefore has to be checked as well as the
  // single counts.
  const struct {
    const char* piece;
    const char* report;
  } cases[] = {
      {R"({"position": [0, 0, 0]})", "t.json: pieces[1].kind: missing"},                    // no kind
      {R"({"kind": "rmap"})", "t.json: pieces[1].kind: \"rmap\" is not one of ground, road, ramp"},  // misspelt
      {R"({"kind": 3})", "t.json: pieces[1].kind: not a text"},
      {R"({"kind": "box", "position": [1, 2]})", "t.json: pieces[1].position: needs 3 numbers, has 2"},
      {R"({"kind": "box", "position": [1, "up", 2]})", "t.json: pieces[1].position: not a list of numbers"},
      {R"({"kind": "box", "rotation": 90})", "t.json: pieces[1].rotation: not a list of numbers"},
      {R"({"kind": "box", "size": [1, 0, 1]})", "t.json: pieces[1].size: must be above 0 on every axis"},
      {R"({"kind": "box", "size": [1, -2, 1]})", "t.json: pieces[1].size: must be above 0 on every axis"},
      {R"({"kind": "box", "repeat": [{"count": 0, "offset": [1, 0, 0]}]})",
       "t.json: pieces[1].repeat[0].count: must be from 1 to 20000"},
      {R"({"kind": "box", "repeat": [{"count": 3}]})", "t.json: pieces[1].repeat[0].offset: missing"},
      {R"({"kind": "box", "repeat": [5]})", "t.json: pieces[1].repeat[0]: not an object"},
      // a file asking for more objects than any course holds
      {R"({"kind": "box", "repeat": [{"count": 20000, "offset": [1, 0, 0]}, {"count": 20000, "offset": [0, 0, 1]}]})",
       "t.json: pieces[1].repeat: makes more pieces than the 20000 a course may hold"},
      {R"({"kind": "trigger"})", "t.json: pieces[1].tag: a trigger needs a tag or a name"},  // nobody would hear it
      {R"(7)", "t.json: pieces[1]: not an object"},
  };
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    const auto read = CourseFile::parse(course(c.piece), "t.json");
    ASSERT_TRUE(read) << c.piece;
    // The one piece left is the finish. A bad repeat must not leave the original box behind as a
    // single copy.
    EXPECT_EQ(read->pieces.size(), 1u) << c.piece << " should be skipped";
    EXPECT_TRUE(log.contains(c.report)) << c.piece << "\n" << log.all();
  }
}

// Here the piece survives and only the faulty value falls back. In the first row the mass of 0
// becomes 10 while "dynamic", from the same "body", is kept.
TEST(CourseFileReading, ABadFieldWithADefaultCostsOnlyThatField) {
  const struct {
    const char* piece;
    const char* report;
    // A plain function pointer, so the lambdas in the table must not capture anything. Each gets
    // the loaded piece and says whether the fallback, or the value that should be left alone, is
    // in place.
    bool (*kept)(const CoursePiece&);
  } cases[] = {
      {R"({"kind": "box", "body": {"type": "dynamic", "mass": 0}})", "t.json: pieces[1].body.mass: must be above 0",
       [](const CoursePiece& p) { return p.body.type == game::BodyType::dynamic && p.body.mass == 10.f; }},
      {R"({"kind": "box", "body": {"type": "floaty"}})",
       "t.json: pieces[1].body.type: \"floaty\" is not one of static, kinematic, dynamic",
       [](const CoursePiece& p) { return p.body.type == game::BodyType::fixed; }},
      {R"({"kind": "box", "material": 4})", "t.json: pieces[1].material: not a text",
       [](const CoursePiece& p) { return p.material == "wood"; }},
      {R"({"kind": "box", "colour": "red"})", "t.json: pieces[1].colour: not a field of this record",  // misspelt
       [](const CoursePiece& p) { return p.material == "wood"; }},
      {R"({"kind": "star", "tag": "Coin"})", "t.json: pieces[1].tag: not a field of this record",  // a star is "Star"
       [](const CoursePiece& p) { return p.tag.empty(); }},
      {R"({"kind": "road", "body": {"type": "dynamic"}})", "t.json: pieces[1].body: not a field of this record",
       [](const CoursePiece& p) { return p.body.type == game::BodyType::fixed; }},
      {R"({"kind": "ring", "trigger": {"size": [0, 1, 1]}})", "t.json: pieces[1].trigger.size: must be above 0",
       [](const CoursePiece& p) { return !p.triggerSize.has_value(); }},
      {R"({"kind": "box", "props": {"RotateScript": 5}})", "t.json: pieces[1].props.RotateScript: not an object",
       [](const CoursePiece& p) { return p.props.empty(); }},
      // kept: it may be meant for logic to come, but is most likely misspelt
      {R"({"kind": "trigger", "tag": "Savepiont"})", "t.json: pieces[1].tag: \"Savepiont\" is not a tag the course reacts to",
       [](const CoursePiece& p) { return p.tag == "Savepiont"; }},
  };
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    const auto read = CourseFile::parse(course(c.piece), "t.json");
    ASSERT_TRUE(read) << c.piece;
    // Guards the pieces[1] below: if the piece had been skipped, only the finish at index 0 would
    // be there.
    ASSERT_EQ(read->pieces.size(), 2u) << c.piece << " should be kept";
    EXPECT_TRUE(c.kept(read->pieces[1])) << c.piece;
    EXPECT_TRUE(log.contains(c.report)) << c.piece << "\n" << log.all();
  }
}

// None of these faults refuses the level: each row must load and leave its report. The files are
// written out whole, without course(), because the fields around the pieces are what is tested.
TEST(CourseFileReading, TopLevelValuesAreCheckedAgainstTheCourse) {
  const struct {
    const char* text;
    const char* report;
  } cases[] = {
      {R"({"reward": -5, "stars": 0, "spawn": {"position": [0, 0, 0]}, "pieces": [{"kind": "finish"}]})",
       "c.json: reward: must not be below 0"},
      {R"({"stars": 0, "spawn": {"position": [0, 0, 0]}, "pieces": [{"kind": "finish"}]})", "c.json: reward: missing"},
      // the star count follows the star pieces
      {R"({"reward": 1, "stars": 3, "spawn": {"position": [0, 0, 0]}, "pieces": [{"kind": "finish"}, {"kind": "star"}]})",
       "c.json: stars: 3 but the course has 1 star pieces; 1 it is"},
      {R"({"reward": 1, "stars": 0, "spawn": {"position": [0, 0, 0]}, "pieces": []})",
       "c.json: pieces: no finish: the level cannot be completed"},
      {R"({"reward": 1, "stars": 0, "spawn": {"position": [0, 0, 0]}, "pieces": [{"kind": "finish"}],
           "environment": {"fogStart": 100, "fogEnd": 50}})",
       "c.json: environment.fogEnd: must be beyond fogStart; both keep their defaults"},
      {R"({"reward": 1, "stars": 0, "spawn": {"position": [0, 0, 0]}, "pieces": [{"kind": "finish"}],
           "environment": {"light": "dusk"}})",
       "c.json: environment.light: \"dusk\" is not one of noon, evening, overcast"},
      {R"({"reward": 1, "stars": 0, "spawn": {"position": [0, 0, 0], "height": 2}, "pieces": [{"kind": "finish"}]})",
       "c.json: spawn.height: not a field of this record"},
  };
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    const auto read = CourseFile::parse(c.text, "c.json");
    ASSERT_TRUE(read) << c.text;
    EXPECT_TRUE(log.contains(c.report)) << c.text << "\n" << log.all();
    // Matters for the row with -5 and the row with no reward at all: neither may hand the game a
    // negative reward.
    EXPECT_GE(read->reward, 0);
  }
  testing_support::LogCapture log;
  // Picks its row by position: index 2 is the course that claims 3 stars but has one star piece. A
  // row inserted above it would shift the index. The pieces win over the claim, so the count ends
  // as 1.
  const auto stars = CourseFile::parse(std::string(cases[2].text), "c.json");
  EXPECT_EQ(stars->stars, 1);
}

}  // namespace
