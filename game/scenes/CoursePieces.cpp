/*
 * Turns one course piece into scene objects. buildCoursePiece makes a PieceMaker for a single
 * call: the constructor creates and tags the root under the parent, then make() runs the builder
 * for the piece's kind, which adds meshes, colliders, bodies and trigger volumes and reads its own
 * settings as it goes. The root, the trigger volume and the separate moving or breakable parts are
 * gathered in one BuiltPiece, which make() moves out, so a maker serves one make() only.
 */
#include "game/scenes/CoursePieces.h"

#include <algorithm>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Primitive.h"
#include "engine/scene/SceneObject.h"
#include "game/level/CourseFields.h"
#include "game/level/CourseTags.h"
#include "game/scenes/CourseMaterials.h"

namespace game {

namespace {

using engine::Primitive;
using engine::SceneObject;
using glm::vec3;

// The ramp's slope as triangles, from the same wedge the renderer draws, shared by every
// ramp (each collider scales it to its object).
std::shared_ptr<const engine::TriangleMesh> wedgeTriangles() {
  // Built on the first call and kept for the rest of the run. Only positions and indices are taken
  // from the drawn wedge.
  static const auto mesh = [] {
    const engine::MeshData wedge = engine::buildPrimitive(Primitive::Wedge);
    auto m = std::make_shared<engine::TriangleMesh>();
    for (const auto& v : wedge.vertices) m->vertices.push_back(v.position);
    m->indices = wedge.indices;
    return m;
  }();
  return mesh;
}

// Both checks are also false for NaN, so a NaN does not pass as a valid number.
bool aboveZero(float v) { return v > 0.f; }
bool notNegative(float v) { return v >= 0.f; }

// Keeps references to the caller's piece, settings and file name, so it must not outlive the call
// that supplies them.
class PieceMaker {
 public:
  PieceMaker(const CoursePiece& piece, SceneObject& parent, ContentFields& settings, const std::string& file)
      : p_(piece), s_(settings), file_(file), built_{piece, node(parent, piece.name, piece.pose), nullptr, {}} {
    // Set before the kind's builder runs: star, savePoint and the wooden box replace it with their
    // own tag, while trigger() passes an empty tag and so keeps this one.
    built_.root.setTag(piece.tag);
  }

  BuiltPiece make() {
    switch (p_.kind) {
      case PieceKind::ground: ground(); break;
      case PieceKind::road: solid(Primitive::Box); break;
      case PieceKind::ramp: solid(Primitive::Wedge); break;
      case PieceKind::box: box(); break;
      case PieceKind::wall: wall(); break;
      case PieceKind::ring: ring(); break;
      case PieceKind::platform: platform(); break;
      case PieceKind::pendulum: pendulum(); break;
      case PieceKind::ball: ball(); break;
      case PieceKind::star: star(); break;
      case PieceKind::savePoint: savePoint(); break;
      case PieceKind::finish: finish(); break;
      case PieceKind::trigger: trigger(); break;
      case PieceKind::light: light(); break;
      case PieceKind::decoration: decoration(); break;
      case PieceKind::effect: effect(); break;
    }
    // built_ is a member, which a plain return would copy, list of parts included.
    return std::move(built_);
  }

 private:
  SceneObject& root() { return built_.root; }

  static SceneObject& node(SceneObject& parent, const std::string& name, const CoursePose& pose) {
    SceneObject& o = SceneObject::create(name, &parent);
    o.transform().setLocalPosition(pose.position);
    o.transform().setLocalEulerAngles(pose.rotation);
    return o;
  }
  SceneObject& child(SceneObject& parent, const std::string& name, vec3 at, vec3 scale = vec3(1.f)) {
    SceneObject& o = node(parent, name, {at, vec3(0.f)});
    o.transform().setLocalScale(scale);
    return o;
  }

