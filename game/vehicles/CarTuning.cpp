/*
 * Builds a CarTuning from JSON over the struct's defaults. Both entry points run readTuning, which
 * opens the file's sections through one helper and passes each to the reader of the matching
 * settings group. A section that is absent leaves its group untouched. Most values are checked
 * alone against a range; the torque curve, the gear list and the pair of shift speeds have rules
 * of their own, and breaking one brings the defaults back for that item without stopping the
 * fields after it.
 */
#include "game/vehicles/CarTuning.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/common/ContentFile.h"
#include "game/vehicles/TuningFields.h"

namespace game {

// Supplies the spellings accepted for the driven wheels. It stands ahead of readEngine because a
// template specialisation must be declared before the first use that would instantiate it.
template <>
struct EnumNames<carphysics::DriveWheels> {
  static constexpr std::array<std::string_view, 3> names{"Front", "Rear", "All"};
};

namespace {

constexpr Range kOffset{-10.f, 10.f};  // m, the centre of mass from the body's middle

using nlohmann::json;

// Runs `read` on the object `name` of `f`, when there is one, and reports what it left.
template <class F>
void section(ContentFields& f, const char* name, F read) {
  // With no such object `read` does not run, so checks inside a reader, such as the one on the
  // shift speeds, are skipped along with its fields. Leftover names are reported here, after
  // `read`, so the readers need not do it themselves.
  if (const json* object = f.object(name)) {
    ContentFields fields(*object, f.file(), name, ContentFields::Missing::Allowed);
    read(fields);
    fields.reportUnknownFields();
  }
}

// Accepts the curve whole or not at all: points gather in a local, and any bad one returns before
// `out` is touched. For example, [[1000, 200], [3000, 350], [3000, 300]] is refused at its third
// point, because the rpm has to rise strictly.
void readTorqueCurve(ContentFields& f, carphysics::TorqueCurve& out) {
  const json* list = f.array("torqueCurve");
  if (!list) return;
  carphysics::TorqueCurve curve;
  for (const json& point : *list) {
    // The order of the tests matters: the point must be known to be an array of two before its
    // elements are looked at.
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
      return f.error("torqueCurve", "each point must be [rpm, torque]");
    const carphysics::TorquePoint p{point[0].get<float>(), point[1].get<float>()};
    // The first point has no predecessor, and calling back() on an empty vector is undefined, so
    // emptiness is tested first. The rpm are compared after conversion to float, so two that round
    // to the same float count as equal and are refused.
    if (!curve.points.empty() && !(p.rpm > curve.points.back().rpm))
      return f.error("torqueCurve", "the rpm must rise from point to point");
    if (p.torque < 0.f) return f.error("torqueCurve", "a torque must not be below 0");
    curve.points.push_back(p);
  }
  // An empty array passes through the loop without an error, so it is caught here.
  if (curve.points.empty()) return f.error("torqueCurve", "needs at least one point");
  out = std::move(curve);
}

// Unlike the bike's list, `gears` holds forward ratios only; reverse is a separate field that is
// also given as a positive number.
void readEngine(ContentFields& f, carphysics::EngineSetting& e) {
  readTorqueCurve(f, e.torqueCurve);
  readNumber(f, "idleRPM", e.idleRPM, kNotNegative);
  readNumber(f, "maxRPM", e.maxRPM, kAboveZero);
  std::vector<float> gears;
  if (f.read("gears", gears)) {
    // One bad ratio refuses the entire list, as dropping it would renumber the gears after it:
    // [3.5, 0, 1.2] keeps the default set.
    if (gears.empty() || std::any_of(gears.begin(), gears.end(), [](float g) { return !(g > 0.f); }))
      f.error("gears", "needs at least one gear, every ratio above 0");
    else
      e.gears = std::move(gears);
  }
  readNumber(f, "reverseGear", e.reverseGear, kAboveZero);
  readNumber(f, "finalDrive", e.finalDrive, kAboveZero);
  readNumber(f, "shiftUpRPM", e.shiftUpRPM, kAboveZero);
  readNumber(f, "shiftDownRPM", e.shiftDownRPM, kNotNegative);
  readNumber(f, "shiftTime", e.shiftTime, kNotNegative);
  readNumber(f, "drivetrainEfficiency", e.drivetrainEfficiency, kShare);
  f.readEnum("drive", e.drive);
  readNumber(f, "tractionSlip", e.tractionSlip, kNotNegative);
  // Runs after both reads, so it also catches a file that gives one of the two and clashes with
  // the default of the other. Equal speeds are refused as well. Both are restored because one
  // value from the file beside the other's default could still be in the wrong order.
  if (!(e.shiftDownRPM < e.shiftUpRPM)) {
    f.error("shiftDownRPM", "must be below shiftUpRPM; both keep their defaults");
    e.shiftUpRPM = carphysics::EngineSetting{}.shiftUpRPM;
    e.shiftDownRPM = carphysics::EngineSetting{}.shiftDownRPM;
  }
}

// Top speed and boost duration take the range above zero; the remaining values may be 0.
void readSpeed(ContentFields& f, carphysics::SpeedSetting& s) {
  readNumber(f, "maxspeed", s.maxspeed, kAboveZero);
  readNumber(f, "reverseSpeed", s.reverseSpeed, kNotNegative);
  readNumber(f, "boostTorque", s.boostTorque, kNotNegative);
  readNumber(f, "boostSpeed", s.boostSpeed, kNotNegative);
  readNumber(f, "boostSeconds", s.boostSeconds, kAboveZero);
  readNumber(f, "boostRefill", s.boostRefill, kNotNegative);
  readNumber(f, "dragCoefficient", s.dragCoefficient, kNotNegative);
  readNumber(f, "downforce", s.downforce, kNotNegative);
}

void readSteering(ContentFields& f, carphysics::SteeringSetting& s) {
  readNumber(f, "maxSteerAngle", s.maxSteerAngle, kNotNegative);
  readNumber(f, "highSpeedSteerAngle", s.highSpeedSteerAngle, kNotNegative);
  readNumber(f, "highSpeed", s.highSpeed, kAboveZero);
  readNumber(f, "steerSpeed", s.steerSpeed, kAboveZero);
}

void readBrakes(ContentFields& f, carphysics::BrakeSetting& b) {
  readNumber(f, "brakeTorque", b.brakeTorque, kNotNegative);
  readNumber(f, "frontShare", b.frontShare, kShare);
  readNumber(f, "handbrakeTorque", b.handbrakeTorque, kNotNegative);
  readNumber(f, "handbrakeGrip", b.handbrakeGrip, kShare);
  readNumber(f, "antiLockSlip", b.antiLockSlip, kNotNegative);
  readNumber(f, "rollingBrake", b.rollingBrake, kNotNegative);
}

// Radius and mass must be above zero, while suspension and grip values may be 0. The target
// position is a share, not a length.
void readWheels(ContentFields& f, carphysics::CarWheelSetting& w) {
  readNumber(f, "radius", w.radius, kAboveZero);
  readNumber(f, "mass", w.mass, kAboveZero);
  readNumber(f, "suspensionDistance", w.suspensionDistance, kNotNegative);
  readNumber(f, "spring", w.spring, kNotNegative);
  readNumber(f, "damper", w.damper, kNotNegative);
  readNumber(f, "targetPosition", w.targetPosition, kShare);
  readNumber(f, "forwardGrip", w.forwardGrip, kNotNegative);
  readNumber(f, "sidewaysGrip", w.sidewaysGrip, kNotNegative);
  readNumber(f, "rearGrip", w.rearGrip, kNotNegative);
}

void readDamage(ContentFields& f, carphysics::DamageSetting& d) {
  readNumber(f, "minImpactSpeed", d.minImpactSpeed, kNotNegative);
  readNumber(f, "dentRadius", d.dentRadius, kNotNegative);
  readNumber(f, "dentPerSpeed", d.dentPerSpeed, kNotNegative);
  readNumber(f, "maxDent", d.maxDent, kNotNegative);
  readNumber(f, "topSpeedLoss", d.topSpeedLoss, kShare);
  readNumber(f, "minTopSpeedShare", d.minTopSpeedShare, kShare);
}

}  // namespace

namespace {

// Each section writes its own part of `t`, so their order is free. The lambdas capture `t` by
// reference, which holds because section calls them before it returns.
void readTuning(ContentFields& f, CarTuning& t) {
  section(f, "Body", [&](ContentFields& b) {
    readNumber(b, "mass", t.mass, kAboveZero);
    std::vector<float> centre;
    // Assigned only when all three numbers were read, so the centre of mass is never partly from
    // the file.
    if (readNumbers(b, "centerOfMass", 3, kOffset, centre)) t.setting.centerOfMass = {centre[0], centre[1], centre[2]};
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
}

}  // namespace

// Reports problems under the path it loads from.
CarTuning CarTuning::load(const std::string& path) {
  return readContentRecord<CarTuning>(loadContentObject(path), path, ContentFields::Missing::Allowed, readTuning);
}

// Here `file` is the name given to the text in messages; the checks are those of load, since both
// pass readTuning.
CarTuning CarTuning::parse(std::string_view text, const std::string& file) {
  return readContentRecord<CarTuning>(parseContentObject(text, file), file, ContentFields::Missing::Allowed,
                                      readTuning);
}

}  // namespace game
