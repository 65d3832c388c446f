// A bike's tuning file: values over the defaults, and every malformed value reported
// naming the file and the field, costing only that field.
#include "game/vehicles/BikeTuning.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundLibrary.h"
#include "game/common/ContentFolder.h"
#include "tests/support/LogCapture.h"

namespace {

using game::BikeSetting;
using game::BikeTuning;

// Reads the real content file, so changing one of the values checked here in Bike1.json has to be
// matched in this test.
TEST(BikeTuningFile, TheShippedTestBikeReadsCleanlyOverTheDefaults) {
  testing_support::LogCapture log;
  const BikeTuning t = BikeTuning::load(game::contentPath("vehicles/Bike1.json"));
  EXPECT_TRUE(log.lines().empty()) << log.all();
  EXPECT_EQ(t.mass, 1000.f);
  // The default weight is 1000, so 300 can only have come from the file, as can the mass of 1000
  // against a default of 250.
  EXPECT_EQ(t.wheels.Weight, 300.f);
  EXPECT_EQ(t.wheels.Radius, 0.3f) << "not in the file: the default";
  EXPECT_EQ(t.setting.stiffness, 3.f);
  // Equal to the default power, so this pins the resulting value but does not show whether the
  // file sets it.
  EXPECT_EQ(t.setting.bikePower, 120.f);
  EXPECT_EQ(t.setting.gears, BikeSetting{}.gears);
  ASSERT_EQ(t.setting.hitGround.size(), 2u);
  EXPECT_EQ(t.setting.hitGround[1].tag, "gravel");
  EXPECT_TRUE(t.setting.hitGround[1].grounded);
  ASSERT_NE(t.setting.hitGround[1].groundSound, nullptr);
  EXPECT_EQ(t.setting.hitGround[1].groundSound->name(), engine::SoundLibrary::kGravelRoll);
  // The default mode is simple, so the file has to ask for touch.
  EXPECT_EQ(t.controlMode, game::ControlMode::touch) << "ready for the on-screen controls";
  EXPECT_TRUE(t.activeControl);
}

// Most of the values differ from the defaults, for example mass 420 against 250 and springs 30000
// against 35000, so a field the parser skipped would show up as its default.
TEST(BikeTuningFile, EveryValueCanBeSet) {
  testing_support::LogCapture log;
  const BikeTuning t = BikeTuning::parse(R"({
    "Body": {"mass": 420},
    "BikeControl": {"controlMode": "touch", "activeControl": false},
    "BikeSetting": {"showNormalGizmos": true, "maxWheelie": 30, "speedWheelie": 20, "slipBrake": 2.5,
      "springs": 30000, "dampers": 3000, "bikePower": 100, "shiftPower": 140, "brakePower": 7000,
      "shiftCentre": [0, -0.5, 0.1], "maxSteerAngle": 25, "maxTurn": 1.2, "shiftDownRPM": 1400,
      "shiftUpRPM": 4200, "idleRPM": 800, "stiffness": 2, "automaticGear": false, "gears": [-8, 8, 5, 3],
      "LimitBackwardSpeed": 50, "LimitForwardSpeed": 200,
      "hitGround": [{"tag": "sand", "grounded": true, "brakeSound": "SkidGravel", "groundSound": "RollGravel",
                     "brakeColor": [0.9, 0.8, 0.5, 0.6]}]},
    "WheelSetting": {"Radius": 0.32, "Weight": 150, "Distance": 0.25}
  })", "Test.json");
  // An unknown field name would be logged, so an empty log also shows that every name in this text
  // is recognised.
  EXPECT_TRUE(log.lines().empty()) << log.all();
  const BikeSetting& s = t.setting;
  EXPECT_EQ(t.mass, 420.f);
  EXPECT_EQ(t.controlMode, game::ControlMode::touch);
  EXPECT_FALSE(t.activeControl);
  EXPECT_TRUE(s.showNormalGizmos);
  EXPECT_EQ(s.maxWheelie, 30.f);
  EXPECT_EQ(s.speedWheelie, 20.f);
  EXPECT_EQ(s.slipBrake, 2.5f);
  EXPECT_EQ(s.springs, 30000.f);
  EXPECT_EQ(s.dampers, 3000.f);
  EXPECT_EQ(s.bikePower, 100.f);
  EXPECT_EQ(s.shiftPower, 140.f);
  EXPECT_EQ(s.brakePower, 7000.f);
  EXPECT_EQ(s.shiftCentre, glm::vec3(0.f, -0.5f, 0.1f));
  EXPECT_EQ(s.maxSteerAngle, 25.f);
  EXPECT_EQ(s.maxTurn, 1.2f);
  EXPECT_EQ(s.shiftDownRPM, 1400.f);
  EXPECT_EQ(s.shiftUpRPM, 4200.f);
  EXPECT_EQ(s.idleRPM, 800.f);
  EXPECT_EQ(s.stiffness, 2.f);
  EXPECT_FALSE(s.automaticGear);
  // The first entry is reverse, hence negative, and the forward gears follow it. The list read
  // replaces the default six as a whole.
  EXPECT_EQ(s.gears, (std::vector<float>{-8.f, 8.f, 5.f, 3.f}));
  EXPECT_EQ(s.LimitBackwardSpeed, 50.f);
  EXPECT_EQ(s.LimitForwardSpeed, 200.f);
  ASSERT_EQ(s.hitGround.size(), 1u);
  EXPECT_EQ(s.hitGround[0].tag, "sand");
  EXPECT_EQ(s.hitGround[0].brakeColor, glm::vec4(0.9f, 0.8f, 0.5f, 0.6f));
  // The file names its clips by string and the parser resolves them, so a loaded surface already
  // holds the clip itself.
  EXPECT_EQ(s.hitGround[0].brakeSound->name(), engine::SoundLibrary::kGravelSkid);
  EXPECT_EQ(t.wheels.Radius, 0.32f);
  EXPECT_EQ(t.wheels.Weight, 150.f);
  EXPECT_EQ(t.wheels.Distance, 0.25f);
}