  // The piece's material fitted to `size`; an unknown name is reported and the kind's own
  // material stands in.
  engine::Material material(const std::string& name, vec3 size) {
    if (auto m = CourseMaterials::find(name, size)) return *m;
    const std::string fallback(defaultsOf(p_.kind).material);
    engine::Log::report(engine::LogLevel::Error, file_ + ": " + p_.where + ".material: \"" + name +
                                                     "\" is not one of " + CourseMaterials::names() + "; \"" +
                                                     fallback + "\" it is");
    // Dereferenced without a test, so each kind's default material must be a name that
    // CourseMaterials knows.
    return *CourseMaterials::find(fallback, size);
  }
  void mesh(SceneObject& o, Primitive shape, vec3 size) {
    o.add<engine::MeshRenderer>(shape, material(p_.material, size));
  }
  void body(SceneObject& o, const PieceBody& b) {
    // A fixed piece gets no rigid body at all, which leaves its collider a static shape of the
    // course.
    if (b.type == BodyType::fixed) return;
    auto& rb = o.add<engine::RigidBody>();
    rb.setMass(b.mass);
    rb.setKinematic(b.type == BodyType::kinematic);
    rb.setUseGravity(b.gravity);
    rb.setDrag(b.drag);
  }
  // A volume of its own below the root: where the file says, else where the kind puts it.
  void volume(std::string name, std::string_view tag, vec3 offset, vec3 size) {
    // Offset and size are overridden separately, so a file can move a trigger and keep the kind's
    // size. The kinds that call this leave the root unscaled; a scaled root would stretch both
    // values.
    SceneObject& v = child(root(), name, p_.triggerOffset.value_or(offset));
    v.setTag(std::string(tag));
    v.add<engine::BoxCollider>(p_.triggerSize.value_or(size)).setTrigger(true);
    built_.volume = &v;
  }
  // The root as a volume the size of the piece.
  void rootVolume(std::string_view tag) {
    // The collider below is added without a size because this scale gives it one. The piece's
    // triggerOffset and triggerSize are not consulted here.
    root().transform().setLocalScale(p_.size);
    if (!tag.empty()) root().setTag(std::string(tag));
    root().add<engine::BoxCollider>().setTrigger(true);
    built_.volume = &root();
  }

