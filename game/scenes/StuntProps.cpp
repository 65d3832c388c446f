/*
 * Turns built course pieces into moving or breakable obstacles by registering callbacks with the
 * course builder, some keyed by piece kind and some by prop name. Registering attaches nothing;
 * the components are added when a callback is run with a BuiltPiece and the fields to read.
 * Callbacks with settings add their component first and then read into its members, so a default
 * set in between has to come before the read of the same field. Small helpers pick the object that
 * carries a component, and a prop that finds none goes to refuse.
 */
#include "game/scenes/StuntProps.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "game/level/CourseFields.h"
#include "game/level/CourseProps.h"
#include "game/level/CourseTags.h"
#include "game/level/CreateWall.h"
#include "game/level/Disableit.h"
#include "game/level/MaterialOffsetChange.h"
#include "game/level/MoveObject.h"
#include "game/level/MovingSphere.h"
#include "game/level/Parachute.h"
#include "game/level/PlayEffects.h"
#include "game/level/RotateAngle.h"
#include "game/level/RotatePendulumObject.h"
#include "game/level/Spinners.h"
#include "game/level/Wallsetup.h"
#include "game/level/moveObject2.h"
#include "game/level/savePointCube.h"
#include "game/scenes/CourseMaterials.h"
#include "game/scenes/PropTemplates.h"

