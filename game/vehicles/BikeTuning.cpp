#include "game/vehicles/BikeTuning.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/audio/SoundLibrary.h"
#include "game/common/ContentFields.h"
#include "game/vehicles/TuningFields.h"

namespace game {

namespace {

using nlohmann::json;

void readClip(ContentFields& f, std::string_view name, std::shared_ptr<const engine::SoundClip>& out) {
  std::string clip;
  if (!f.read(name, clip)) return;
  const engine::SoundLibrary& library = engine::SoundLibrary::standard();
  if (!library.contains(clip)) return f.error(name, "\"" + clip + "\" is not a sound clip");
  out = library.find(clip);
}

void readSurfaces(ContentFields& f, std::vector<HitGround>& out) {
  const json* list = f.array("hitGround");
  if (!list) return;
  std::vector<HitGround> surfaces;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string at = "hitGround[" + std::to_string(i) + "]";
    const json& item = (*list)[i];
    if (!item.is_object()) {
      f.error(at, "not an object");
      continue;
    }
    ContentFields entry(item, f.file(), f.fieldPath(at), ContentFields::Missing::Allowed);
    HitGround ground;
    entry.read("tag", ground.tag);
    entry.read("grounded", ground.grounded);
    readClip(entry, "brakeSound", ground.brakeSound);
    readClip(entry, "groundSound", ground.groundSound);
    std::vector<float> colour;
    if (readNumbers(entry, "brakeColor", 4, colour)) ground.brakeColor = {colour[0], colour[1], colour[2], colour[3]};
    entry.reportUnknownFields();
    surfaces.push_back(std::move(ground));
  }
  out = std::move(surfaces);
}

void readGears(ContentFields& f, std::vector<float>& out) {
  std::vector<float> gears;
  if (!f.read("gears", gears)) return;
  if (gears.size() < 2) return f.error("gears", "needs reverse and at least one forward gear");
  out = std::move(gears);
}

void readBikeSetting(ContentFields& f, BikeSetting& s) {
  f.read("showNormalGizmos", s.showNormalGizmos);
  readSurfaces(f, s.hitGround);
  readNumber(f, "maxWheelie", s.maxWheelie, Bound::NotNegative);
  readNumber(f, "speedWheelie", s.speedWheelie, Bound::NotNegative);
  readNumber(f, "slipBrake", s.slipBrake, Bound::AboveZero);  // the rear grip is divided by the slip
  readNumber(f, "springs", s.springs, Bound::NotNegative);
  readNumber(f, "dampers", s.dampers, Bound::NotNegative);
  readNumber(f, "bikePower", s.bikePower);
  readNumber(f, "shiftPower", s.shiftPower);
  readNumber(f, "brakePower", s.brakePower, Bound::NotNegative);
  std::vector<float> centre;
  if (readNumbers(f, "shiftCentre", 3, centre)) s.shiftCentre = {centre[0], centre[1], centre[2]};
  readNumber(f, "maxSteerAngle", s.maxSteerAngle, Bound::AboveZero);  // steering divides by it
  readNumber(f, "maxTurn", s.maxTurn);
  readNumber(f, "shiftDownRPM", s.shiftDownRPM);
  readNumber(f, "shiftUpRPM", s.shiftUpRPM);
  readNumber(f, "idleRPM", s.idleRPM);
  readNumber(f, "stiffness", s.stiffness, Bound::NotNegative);
  f.read("automaticGear", s.automaticGear);
  readGears(f, s.gears);
  readNumber(f, "LimitBackwardSpeed", s.LimitBackwardSpeed);
  readNumber(f, "LimitForwardSpeed", s.LimitForwardSpeed);
  f.reportUnknownFields();
}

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

}  // namespace

BikeTuning BikeTuning::load(const std::string& path) {
  const auto text = readContentText(path);
  return text ? parse(*text, path) : BikeTuning{};
}

BikeTuning BikeTuning::parse(std::string_view text, const std::string& file) {
  BikeTuning t;
  json root;
  if (!parseContentObject(text, file, root)) return t;
  ContentFields f(root, file, {}, ContentFields::Missing::Allowed);
  if (const json* body = f.object("Body")) {
    ContentFields fields(*body, file, "Body", ContentFields::Missing::Allowed);
    readNumber(fields, "mass", t.mass, Bound::AboveZero);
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
    readNumber(fields, "Radius", t.wheels.Radius, Bound::AboveZero);
    readNumber(fields, "Weight", t.wheels.Weight, Bound::AboveZero);
    readNumber(fields, "Distance", t.wheels.Distance, Bound::NotNegative);
    fields.reportUnknownFields();
  }
  if (const json* look = f.object("Look")) {
    ContentFields fields(*look, file, "Look", ContentFields::Missing::Allowed);
    fields.readEnum("style", t.style);
    t.colours.read(fields);
    fields.reportUnknownFields();
  }
  f.reportUnknownFields();
  // The engine pitch divides by the span between idle and the up-shift.
  if (!(t.setting.shiftUpRPM > t.setting.idleRPM)) {
    f.error("BikeSetting.shiftUpRPM", "must be above idleRPM; both keep their defaults");
    t.setting.shiftUpRPM = BikeSetting{}.shiftUpRPM;
    t.setting.idleRPM = BikeSetting{}.idleRPM;
  }
  return t;
}

}  // namespace game