  void ground() {
    root().transform().setLocalScale(p_.size);
    mesh(root(), Primitive::Plane, p_.size);
    // The scale applies to the offset too: with a size.y of 2 the slab's centre lies 1 below the
    // pose and it reaches from 0 down to -2, so its top is level with the drawn plane.
    root().add<engine::BoxCollider>(vec3(1.f), vec3(0.f, -0.5f, 0.f));  // a slab of the size's height below
  }
  void solid(Primitive shape) {
    root().transform().setLocalScale(p_.size);
    mesh(root(), shape, p_.size);
    // A box collider would fill the space above the slope, so the wedge collides by its triangles.
    if (shape == Primitive::Wedge)
      root().add<engine::MeshCollider>(wedgeTriangles());
    else
      root().add<engine::BoxCollider>();
  }
  void box() {
    if (p_.tag == tags::kWoodenbox) {  // drives through and breaks: a volume holding the crate's look
      rootVolume(tags::kWoodenbox);
      // The crate keeps a local scale of 1 because the root already carries the size; scaling both
      // would apply it twice. Returning here also skips body(), so the piece's body settings do
      // not affect a wooden box.
      return mesh(child(root(), "Crate", vec3(0.f)), Primitive::Box, p_.size);
    }
    solid(Primitive::Box);
    body(root(), p_.body);
  }
  // Bricks in `Rows` along x, `gap` apart, and `Columns` stacked up, the middle of the
  // wall's foot at the pose, each held by a kinematic body until a wall trigger releases
  // them; the trigger stands in front (-z) of the wall.
  void wall() {
    int rows = 10, columns = 10;
    float brickMass = 2.f, gap = 0.02f;
    // The limits cap a wall at 100 x 100 = 10000 bricks, each a scene object with its own mesh,
    // collider and rigid body.
    const auto count = [](int n) { return n >= 1 && n <= 100; };
    readChecked(s_, "Rows", rows, count, "must be from 1 to 100");
    readChecked(s_, "Columns", columns, count, "must be from 1 to 100");
    readChecked(s_, "brickMass", brickMass, aboveZero, "must be above 0");
    readChecked(s_, "gap", gap, notNegative, "must not be below 0");
    // The piece's size is that of one brick, not of the whole wall.
    const vec3 brick = p_.size;
    const float pitch = brick.x + gap;
    // Looked up once, outside the loop, so a bad name is reported once and not for each brick.
    const engine::Material look = material(p_.material, brick);
    engine::Material shade = look;  // every other brick a little darker, so the courses show
    shade.color = glm::vec4(glm::vec3(look.color) * 0.85f, look.color.a);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        // Centres the bricks on x and stands them on the foot. With 10 rows, a brick 1 wide and
        // 0.5 high and a gap of 0.02, the pitch is 1.02, x runs from -4.59 to 4.59 and the lowest
        // centre is at 0.25. The gap applies along x only; stacked bricks touch.
        const vec3 at(pitch * (float(r) - 0.5f * float(rows - 1)), brick.y * (float(c) + 0.5f), 0.f);
        SceneObject& b = child(root(), "Brick", at, brick);
        b.add<engine::MeshRenderer>(Primitive::Box, (r + c) % 2 ? shade : look);
        b.add<engine::BoxCollider>();
        body(b, {BodyType::kinematic, brickMass, true, 0.f});
        built_.parts.push_back(&b);
      }
    const vec3 extent(pitch * float(rows), brick.y * float(columns), brick.z);
    // For that same wall the trigger is 12.2 wide, 1 beyond the extent on each side, 5 high, and
    // reaches from z -2.5 to -1.5.
    volume(std::string(tags::kWalltrigger), tags::kWalltrigger, {0.f, extent.y * 0.5f, -2.f},
           {extent.x + 2.f, extent.y, 1.f});
  }
  void ring() {
    // The scale goes on a child and not on the root, so that the trigger, also a child of the
    // root, keeps its size in metres.
    mesh(child(root(), "RingMesh", vec3(0.f), p_.size), Primitive::Torus, p_.size);
    // The torus's hole is 0.8 of its size across.
    volume("RingTrigger", tags::kRing, vec3(0.f), {0.8f * p_.size.x, 0.8f * p_.size.y, 1.f});
  }
  void platform() {
    mesh(child(root(), "PlatformMesh", vec3(0.f), p_.size), Primitive::Box, p_.size);
    root().add<engine::BoxCollider>(p_.size);
    // The body sits on the root, so the mesh and the trigger below it travel with the platform.
    body(root(), p_.body);
    // The volume is 2 high and starts at the platform's top face: for a height of 0.5 its centre
    // is at 1.25 and it spans 0.25 to 2.25.
    volume("PlatformTrigger", tags::kMovingObj, {0.f, 0.5f * p_.size.y + 1.f, 0.f}, {p_.size.x, 2.f, p_.size.z});
  }
  // The pose is the pivot; the weight hangs `length` below it on an arm.
  void pendulum() {
    float length = 6.f;
    readChecked(s_, "length", length, aboveZero, "must be above 0");
    // Centred halfway down: a length of 6 puts the arm's centre 3 below the pivot and the weight's
    // centre 6 below.
    SceneObject& arm = child(root(), "Arm", {0.f, -0.5f * length, 0.f}, {0.2f, length, 0.2f});
    arm.add<engine::MeshRenderer>(Primitive::Cylinder, material("darkMetal", arm.transform().localScale()));
    SceneObject& weight = child(root(), "Weight", {0.f, -length, 0.f}, p_.size);
    mesh(weight, Primitive::Sphere, p_.size);
    weight.add<engine::SphereCollider>();
    // The weight alone carries the collider and the body; the arm is only drawn. Listing the
    // weight in parts lets later code reach it without searching by name.
    body(weight, p_.body);
    built_.parts.push_back(&weight);
  }
  void ball() {
    SceneObject& ball = child(root(), "Ball", vec3(0.f), p_.size);
    mesh(ball, Primitive::Sphere, p_.size);
    ball.add<engine::SphereCollider>();
    body(ball, p_.body);
    built_.parts.push_back(&ball);
    // A child of the root and not of the ball, so it stays put when the ball moves. It spans z -13
    // to -11, ahead of the ball on the -z side.
    volume("BallTrigger", tags::kMovingSphere, {0.f, 0.f, -12.f}, {8.f, 4.f, 2.f});
  }
  // A gold coin standing up in a volume the size of the piece.
  void star() {
    root().setTag(std::string(tags::kStar));
    root().add<engine::BoxCollider>(p_.size).setTrigger(true);
    built_.volume = &root();
    // The smaller side decides, so the coin fits the volume: a 2 x 3 piece gives a diameter of 1.4
    // and a thickness of 0.21. The quarter turn about x then points the cylinder's axis along z,
    // so the coin shows its face.
    const float d = 0.7f * std::min(p_.size.x, p_.size.y);
    SceneObject& coin = child(root(), "Coin", vec3(0.f), {d, 0.15f * d, d});
    coin.transform().setLocalEulerAngles({90.f, 0.f, 0.f});
    mesh(coin, Primitive::Cylinder, coin.transform().localScale());
  }
  void savePoint() {
    // Drawn on the root itself, so the scale that rootVolume sets next sizes both the mesh and the
    // trigger.
    mesh(root(), Primitive::Box, p_.size);
    rootVolume(tags::kSavepoint);
  }
  // Two posts and a banner across the top; the volume fills the gate.
  void finish() {
    const vec3 s = p_.size;
    // The posts stand on the gate's side edges, at x -4 and 4 for a width of 8, and are solid. The
    // banner has no collider.
    for (float side : {-0.5f, 0.5f}) {
      SceneObject& post = child(root(), "Post", {side * s.x, 0.5f * s.y, 0.f}, {0.4f, s.y, 0.4f});
      post.add<engine::MeshRenderer>(Primitive::Cylinder, material("finishArch", post.transform().localScale()));
      post.add<engine::BoxCollider>();
    }
    const vec3 banner(s.x, 1.f, 0.2f);
    mesh(child(root(), "Banner", {0.f, s.y - 0.5f, 0.f}, banner), Primitive::Box, banner);
    volume("FinishTrigger", tags::kFinishcam, {0.f, 0.5f * s.y, 0.f}, s);
  }
  void trigger() { rootVolume({}); }
  void light() {
    std::string type = "point";
    glm::vec4 colour = glm::vec4(255.f, 241.f, 214.f, 255.f) / 255.f;  // the warm sun of the palette, #FFF1D6
    float intensity = 1.f, range = 10.f;
    if (s_.read("type", type) && type != "point" && type != "sun") {
      s_.error("type", "\"" + type + "\" is not one of sun, point");
      // Put back after the report, so the light is built as a point light.
      type = "point";
    }
    readColour(s_, "color", colour);
    readChecked(s_, "intensity", intensity, notNegative, "must not be below 0");
    readChecked(s_, "range", range, aboveZero, "must be above 0");
    auto& l = root().add<engine::Light>(type == "sun" ? engine::Light::Type::Directional : engine::Light::Type::Point,
                                        vec3(colour), intensity);
    l.range = range;
  }
  // Any shape, solid when its settings say so.
  void decoration() {
    std::string shapeName = "Box";
    Primitive shape = Primitive::Box;
    bool solid = false;
    if (s_.read("shape", shapeName)) {
      if (auto p = engine::primitiveFromName(shapeName))
        shape = *p;
      else
        s_.error("shape", "\"" + shapeName + "\" is not one of Box, Wedge, Sphere, Cylinder, Capsule, Plane, Torus");
    }
    s_.read("solid", solid);
    root().transform().setLocalScale(p_.size);
    mesh(root(), shape, p_.size);
    // Without "solid" there is neither collider nor body, so the piece's body settings count only
    // for solid decorations.
    if (!solid) return;
    switch (shape) {
      case Primitive::Sphere: root().add<engine::SphereCollider>(); break;
      case Primitive::Capsule: root().add<engine::CapsuleCollider>(); break;
      case Primitive::Wedge: root().add<engine::MeshCollider>(wedgeTriangles()); break;
      // Box, Cylinder, Plane and Torus all get a box, so a solid torus is closed across its hole.
      default: root().add<engine::BoxCollider>(); break;
    }
    body(root(), p_.body);
  }
  // A particle emitter; its settings are the emitter's own fields.
  void effect() {
    // Settings are read straight into the emitter's fields, whose starting values take the place
    // of the local defaults used in wall() and light(). startSpeed and gravity have no range check
    // here, so negative values are not refused.
    auto& e = root().add<engine::ParticleEmitter>();
    s_.read("emitting", e.emitting);
    readChecked(s_, "rate", e.rate, notNegative, "must not be below 0");
    readColour(s_, "startColor", e.startColor);
    readChecked(s_, "startLifetime", e.startLifetime, aboveZero, "must be above 0");
    readChecked(s_, "startSize", e.startSize, aboveZero, "must be above 0");
    s_.read("startSpeed", e.startSpeed);
    readChecked(s_, "spreadAngle", e.spreadAngle, notNegative, "must not be below 0");
    s_.read("gravity", e.gravity);
    readChecked(s_, "growth", e.growth, notNegative, "must not be below 0");
    readChecked(s_, "maxParticles", e.maxParticles, [](int n) { return n >= 0 && n <= 10000; },
                "must be from 0 to 10000");
  }

  const CoursePiece& p_;
  ContentFields& s_;
  const std::string& file_;
  BuiltPiece built_;
};

}  // namespace

BuiltPiece buildCoursePiece(const CoursePiece& piece, SceneObject& parent, ContentFields& settings,
                            const std::string& file) {
  return PieceMaker(piece, parent, settings, file).make();
}

}  // namespace game