// Each row carries one fault. Some values fail for less obvious reasons: 1e39 is a valid double
// but exceeds a float's maximum of about 3.4e38, 1e-40 lies between 0 and 1e7 yet is refused as a
// denormal, and a shiftUpRPM of 600 fails only against another field, the default idleRPM of 700.
// In that last case shiftUpRPM alone goes back to its default.
TEST(BikeTuningFile, AMalformedValueIsReportedByFileAndFieldAndKeepsItsDefault) {
  struct Row {
    const char* json;
    const char* report;
    // A function per row, because the fields have different types and some rows check more than
    // one thing. The defaults are written out as literals, so changing one in BikeTuning means
    // changing it here as well.
    std::function<bool(const BikeTuning&)> keptDefault;
  } rows[] = {
      {R"({"BikeSetting": {"maxWheelie": "high"}})", "Bike9.json: BikeSetting.maxWheelie: not a number",
       [](const BikeTuning& t) { return t.setting.maxWheelie == 40.f; }},
      {R"({"BikeSetting": {"springs": 1e39}})", "Bike9.json: BikeSetting.springs: not a number a float can hold",
       [](const BikeTuning& t) { return t.setting.springs == 35000.f; }},
      {R"({"BikeSetting": {"gears": []}})", "Bike9.json: BikeSetting.gears: needs reverse and at least one forward gear",
       [](const BikeTuning& t) { return t.setting.gears.size() == 6; }},
      {R"({"BikeSetting": {"gears": [-10, "nine"]}})", "Bike9.json: BikeSetting.gears: not a list of numbers",
       [](const BikeTuning& t) { return t.setting.gears.size() == 6; }},
      {R"({"BikeSetting": {"shiftCentre": [0, -0.6]}})", "Bike9.json: BikeSetting.shiftCentre: needs 3 numbers, has 2",
       [](const BikeTuning& t) { return t.setting.shiftCentre == glm::vec3(0.f, -0.6f, 0.f); }},
      // The drive model divides by these.
      {R"({"BikeSetting": {"slipBrake": 0}})", "Bike9.json: BikeSetting.slipBrake: must be from 0.01 to 100",
       [](const BikeTuning& t) { return t.setting.slipBrake == 3.f; }},
      {R"({"BikeSetting": {"maxSteerAngle": -5}})", "Bike9.json: BikeSetting.maxSteerAngle: must be from 0.1 to 90",
       [](const BikeTuning& t) { return t.setting.maxSteerAngle == 30.f; }},
      {R"({"BikeSetting": {"shiftUpRPM": 600}})", "Bike9.json: BikeSetting.shiftUpRPM: must be above idleRPM",
       [](const BikeTuning& t) { return t.setting.shiftUpRPM == 4000.f && t.setting.idleRPM == 700.f; }},
      {R"({"BikeSetting": {"brakePower": -1}})", "Bike9.json: BikeSetting.brakePower: must be from 0 to 1e+06",
       [](const BikeTuning& t) { return t.setting.brakePower == 8000.f; }},
      {R"({"WheelSetting": {"Radius": 0}})", "Bike9.json: WheelSetting.Radius: must be from 0.01 to 10",
       [](const BikeTuning& t) { return t.wheels.Radius == 0.3f; }},
      {R"({"Body": {"mass": -1}})", "Bike9.json: Body.mass: must be from 1 to 100000",
       [](const BikeTuning& t) { return t.mass == 250.f; }},
      // Values that used to be taken and made the bike NaN: each number has a sane range.
      {R"({"Body": {"mass": 3e38}})", "Bike9.json: Body.mass: must be from 1 to 100000",
       [](const BikeTuning& t) { return t.mass == 250.f; }},
      {R"({"Body": {"mass": 1e-38}})", "Bike9.json: Body.mass: must be from 1 to 100000",
       [](const BikeTuning& t) { return t.mass == 250.f; }},
      {R"({"BikeSetting": {"shiftCentre": [0, -1e30, 0]}})",
       "Bike9.json: BikeSetting.shiftCentre: each number must be from -10 to 10",
       [](const BikeTuning& t) { return t.setting.shiftCentre == glm::vec3(0.f, -0.6f, 0.f); }},
      {R"({"BikeSetting": {"springs": 1e-40}})", "Bike9.json: BikeSetting.springs: must be from 0 to 1e+07",
       [](const BikeTuning& t) { return t.setting.springs == 35000.f; }},  // a denormal
      {R"({"BikeSetting": {"bikePower": 1e30}})", "Bike9.json: BikeSetting.bikePower: must be from -100000 to 100000",
       [](const BikeTuning& t) { return t.setting.bikePower == 120.f; }},
      {R"({"BikeSetting": {"gears": [-10, 1e20]}})", "Bike9.json: BikeSetting.gears: each number must be from -100 to 100",
       [](const BikeTuning& t) { return t.setting.gears.size() == 6; }},
      {R"({"WheelSetting": {"Weight": 1e-30}})", "Bike9.json: WheelSetting.Weight: must be from 0.1 to 100000",
       [](const BikeTuning& t) { return t.wheels.Weight == 1000.f; }},
      {R"({"BikeControl": {"controlMode": "joystick"}})",
       "Bike9.json: BikeControl.controlMode: \"joystick\" is not one of simple, touch",
       [](const BikeTuning& t) { return t.controlMode == game::ControlMode::simple; }},
      {R"({"BikeSetting": {"automaticGear": 1}})", "Bike9.json: BikeSetting.automaticGear: not true or false",
       [](const BikeTuning& t) { return t.setting.automaticGear; }},
      {R"({"BikeSetting": {"maxWheely": 20}})", "Bike9.json: BikeSetting.maxWheely: not a field of this record",
       [](const BikeTuning& t) { return t.setting.maxWheelie == 40.f; }},
      {R"({"Wheels": {"Radius": 0.4}})", "Bike9.json: Wheels: not a field of this record",
       [](const BikeTuning& t) { return t.wheels.Radius == 0.3f; }},
      {R"({"BikeSetting": {"hitGround": [{"tag": "mud", "brakeSound": "Squelch"}]}})",
       "Bike9.json: BikeSetting.hitGround[0].brakeSound: \"Squelch\" is not a sound clip",
       [](const BikeTuning& t) { return t.setting.hitGround.size() == 1 && !t.setting.hitGround[0].brakeSound; }},
      {R"({"BikeSetting": {"hitGround": [{"tag": "mud"}, {"brakeColor": [1, 0, 0]}]}})",
       "Bike9.json: BikeSetting.hitGround[1].brakeColor: needs 4 numbers, has 3",
       [](const BikeTuning& t) { return t.setting.hitGround.size() == 2 && t.setting.hitGround[1].brakeColor == glm::vec4(0.f); }},
      {R"({"BikeSetting": {"hitGround": [7, {"tag": "mud"}]}})", "Bike9.json: BikeSetting.hitGround[0]: not an object",
       [](const BikeTuning& t) { return t.setting.hitGround.size() == 1 && t.setting.hitGround[0].tag == "mud"; }},
      {R"({"BikeSetting": 5})", "Bike9.json: BikeSetting: not an object",
       [](const BikeTuning& t) { return t.setting.stiffness == 1.f; }},
      {R"([1, 2])", "Bike9.json: not a JSON object", [](const BikeTuning& t) { return t.mass == 250.f; }},
      {R"({"BikeSetting": {)", "Bike9.json: not JSON", [](const BikeTuning& t) { return t.mass == 250.f; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    // A new capture for each row, so the counts below start from nothing.
    testing_support::LogCapture log;
    const BikeTuning t = BikeTuning::parse(row.json, "Bike9.json");
    // The report text is matched with file, section and field, so rewording a message in the
    // parser breaks its row here.
    EXPECT_EQ(log.count(row.report), 1) << log.all();
    // Exactly one line in total: a refused value must not set off a second complaint, such as a
    // range error after a type error.
    EXPECT_EQ(log.lines().size(), 1u) << log.all();
    // In a hitGround list a bad clip or colour costs only that field and the entry stays, while an
    // element that is not an object is dropped: [7, {"tag": "mud"}] leaves one entry. A bad gears
    // list or shiftCentre goes back to its default as a whole.
    EXPECT_TRUE(row.keptDefault(t));
  }
}

// Covers how far a failure reaches: one bad field, a file that cannot be read, and text that
// cannot be parsed.
TEST(BikeTuningFile, TheRestOfAFileStillCountsAndAMissingFileGivesTheDefaults) {
  testing_support::LogCapture log;
  const BikeTuning t =
      BikeTuning::parse(R"({"BikeSetting": {"maxTurn": 2, "slipBrake": -1, "idleRPM": 900}, "Body": {"mass": 300}})",
                        "Bike9.json");
  // Only slipBrake is refused. The fields before and after it and the Body section are read as
  // usual, so parsing goes on past a bad value.
  EXPECT_EQ(log.lines().size(), 1u) << log.all();
  EXPECT_EQ(t.setting.maxTurn, 2.f);
  // 900 is still below the default shiftUpRPM of 4000, so the rule that ties the two fields
  // together is met.
  EXPECT_EQ(t.setting.idleRPM, 900.f);
  EXPECT_EQ(t.mass, 300.f);
  EXPECT_EQ(t.setting.slipBrake, 3.f);

  // A separate capture, so the report about the missing file is counted apart from the one above.
  testing_support::LogCapture missing;
  const BikeTuning none = BikeTuning::load("/nonexistent/Bike0.json");
  EXPECT_EQ(missing.count("/nonexistent/Bike0.json: cannot be read"), 1) << missing.all();
  // load() still returns a usable tuning when the file cannot be read, so a caller has only the
  // log to tell it from a file full of defaults.
  EXPECT_EQ(none.mass, 250.f);
  EXPECT_EQ(none.setting.gears, BikeSetting{}.gears);

  // A number beyond a double's range used to end the game.
  testing_support::LogCapture overflow;
  // 1e400 is beyond a double's maximum of about 1.8e308, so the JSON parser itself refuses it.
  // That fails the whole text, unlike 1e39, which parses and costs just its field.
  const BikeTuning huge = BikeTuning::parse(R"({"Body": {"mass": 1e400}})", "Bike9.json");
  // Column 23 is the last character of 1e400 in this text. The wording after "not JSON" is the
  // JSON library's, so a library update can change it.
  EXPECT_EQ(overflow.count("Bike9.json: not JSON: line 1, column 23: number overflow parsing '1e400'"), 1)
      << overflow.all();
  EXPECT_EQ(huge.mass, 250.f);
}

}  // namespace
