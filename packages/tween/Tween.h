#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>

#include "packages/tween/TweenOptions.h"

namespace engine {
class SceneObject;
class Tracked;
}  // namespace engine

namespace tween {

// The kinds of tween on an object's transform.
enum class TweenKind : std::uint8_t {
  MoveFrom,    // jumps to the given position at once, then moves back to where it was
  MoveTo,      // moves from where it is to the given position
  ScaleFrom,   // jumps to the given scale at once, then goes back to its scale
  ScaleTo,     // goes from its scale to the given one
  ScaleBy,     // goes from its scale to its scale times the given factors
  PunchScale,  // bounces its scale by the given amount around its value, ending on it
  RotateTo,    // turns to the given Euler angles (degrees), the shorter way round each axis
};

// One running tween. The "to" kinds read their start when the delay is over, so whatever
// moved the object meanwhile is respected; the "from" kinds jump at once, so a delayed
// entrance never shows the rest pose first. Loops replay the endpoints found at the first
// start, so they never drift.
class Tween {
 public:
  Tween(TweenKind kind, engine::SceneObject& object, const Axes& axes, float seconds, const TweenOptions& options);
  // A value tween: hands each step's value to `onValue` while `owner` lives.
  Tween(engine::SceneObject& owner, float from, float to, float seconds, const TweenOptions& options,
        std::function<void(float)> onValue);

  // Sets the object's value for the time `now` on this tween's clock. Returns false once
  // the tween is over: it reached its end, was stopped, or its object went.
  bool step(double now);

  // Ends the tween also when `other` goes (a graphic that is not the owner object).
  void endWith(const engine::Tracked& other);
  void start(std::uint64_t id, double now) { id_ = id; startedAt_ = now; }
  void stop() { stopped_ = true; }
  bool running() const;
  bool belongsTo(const engine::SceneObject& object) const { return object_ == &object; }
  std::uint64_t id() const { return id_; }
  bool realTime() const { return options_.realTime; }

 private:
  enum class Property : std::uint8_t { Position, Scale, Rotation, Value };
  // How the endpoints are found when the delay is over; Known once they are.
  enum class Ends : std::uint8_t { Known, FromTarget, FromFactor, FromCurrent };

  glm::vec3 read() const;
  void write(const glm::vec3& v);
  void findEnds();
  float phaseAt(double elapsed, bool& finished) const;

  std::uint64_t id_ = 0;
  engine::SceneObject* object_;
  std::weak_ptr<const void> life_;
  std::weak_ptr<const void> alsoLife_;
  bool hasAlsoLife_ = false;
  Property property_ = Property::Value;  // an unknown kind sets nothing
  Ends ends_ = Ends::Known;
  std::uint8_t axes_ = 0;  // bit 0 x, bit 1 y, bit 2 z
  bool punch_ = false;
  bool stopped_ = false;
  float duration_;
  TweenOptions options_;
  double startedAt_ = 0.0;
  glm::vec3 from_{0.f};
  glm::vec3 to_{0.f};  // a punch's amount; the given values until the ends are known
  std::function<void(float)> onValue_;
};

}  // namespace tween
