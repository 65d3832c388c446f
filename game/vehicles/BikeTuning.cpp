/*
 * Builds a BikeTuning from JSON by starting at the struct's defaults and overwriting a field when
 * the file gives a usable value for it. Both entry points run readTuning, which hands each section
 * object to a reader through a ContentFields of its own, so messages carry the section's name and
 * unknown names are reported section by section. Readers of lists and names fill a local first and
 * assign it once it has passed its checks, so a refused value leaves the default whole. The
 * comparison of two rpm fields runs last because it needs both final values.
 */
#include "game/vehicles/BikeTuning.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/audio/SoundLibrary.h"
#include "game/common/ContentFile.h"
#include "game/vehicles/TuningFields.h"

namespace game {

namespace {

using nlohmann::json;

// The ranges, by unit.
constexpr Range kMass{1.f, 100000.f};        // kg
constexpr Range kAngle{0.f, 90.f};           // degrees
constexpr Range kSteerAngle{0.1f, 90.f};     // degrees; steering divides by it
constexpr Range kRate{0.f, 10000.f};         // degrees per second
constexpr Range kSlip{0.01f, 100.f};         // the rear grip is divided by it
constexpr Range kSpring{0.f, 1e7f};          // N/m
constexpr Range kDamper{0.f, 1e6f};          // N·s/m
// Both signs are let through here, unlike the brake range, which starts at 0.
constexpr Range kPower{-100000.f, 100000.f};  // torque factor
constexpr Range kBrake{0.f, 1e6f};           // N·m
constexpr Range kOffset{-10.f, 10.f};        // m
constexpr Range kTurn{-100.f, 100.f};        // lean per degree
constexpr Range kRpm{0.f, 50000.f};          // rpm
constexpr Range kStiffness{0.f, 100.f};      // grip factor
// Reaches below 0 because the gear list carries reverse as a negative ratio, -10 by default.
constexpr Range kRatio{-100.f, 100.f};       // gear ratio
constexpr Range kSpeed{0.f, 10000.f};        // the bike's speed unit
constexpr Range kRadius{0.01f, 10.f};        // m
constexpr Range kWheelMass{0.1f, 100000.f};  // kg
constexpr Range kTravel{0.f, 10.f};          // m
constexpr Range kColour{0.f, 10.f};          // colour channel (above 1: brighter than white)

// Resolves a clip name to the shared clip. The name is tested with contains before find, so an
// unknown one is reported against its field and `out` keeps what it held. When the field gives no
// string to use, nothing is looked up at all.
void readClip(ContentFields& f, std::string_view name, std::shared_ptr<const engine::SoundClip>& out) {
  std::string clip;
  if (!f.read(name, clip)) return;
  const engine::SoundLibrary& library = engine::SoundLibrary::standard();
  if (!library.contains(clip)) return f.error(name, "\"" + clip + "\" is not a sound clip");
  out = library.find(clip);
}

// Replaces the whole surface list rather than adding to it: an empty array in the file clears it,
// while an absent one leaves it as it was. The order of the file is kept, since surfaces are
// searched in order.
void readSurfaces(ContentFields& f, std::vector<HitGround>& out) {
  const json* list = f.array("hitGround");
  if (!list) return;
  std::vector<HitGround> surfaces;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string at = "hitGround[" + std::to_string(i) + "]";
    const json& item = (*list)[i];
    if (!item.is_object()) {
      // A bad item is dropped without leaving a gap, so later surfaces move up. With [object, 5,
      // object] the message names hitGround[1], and the third item ends at index 1 of the result.
      f.error(at, "not an object");
      continue;
    }
    // The path built from `at` carries the index, so a problem inside one surface can be told from
    // the same problem in another.
    ContentFields entry(item, f.file(), f.fieldPath(at), ContentFields::Missing::Allowed);
    HitGround ground;
    entry.read("tag", ground.tag);
    entry.read("grounded", ground.grounded);
    readClip(entry, "brakeSound", ground.brakeSound);
    readClip(entry, "groundSound", ground.groundSound);
    std::vector<float> colour;
    // Indexing 0 to 3 relies on readNumbers succeeding only for a list of the 4 numbers asked for;
    // otherwise the surface keeps its default colour.
    if (readNumbers(entry, "brakeColor", 4, kColour, colour)) ground.brakeColor = {colour[0], colour[1], colour[2], colour[3]};
    entry.reportUnknownFields();
    // The surface is added even if some of its fields were refused; those stay at HitGround's
    // defaults.
    surfaces.push_back(std::move(ground));
  }
  out = std::move(surfaces);
}

// Reads the ratios as one unit, so the default set is never mixed with ratios from the file. The
// length argument 0 asks for no fixed count, which is why the size is tested here: [-10] is
// refused, [-10, 9] is accepted as reverse and one forward gear.
void readGears(ContentFields& f, std::vector<float>& out) {
  std::vector<float> gears;
  if (!readNumbers(f, "gears", 0, kRatio, gears)) return;
  if (gears.size() < 2) return f.error("gears", "needs reverse and at least one forward gear");
  out = std::move(gears);
}

// Passes each field of `s` as the destination while it still holds its default, so a field the
// file omits needs no handling here. A new tuning value needs a line here with a range that fits
// its unit. The scene pointers of BikeSetting are not read, so a file that names one gets it
// reported as unknown.
void readBikeSetting(ContentFields& f, BikeSetting& s) {
  f.read("showNormalGizmos", s.showNormalGizmos);
  readSurfaces(f, s.hitGround);
  readNumber(f, "maxWheelie", s.maxWheelie, kAngle);
  readNumber(f, "speedWheelie", s.speedWheelie, kRate);
  readNumber(f, "slipBrake", s.slipBrake, kSlip);  // the rear grip is divided by the slip
  readNumber(f, "springs", s.springs, kSpring);
  readNumber(f, "dampers", s.dampers, kDamper);
  readNumber(f, "bikePower", s.bikePower, kPower);
  readNumber(f, "shiftPower", s.shiftPower, kPower);
  readNumber(f, "brakePower", s.brakePower, kBrake);
  std::vector<float> centre;
  // The three offsets are assigned together, so the centre of mass never combines an axis from the
  // file with default ones.
  if (readNumbers(f, "shiftCentre", 3, kOffset, centre)) s.shiftCentre = {centre[0], centre[1], centre[2]};
  readNumber(f, "maxSteerAngle", s.maxSteerAngle, kSteerAngle);  // steering divides by it
  readNumber(f, "maxTurn", s.maxTurn, kTurn);
  readNumber(f, "shiftDownRPM", s.shiftDownRPM, kRpm);
  readNumber(f, "shiftUpRPM", s.shiftUpRPM, kRpm);
  readNumber(f, "idleRPM", s.idleRPM, kRpm);
  readNumber(f, "stiffness", s.stiffness, kStiffness);
  f.read("automaticGear", s.automaticGear);
  readGears(f, s.gears);
  readNumber(f, "LimitBackwardSpeed", s.LimitBackwardSpeed, kSpeed);
  readNumber(f, "LimitForwardSpeed", s.LimitForwardSpeed, kSpeed);
  // Has to follow every read above: a name not asked for by then counts as unknown.
  f.reportUnknownFields();
}

// Matches the mode by exact, case-sensitive text, so "Touch" is refused and the mode stays as it
// was. A refused mode does not stop activeControl from being read.
void readControl(ContentFields& f, BikeTuning& t) {
  std::string mode;
  if (f.read("controlMode", mode)) {
    if (mode == "simple")
      t.controlMode = ControlMode::simple;
    else if (mode == "touch")
      t.controlMode = ControlMode::touch;
    else
      f.error("controlMode", "\"" + mode + "\" is not one of simple, touch");
  }
  f.read("activeControl", t.activeControl);
  f.reportUnknownFields();
}

// The whole file: its four records, then the checks that span them.
void readTuning(ContentFields& f, BikeTuning& t) {
  const std::string& file = f.file();
  // An absent section skips its block, and the fields it would have set keep their defaults. The
  // other sections follow the same pattern.
  if (const json* body = f.object("Body")) {
    ContentFields fields(*body, file, "Body", ContentFields::Missing::Allowed);
    readNumber(fields, "mass", t.mass, kMass);
    fields.reportUnknownFields();
  }
  if (const json* control = f.object("BikeControl")) {
    ContentFields fields(*control, file, "BikeControl", ContentFields::Missing::Allowed);
    readControl(fields, t);
  }
  if (const json* setting = f.object("BikeSetting")) {
    ContentFields fields(*setting, file, "BikeSetting", ContentFields::Missing::Allowed);
    readBikeSetting(fields, t.setting);
  }
  if (const json* wheels = f.object("WheelSetting")) {
    ContentFields fields(*wheels, file, "WheelSetting", ContentFields::Missing::Allowed);
    readNumber(fields, "Radius", t.wheels.Radius, kRadius);
    readNumber(fields, "Weight", t.wheels.Weight, kWheelMass);
    readNumber(fields, "Distance", t.wheels.Distance, kTravel);
    fields.reportUnknownFields();
  }
  if (const json* look = f.object("Look")) {
    ContentFields fields(*look, file, "Look", ContentFields::Missing::Allowed);
    fields.readEnum("style", t.style);
    t.colours.read(fields);
    fields.reportUnknownFields();
  }
  // The engine pitch divides by the span between idle and the up-shift.
  if (!(t.setting.shiftUpRPM > t.setting.idleRPM)) {
    // Equal values fail the test too, as their span would be 0. Both fields go back together
    // because resetting one may not be enough: with idleRPM 5000 and shiftUpRPM 3000, restoring
    // only the up-shift to 4000 would still leave it below idle. The default pair, 700 and 4000,
    // passes.
    f.error("BikeSetting.shiftUpRPM", "must be above idleRPM; both keep their defaults");
    t.setting.shiftUpRPM = BikeSetting{}.shiftUpRPM;
    t.setting.idleRPM = BikeSetting{}.idleRPM;
  }
}

}  // namespace

// The path serves twice: to find the file and to name it in messages.
BikeTuning BikeTuning::load(const std::string& path) {
  return readContentRecord<BikeTuning>(loadContentObject(path), path, ContentFields::Missing::Allowed, readTuning);
}

// Takes the text from the caller and uses `file` as the name in messages; the fields then go
// through the same readTuning as in load, so both apply the same ranges and checks.
BikeTuning BikeTuning::parse(std::string_view text, const std::string& file) {
  return readContentRecord<BikeTuning>(parseContentObject(text, file), file, ContentFields::Missing::Allowed,
                                       readTuning);
}

}  // namespace game