namespace game {

namespace {

using engine::SceneObject;
using glm::vec3;

// The limit is tested as v >= 0, so 0 is accepted, and a NaN, which compares false, is turned down
// along with the negatives.
void readSeconds(ContentFields& s, std::string_view name, float& out) {
  readChecked(s, name, out, [](float v) { return v >= 0.f; }, "must not be below 0");
}

// A prop that cannot go on this piece: reported naming the piece's prop, and left out.
void refuse(const BuiltPiece& b, const ContentFields& s, std::string_view prop, std::string_view problem) {
  // The message runs from file to place to prop, so a refused Parachute ends in ".props.Parachute:
  // the piece has no body to drop ...".
  engine::Log::report(engine::LogLevel::Error,
                      s.file() + ": " + b.piece.where + ".props." + std::string(prop) + ": " + std::string(problem));
}

// The component already there (a kind's own prop named again in "props") or a new one.
template <class T>
T& attach(SceneObject& o) {
  // Needed where two callbacks can want one component: the pendulum kind and the
  // RotatePendulumObject prop both use the root, and CreateWall shares the volume's Wallsetup with
  // the wall kind. Settings read afterwards go over the ones already there.
  T* there = o.get<T>();
  return there ? *there : o.add<T>();
}

// Null when no MeshRenderer is found, so callers test the result before adding anything to it.
SceneObject* firstDrawn(const BuiltPiece& b) {
  auto* mesh = b.root.getInChildren<engine::MeshRenderer>(true);
  return mesh ? &mesh->object() : nullptr;
}

// The root wins over the parts, and the parts are tried in list order. A piece whose parts each
// have a body therefore gives just the first of them.
SceneObject* bodyObject(const BuiltPiece& b) {
  if (b.root.get<engine::RigidBody>()) return &b.root;
  for (SceneObject* part : b.parts)
    if (part->get<engine::RigidBody>()) return part;
  return nullptr;
}

// Shared by the kind and the named prop, so both accept the same fields. Only the time has a lower
// limit here; the distance and speed may be negative.
void readPendulum(ContentFields& s, RotatePendulumObject& c) {
  s.readEnum("r_type", c.r_type);
  s.readEnum("axis", c.axis);
  s.read("pendulum_dist", c.pendulum_dist);
  readSeconds(s, "pendumum_time", c.pendumum_time);
  s.read("speed", c.speed);
}

// The remains of a broken crate, hidden until it breaks: its planks, which fall where the
// crate stood and tumble, and a burst of wood chips. The crate's scale is the planks' unit.
SceneObject& splinters(SceneObject& crate) {
  // Being a child of the crate, the effect takes on its position, turn and scale, which is why the
  // table below needs no world values.
  SceneObject& effect = SceneObject::create("WoodEffect", &crate);
  const struct {
    vec3 at, size, turn;
  } planks[] = {
      {{0.f, 0.4f, 0.3f}, {0.9f, 0.1f, 0.25f}, {0.f, 0.f, 8.f}},     {{0.f, 0.4f, -0.3f}, {0.9f, 0.1f, 0.25f}, {0.f, 20.f, -6.f}},
      {{0.35f, 0.1f, 0.f}, {0.1f, 0.8f, 0.25f}, {10.f, 0.f, 0.f}},  {{-0.35f, 0.1f, 0.f}, {0.1f, 0.8f, 0.25f}, {-12.f, 5.f, 0.f}},
      {{0.1f, -0.2f, 0.2f}, {0.25f, 0.1f, 0.9f}, {0.f, 35.f, 4.f}}, {{-0.15f, -0.35f, -0.1f}, {0.25f, 0.1f, 0.9f}, {5.f, -25.f, 0.f}},
  };
  for (const auto& p : planks) {
    SceneObject& plank = SceneObject::create("Plank", &effect);
    plank.transform().setLocalPosition(p.at);
    plank.transform().setLocalEulerAngles(p.turn);
    plank.transform().setLocalScale(p.size);
    // The planks already scale with their parent; this product is only for choosing the material
    // by real size. For a crate scaled by 2, the first plank's 0.9 x 0.1 x 0.25 becomes 1.8 x 0.2
    // x 0.5. The result of find is dereferenced at once, so "wood" must be a material it knows.
    const vec3 size = p.size * crate.transform().localScale();
    plank.add<engine::MeshRenderer>(engine::Primitive::Box, *CourseMaterials::find("wood", size));
    plank.add<engine::BoxCollider>();
    // Six planks at 2 each make 12 for the whole crate, whatever its scale.
    plank.add<engine::RigidBody>().setMass(2.f);
  }
  auto& chips = effect.add<engine::ParticleEmitter>();
  // Steady emission stays off, so the chips come only as the single burst of 50 when the effect is
  // shown.
  chips.emitting = false;
  chips.burstOnShown = 50;
  // The bytes 176, 122, 60 and 255 become about 0.69, 0.48, 0.24 and 1.
  chips.startColor = glm::vec4(0xB0, 0x7A, 0x3C, 0xFF) / 255.f;  // the palette's wood
  chips.startLifetime = 1.2f;
  chips.startSize = 0.22f;
  chips.startSpeed = 6.f;
  chips.spreadAngle = 70.f;
  chips.gravity = 1.f;
  chips.growth = 0.6f;
  // Hidden once the planks and the emitter are complete; PlayEffects keeps the returned object as
  // its woodeneffect.
  effect.hide();
  return effect;
}

void addKindProps(CourseProps& props) {
  props.onKind(PieceKind::ring, [](BuiltPiece& b, ContentFields& s) {
    auto& c = b.root.add<RotateAngle>();
    s.read("angleX", c.angleX);
    s.read("angleY", c.angleY);
    s.read("angleZ", c.angleZ);
    readSeconds(s, "timeValue", c.timeValue);
  });
  props.onKind(PieceKind::platform, [](BuiltPiece& b, ContentFields& s) {
    auto& c = b.root.add<moveObject2>();
    // Must come before the read, or it would overwrite a TargetPos given in the settings. The
    // position is local, so targets are in the space of the root's parent.
    c.TargetPos = b.root.transform().localPosition();
    readVec3(s, "TargetPos", c.TargetPos);
    readSeconds(s, "speed", c.speed);
    readSeconds(s, "waitTime", c.waitTime);
  });
  props.onKind(PieceKind::ball, [](BuiltPiece& b, ContentFields&) {
    // Both are needed: the component sits on the volume, and front() on an empty list would be
    // undefined.
    if (!b.volume || b.parts.empty()) return;
    b.volume->add<MovingSphere>().SphereObstacle = b.parts.front()->get<engine::RigidBody>();
  });
  props.onKind(PieceKind::wall, [](BuiltPiece& b, ContentFields&) {
    if (!b.volume) return;
    auto& c = b.volume->add<Wallsetup>();
    // One entry is added per part, in the order of b.parts, without checking that the part has a
    // RigidBody.
    for (SceneObject* brick : b.parts) c.Allbricks.emplace_back(brick->get<engine::RigidBody>());
  });
  props.onKind(PieceKind::box, [](BuiltPiece& b, ContentFields&) {
    // Boxes with another tag, or without a volume, pass through here unchanged.
    if (b.piece.tag != tags::kWoodenbox || !b.volume) return;
    auto& c = b.volume->add<PlayEffects>();
    if (SceneObject* crate = b.root.findChild("Crate")) c._meshWood.emplace_back(crate);
    // The remains hang from the root and not from the "Crate" child, so hiding that child does not
    // hide them too.
    c.woodeneffect = &splinters(b.root);
  });
  props.onKind(PieceKind::pendulum,
               [](BuiltPiece& b, ContentFields& s) { readPendulum(s, b.root.add<RotatePendulumObject>()); });
}

void addNamedProps(CourseProps& props) {
  props.onProp("MoveObject", [](BuiltPiece& b, ContentFields& s) {
    auto& c = b.root.add<MoveObject>();
    readSeconds(s, "speed", c.speed);
    readSeconds(s, "delayTime", c.delayTime);
  });
  props.onProp("RotatePendulumObject",
               [](BuiltPiece& b, ContentFields& s) { readPendulum(s, attach<RotatePendulumObject>(b.root)); });
  props.onProp("RotateScript", [](BuiltPiece& b, ContentFields& s) {
    auto& c = b.root.add<RotateScript>();
    s.read("counterwise", c.counterwise);
    readVec3(s, "VAl", c.VAl);
  });
  props.onProp("Rotateobject", [](BuiltPiece& b, ContentFields& s) {
    auto& c = b.root.add<Rotateobject>();
    s.read("speed", c.speed);
    s.readEnum("direction", c.direction);
  });
  // Differs from "Rotateobject" above only in the case of one letter, yet adds another component
  // with other fields: RoteationSpeed and mb_ZAxis here, speed and direction there.
  props.onProp("RotateObject", [](BuiltPiece& b, ContentFields& s) {
    auto& c = b.root.add<RotateObject>();
    s.read("RoteationSpeed", c.RoteationSpeed);
    s.read("mb_ZAxis", c.mb_ZAxis);
  });
  props.onProp("RotateObjectDirections", [](BuiltPiece& b, ContentFields& s) {
    auto& c = b.root.add<RotateObjectDirections>();
    s.read("RoteationSpeed", c.RoteationSpeed);
    s.read("X", c.X);
    s.read("Y", c.Y);
    s.read("Z", c.Z);
  });
  props.onProp("ObjectRotateTo", [](BuiltPiece& b, ContentFields& s) {
    auto& c = b.root.add<ObjectRotateTo>();
    s.read("xSpeed", c.xSpeed);
    s.read("ySpeed", c.ySpeed);
    s.read("zSpeed", c.zSpeed);
  });
  props.onProp("Disableit", [](BuiltPiece& b, ContentFields& s) {
    readSeconds(s, "timetodisable", b.root.add<Disableit>().timetodisable);
  });
  props.onProp("CreateWall", [](BuiltPiece& b, ContentFields& s) {
    auto& c = b.root.add<CreateWall>();
    // Set before the read further down, so a Wallobj in the course file replaces it.
    c.Wallobj = std::string(PropTemplates::kBrick);
    // Both ends are allowed, so the largest grid is 100 x 100, or 10000 places.
    const auto count = [](int n) { return n >= 0 && n <= 100; };
    readChecked(s, "Rows", c.Rows, count, "must be from 0 to 100");
    readChecked(s, "Columns", c.Columns, count, "must be from 0 to 100");
    s.read("Wallobj", c.Wallobj);
    s.read("Createwallnow", c.Createwallnow);
    // Without a volume the reference keeps its default and the other settings still apply.
    if (b.volume) c._wallsetupref = &attach<Wallsetup>(*b.volume);
  });
  props.onProp("MaterialOffsetChange", [](BuiltPiece& b, ContentFields& s) {
    SceneObject* drawn = firstDrawn(b);
    // refuse returns void, so this one statement reports the problem and leaves before a component
    // is added.
    if (!drawn) return refuse(b, s, "MaterialOffsetChange", "the piece draws nothing to scroll");
    auto& c = drawn->add<MaterialOffsetChange>();
    s.read("scrollSpeed", c.scrollSpeed);
    s.read("Xaxis", c.Xaxis);
    s.read("Yaxis", c.Yaxis);
    s.read("DownToTop", c.DownToTop);
  });
  props.onProp("savePointCube", [](BuiltPiece& b, ContentFields& s) {
    SceneObject* drawn = firstDrawn(b);
    if (!drawn) return refuse(b, s, "savePointCube", "the piece draws nothing to hide");
    drawn->add<savePointCube>();
  });
  props.onProp("Parachute", [](BuiltPiece& b, ContentFields& s) {
    // The component goes on the object that owns the RigidBody, which may be a part and not the
    // root.
    SceneObject* body = bodyObject(b);
    if (!body) return refuse(b, s, "Parachute", "the piece has no body to drop (give it a dynamic body)");
    body->add<Parachute>();
  });
}

}  // namespace

// The callbacks capture nothing, so they stay valid after this returns.
void addStuntProps(CourseProps& props) {
  addKindProps(props);
  addNamedProps(props);
}

}  // namespace game
