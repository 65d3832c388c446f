#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
class WheelCollider;
}  // namespace engine

namespace game {

// Dark strips left on the ground where a wheel slides. It sits on a wheel collider's
// object; the motorbike controller switches it on while that wheel touches the ground and
// off while it is in the air. The strips are a fixed set made when it is created and
// reused oldest first, so laying marks never allocates.
class SkidMarks : public engine::Component {
 public:
  static constexpr int kMarks = 64;

  float minSlip = 0.5f;   // |forward| or |sideways| slip from which the tyre marks the ground
  float spacing = 0.3f;   // m: length of one strip
  float width = 0.12f;    // m
  glm::vec4 color{0.06f, 0.06f, 0.06f, 0.85f};

  // Strips on the ground now (at most kMarks).
  int laidCount() const { return laid_; }
  const engine::SceneObject* mark(int index) const { return marks_[std::size_t(index)]; }

  void onCreated() override;
  void onHidden() override;
  void onPhysicsStep() override;
  void onDestroyed() override;

 private:
  void lay(const glm::vec3& from, const glm::vec3& to, const glm::vec3& normal);

  std::array<engine::SceneObject*, kMarks> marks_{};
  engine::WheelCollider* wheel_ = nullptr;
  int next_ = 0;
  int laid_ = 0;
  bool sliding_ = false;  // a strip is being drawn out from `last_`
  glm::vec3 last_{0.f};
};

}  // namespace game
