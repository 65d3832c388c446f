#include "game/vehicles/CarTuning.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/common/ContentFields.h"
#include "game/vehicles/TuningFields.h"

namespace game {

template <>
struct EnumNames<carphysics::DriveWheels> {
  static constexpr std::array<std::string_view, 3> names{"Front", "Rear", "All"};
};

namespace {

using nlohmann::json;

// Runs `read` on the object `name` of `f`, when there is one, and reports what it left.
template <class F>
void section(ContentFields& f, const char* name, F read) {
  if (const json* object = f.object(name)) {
    ContentFields fields(*object, f.file(), name, ContentFields::Missing::Allowed);
    read(fields);
    fields.reportUnknownFields();
  }
}

void readTorqueCurve(ContentFields& f, carphysics::TorqueCurve& out) {
  const json* list = f.array("torqueCurve");
  if (!list) return;
  carphysics::TorqueCurve curve;
  for (const json& point : *list) {
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
      return f.error("torqueCurve", "each point must be [rpm, torque]");
    const carphysics::TorquePoint p{point[0].get<float>(), point[1].get<float>()};
    if (!curve.points.empty() && !(p.rpm > curve.points.back().rpm))
      return f.error("torqueCurve", "the rpm must rise from point to point");
    if (p.torque < 0.f) return f.error("torqueCurve", "a torque must not be below 0");
    curve.points.push_back(p);
  }
  if (curve.points.empty()) return f.error("torqueCurve", "needs at least one point");
  out = std::move(curve);
}

void readEngine(ContentFields& f, carphysics::EngineSetting& e) {
  readTorqueCurve(f, e.torqueCurve);
  readNumber(f, "idleRPM", e.idleRPM, Bound::NotNegative);
  readNumber(f, "maxRPM", e.maxRPM, Bound::AboveZero);
  std::vector<float> gears;
  if (f.read("gears", gears)) {
    if (gears.empty() || std::any_of(gears.begin(), gears.end(), [](float g) { return !(g > 0.f); }))
      f.error("gears", "needs at least one gear, every ratio above 0");
    else
      e.gears = std::move(gears);
  }
  readNumber(f, "reverseGear", e.reverseGear, Bound::AboveZero);
  readNumber(f, "finalDrive", e.finalDrive, Bound::AboveZero);
  readNumber(f, "shiftUpRPM", e.shiftUpRPM, Bound::AboveZero);
  readNumber(f, "shiftDownRPM", e.shiftDownRPM, Bound::NotNegative);
  readNumber(f, "shiftTime", e.shiftTime, Bound::NotNegative);
  readNumber(f, "drivetrainEfficiency", e.drivetrainEfficiency, Bound::Share);
  f.readEnum("drive", e.drive);
  readNumber(f, "tractionSlip", e.tractionSlip, Bound::NotNegative);
  if (!(e.shiftDownRPM < e.shiftUpRPM)) {
    f.error("shiftDownRPM", "must be below shiftUpRPM; both keep their defaults");
    e.shiftUpRPM = carphysics::EngineSetting{}.shiftUpRPM;
    e.shiftDownRPM = carphysics::EngineSetting{}.shiftDownRPM;
  }
}

void readSpeed(ContentFields& f, carphysics::SpeedSetting& s) {
  readNumber(f, "maxspeed", s.maxspeed, Bound::AboveZero);
  readNumber(f, "reverseSpeed", s.reverseSpeed, Bound::NotNegative);
  readNumber(f, "boostTorque", s.boostTorque, Bound::NotNegative);
  readNumber(f, "boostSpeed", s.boostSpeed, Bound::NotNegative);
  readNumber(f, "boostSeconds", s.boostSeconds, Bound::AboveZero);
  readNumber(f, "boostRefill", s.boostRefill, Bound::NotNegative);
  readNumber(f, "dragCoefficient", s.dragCoefficient, Bound::NotNegative);
  readNumber(f, "downforce", s.downforce, Bound::NotNegative);
}

void readSteering(ContentFields& f, carphysics::SteeringSetting& s) {
  readNumber(f, "maxSteerAngle", s.maxSteerAngle, Bound::NotNegative);
  readNumber(f, "highSpeedSteerAngle", s.highSpeedSteerAngle, Bound::NotNegative);
  readNumber(f, "highSpeed", s.highSpeed, Bound::AboveZero);
  readNumber(f, "steerSpeed", s.steerSpeed, Bound::AboveZero);
}

void readBrakes(ContentFields& f, carphysics::BrakeSetting& b) {
  readNumber(f, "brakeTorque", b.brakeTorque, Bound::NotNegative);
  readNumber(f, "frontShare", b.frontShare, Bound::Share);
  readNumber(f, "handbrakeTorque", b.handbrakeTorque, Bound::NotNegative);
  readNumber(f, "handbrakeGrip", b.handbrakeGrip, Bound::Share);
  readNumber(f, "antiLockSlip", b.antiLockSlip, Bound::NotNegative);
  readNumber(f, "rollingBrake", b.rollingBrake, Bound::NotNegative);
}

void readWheels(ContentFields& f, carphysics::CarWheelSetting& w) {
  readNumber(f, "radius", w.radius, Bound::AboveZero);
  readNumber(f, "mass", w.mass, Bound::AboveZero);
  readNumber(f, "suspensionDistance", w.suspensionDistance, Bound::NotNegative);
  readNumber(f, "spring", w.spring, Bound::NotNegative);
  readNumber(f, "damper", w.damper, Bound::NotNegative);
  readNumber(f, "targetPosition", w.targetPosition, Bound::Share);
  readNumber(f, "forwardGrip", w.forwardGrip, Bound::NotNegative);
  readNumber(f, "sidewaysGrip", w.sidewaysGrip, Bound::NotNegative);
  readNumber(f, "rearGrip", w.rearGrip, Bound::NotNegative);
}

void readDamage(ContentFields& f, carphysics::DamageSetting& d) {
  readNumber(f, "minImpactSpeed", d.minImpactSpeed, Bound::NotNegative);
  readNumber(f, "dentRadius", d.dentRadius, Bound::NotNegative);
  readNumber(f, "dentPerSpeed", d.dentPerSpeed, Bound::NotNegative);
  readNumber(f, "maxDent", d.maxDent, Bound::NotNegative);
  readNumber(f, "topSpeedLoss", d.topSpeedLoss, Bound::Share);
  readNumber(f, "minTopSpeedShare", d.minTopSpeedShare, Bound::Share);
}

}  // namespace

CarTuning CarTuning::load(const std::string& path) {
  const auto text = readContentText(path);
  return text ? parse(*text, path) : CarTuning{};
}

CarTuning CarTuning::parse(std::string_view text, const std::string& file) {
  CarTuning t;
  json root;
  if (!parseContentObject(text, file, root)) return t;
  ContentFields f(root, file, {}, ContentFields::Missing::Allowed);
  section(f, "Body", [&](ContentFields& b) {
    readNumber(b, "mass", t.mass, Bound::AboveZero);
    std::vector<float> centre;
    if (readNumbers(b, "centerOfMass", 3, centre)) t.setting.centerOfMass = {centre[0], centre[1], centre[2]};
  });
  section(f, "Engine", [&](ContentFields& e) { readEngine(e, t.setting.engine); });
  section(f, "Speed", [&](ContentFields& s) { readSpeed(s, t.setting.speed); });
  section(f, "Steering", [&](ContentFields& s) { readSteering(s, t.setting.steering); });
  section(f, "Brakes", [&](ContentFields& b) { readBrakes(b, t.setting.brakes); });
  section(f, "Wheels", [&](ContentFields& w) { readWheels(w, t.setting.wheels); });
  section(f, "Damage", [&](ContentFields& d) { readDamage(d, t.setting.damage); });
  section(f, "Look", [&](ContentFields& l) {
    l.readEnum("style", t.style);
    t.colours.read(l);
  });
  f.reportUnknownFields();
  return t;
}

}  // namespace game
