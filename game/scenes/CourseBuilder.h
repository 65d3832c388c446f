#pragma once

namespace engine {
class SceneObject;
}

namespace game {

class CourseProps;
struct CourseFile;

// Makes a course file's scene objects (game/level/CourseFile.h): a "Course" object holding
// the sky and fog (`Environment`), a "Spawn" object at the spawn pose and every piece, each
// under an object at its pose named after it. By kind (sizes scale the shapes of
// engine/render/Primitive.h; materials by name from CourseMaterials):
//   ground     a Plane, and a box collider `size.y` deep below it
//   road       a Box with a box collider
//   ramp       a Wedge with a mesh collider of the same triangles
//   box        a Box with a box collider and the piece's body; tagged "woodenbox", a volume
//              holding the box drawn as its child "Crate"
//   wall       "Brick"s of `size` in settings `Rows` (along x, `gap` 0.02 m apart) and
//              `Columns` (stacked up), 10 x 10, each with a kinematic body of `brickMass`
//              (2 kg), held until released; the volume "Walltrigger" stands in front (-z)
//   ring       a Torus ("RingMesh") and the "Ring" volume in its hole, below the root
//   platform   a Box with the piece's body (kinematic) and a "MovingObj" volume on top
//   pendulum   the root is the pivot; an "Arm" `length` (6 m) down to the "Weight", a
//              sphere with the piece's body (kinematic)
//   ball       a "Ball" (sphere, the piece's body, kinematic until released) and a
//              "MovingSphere" volume 12 m before it (-z)
//   star       a "Star" volume the size of the piece holding a gold "Coin"
//   savePoint  a "Savepoint" volume with a see-through cyan Box
//   finish     two "Post"s, a checker "Banner" and the "Finishcam" volume filling the gate
//   trigger    a volume with the piece's tag and name
//   light      settings `type` ("sun" shines along the piece's forward axis, or "point"),
//              `color` ("#RRGGBB"), `intensity`, `range`
//   decoration settings `shape` (a Primitive's name, Box) and `solid` (false): a collider
//              of that shape and the piece's body
//   effect     a ParticleEmitter; settings are its fields (`rate`, `startColor`, ...)
// Kinds with a volume of their own place it by the piece's "trigger" {offset, size}. Then
// the props' hooks run: those of the piece's kind, then one for each entry of its "props"
// (an unknown name is reported); what nothing read of the settings is reported.
class CourseBuilder {
 public:
  CourseBuilder() = default;
  explicit CourseBuilder(const CourseProps& props) : props_(&props) {}

  // Builds under `parent` (as a root object when null) and returns the "Course" object.
  engine::SceneObject& build(const CourseFile& course, engine::SceneObject* parent = nullptr) const;

 private:
  const CourseProps* props_ = nullptr;
};

}  // namespace game
