#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/ContentFields.h"
#include "game/common/EnumNames.h"

namespace game {

// What a piece of a course is. Each kind is built into scene objects its own way
// (game/scenes/CourseBuilder.h says how) and may get prop components by kind
// (game/level/CourseProps.h).
enum class PieceKind : int {
  ground,      // the grass the course stands on: a plane with a solid slab below it
  road,        // a box to drive on
  ramp,        // a wedge rising along its forward axis, solid as a triangle mesh
  box,         // a crate; tagged "woodenbox" it is a volume that breaks instead
  wall,        // a wall of bricks held still until a wall trigger releases them
  ring,        // a ring to jump through, with a "Ring" volume in its hole
  platform,    // a platform that moves (kinematic), with a "MovingObj" volume on top
  pendulum,    // a weight swinging below a pivot
  ball,        // a ball held still until its "MovingSphere" volume releases it
  star,        // a coin to collect: a "Star" volume
  savePoint,   // a "Savepoint" volume whose pose is where a continued run starts
  finish,      // the finish gate with its "Finishcam" volume
  trigger,     // a volume with the tag or name it is given
  light,       // the sun or a point light
  decoration,  // any shape, solid or not, that course logic ignores
  effect,      // a particle emitter (dust, smoke)
};

template <>
struct EnumNames<PieceKind> {
  static constexpr std::array<std::string_view, 16> names{
      "ground", "road", "ramp",     "box",     "wall",    "ring",  "platform",   "pendulum",
      "ball",   "star", "savePoint", "finish", "trigger", "light", "decoration", "effect"};
};

// How a body-carrying piece moves: not at all, only as its object is moved, or by physics.
enum class BodyType : int { fixed, kinematic, dynamic };
template <>
struct EnumNames<BodyType> {
  static constexpr std::array<std::string_view, 3> names{"static", "kinematic", "dynamic"};
};

struct CoursePose {
  glm::vec3 position{0.f};
  glm::vec3 rotation{0.f};  // Euler angles, degrees
};

// A rigid body for a piece that can carry one (box, decoration, platform, pendulum, ball).
// A static piece has colliders and no body.
struct PieceBody {
  BodyType type = BodyType::fixed;
  float mass = 1.f;  // kg
  bool gravity = true;
  float drag = 0.f;
};

// A record of settings kept as the file gave it, for whoever builds the piece to read
// through ContentFields when the course is built: the reports then name the file and
// the field ("1.json: pieces[4].settings.Rows: not a whole number ...").
class PieceSettings {
 public:
  PieceSettings();
  PieceSettings(const nlohmann::json& record, std::string file, std::string path);

  // Missing fields are allowed: each reader keeps its default.
  ContentFields fields() const { return ContentFields(*record_, file_, path_, ContentFields::Missing::Allowed); }
  const std::string& path() const { return path_; }

 private:
  std::shared_ptr<const nlohmann::json> record_;
  std::string file_;
  std::string path_;
};

// A prop component a piece asks for by name, with its settings ("props": {"RotateScript":
// {"VAl": [0, 90, 0]}}).
struct PieceProp {
  std::string name;
  PieceSettings settings;
};

// One piece of a course as its file gives it, with the kind's defaults filled in.
struct CoursePiece {
  PieceKind kind = PieceKind::decoration;
  std::string name;      // the scene object's name
  std::string tag;       // the root object's tag; for a trigger, the volume's
  CoursePose pose;       // of the piece's centre (a wall: the middle of its foot)
  glm::vec3 size{1.f};   // metres; scales the kind's shape (Primitive.h sizes them)
  std::string material;  // a course material's name (game/scenes/CourseMaterials.h)
  PieceBody body;        // for the kinds that take one
  // Where a kind with a volume of its own (ring, platform, ball, wall, finish) puts it,
  // in the piece's axes, when the file says so.
  std::optional<glm::vec3> triggerOffset;
  std::optional<glm::vec3> triggerSize;
  PieceSettings settings;        // the kind's own settings
  std::vector<PieceProp> props;  // extra prop components by name
  std::string where;             // "pieces[4]" (copy 2 of a repeated piece: "pieces[4]#2")
};

// What each kind starts from when the file leaves a field out.
struct PieceKindDefaults {
  std::string_view objectName;
  glm::vec3 size;
  std::string_view material;  // empty: the kind draws nothing
  bool takesTag;              // a fixed-tag kind (star, save point) refuses another
  bool hasOwnVolume;          // the trigger offset and size apply
  bool takesBody;
  PieceBody body;
};
const PieceKindDefaults& defaultsOf(PieceKind kind);

}  // namespace game
