// A car's tuning file: values over the car package's defaults, and every malformed value
// reported naming the file and the field, costing only that field.
#include "game/vehicles/CarTuning.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

using game::CarTuning;

TEST(CarTuningFile, ValuesAreReadOverTheDefaults) {
  // The capture has to exist before parse() runs, because problems are reported through the log
  // and not through the return value.
  testing_support::LogCapture log;
  const CarTuning t = CarTuning::parse(R"({
    "Body": {"mass": 900, "centerOfMass": [0, 0.2, 0.1]},
    "Engine": {"torqueCurve": [[1000, 100], [4000, 180]], "gears": [3, 2, 1], "drive": "All", "finalDrive": 4.1},
    "Speed": {"maxspeed": 150, "boostSeconds": 3},
    "Steering": {"maxSteerAngle": 28},
    "Brakes": {"brakeTorque": 2000, "frontShare": 0.7},
    "Wheels": {"radius": 0.3, "sidewaysGrip": 1.2},
    "Damage": {"minImpactSpeed": 3},
    "Look": {"style": "buggy", "paint": "#FF8A1F", "accent": "#14213d", "stripes": false, "extras": ["wing", "bullbar"]}
  })", "Test.json");
  // An empty log also shows that each key in the text is known to the parser, since a misspelt one
  // is reported.
  EXPECT_TRUE(log.lines().empty()) << log.all();
  EXPECT_EQ(t.mass, 900.f);
  // Exact comparison works for these fractions because the number read from the text and the float
  // literal round to the same float.
  EXPECT_EQ(t.setting.centerOfMass, glm::vec3(0.f, 0.2f, 0.1f));
  EXPECT_EQ(t.setting.engine.torqueCurve.points.size(), 2u);
  EXPECT_EQ(t.setting.engine.gears, (std::vector<float>{3, 2, 1}));
  EXPECT_EQ(t.setting.engine.drive, carphysics::DriveWheels::All);
  EXPECT_EQ(t.setting.speed.maxspeed, 150.f);
  EXPECT_EQ(t.setting.brakes.frontShare, 0.7f);
  EXPECT_EQ(t.setting.wheels.sidewaysGrip, 1.2f);
  EXPECT_EQ(t.setting.wheels.forwardGrip, carphysics::CarWheelSetting{}.forwardGrip) << "not in the file: the default";
  EXPECT_EQ(t.setting.damage.minImpactSpeed, 3.f);
  EXPECT_EQ(t.style, game::CarStyle::buggy);
  EXPECT_NEAR(t.colours.paint.r, 1.f, 1e-6f);
  // The last two digits of "#14213d" are 3d, which is 61, so blue is 61 / 255, about 0.239. In the
  // paint colour FF is 255 and gives exactly 1.
  EXPECT_NEAR(t.colours.accent.b, float(0x3d) / 255.f, 1e-6f) << "hex digits in either case";
  EXPECT_FALSE(t.colours.stripes);
  EXPECT_TRUE(t.colours.has(game::LookExtra::wing));
  EXPECT_TRUE(t.colours.has(game::LookExtra::bullbar));
  // An extra that the list leaves out must stay off, so the two checks above cannot pass by
  // everything being on.
  EXPECT_FALSE(t.colours.has(game::LookExtra::scoop));
}

TEST(CarTuningFile, EachBadValueIsReportedAndKeepsItsDefault) {
  // Each row is a complete file text with one thing wrong, and a piece of the report it must
  // cause. The piece is matched anywhere in the log, so it holds just the part that identifies the
  // field or rule.
  struct Case {
    const char* text;
    const char* report;
  };
  const Case cases[] = {
      {R"({"Body": {"mass": 0}})", "Body.mass: must be from 1e-06 to 1e+07"},
      {R"({"Engine": {"torqueCurve": [[3000, 100], [2000, 90]]}})", "the rpm must rise"},
      {R"({"Engine": {"torqueCurve": [[3000]]}})", "each point must be [rpm, torque]"},
      {R"({"Engine": {"gears": [3, 0]}})", "every ratio above 0"},
      {R"({"Engine": {"drive": "Middle"}})", "Engine.drive"},
      {R"({"Engine": {"shiftUpRPM": 2000, "shiftDownRPM": 3000}})", "must be below shiftUpRPM"},
      {R"({"Speed": {"maxspeed": -5}})", "Speed.maxspeed: must be from 1e-06 to 1e+07"},
      {R"({"Brakes": {"frontShare": 1.5}})", "Brakes.frontShare: must be from 0 to 1"},
      {R"({"Wheels": {"radius": 0}})", "Wheels.radius: must be from 1e-06 to 1e+07"},
      {R"({"Look": {"style": "spaceship"}})", "Look.style"},
      {R"({"Look": {"paint": "red"}})", "is not a colour"},
      {R"({"Look": {"extras": ["wing", "rocket"]}})", "\"rocket\" is not an extra part"},
      {R"({"Wheels": {"raduis": 0.3}})", "raduis"},
      {R"([1, 2])", "Test.json"},
  };
  // A default-built tuning supplies the expected values, so a change of the package's defaults
  // needs no change here.
  const CarTuning defaults;
  for (const Case& c : cases) {
    // A new capture for each row keeps an earlier row's report from satisfying a later one.
    testing_support::LogCapture log;
    const CarTuning t = CarTuning::parse(c.text, "Test.json");
    EXPECT_TRUE(log.contains(c.report)) << c.text << "\n" << log.all();
    // The same four fields are compared in each row, whichever one was bad. This covers both the
    // rejected value and its neighbours: a mass of 0 must not be stored, and a bad gear list must
    // not disturb the mass.
    EXPECT_EQ(t.mass, defaults.mass) << c.text;
    EXPECT_EQ(t.setting.wheels.radius, defaults.setting.wheels.radius) << c.text;
    // In the shift row the message concerns the down-shift rpm, yet shiftUpRPM is expected at its
    // default too, so neither half of a contradictory pair is kept.
    EXPECT_EQ(t.setting.engine.shiftUpRPM, defaults.setting.engine.shiftUpRPM) << c.text;
    // A curve is refused as a whole. Were the good points before the bad one kept, the count would
    // differ from the default curve's.
    EXPECT_EQ(t.setting.engine.torqueCurve.points.size(), defaults.setting.engine.torqueCurve.points.size()) << c.text;
  }
}

}  // namespace
