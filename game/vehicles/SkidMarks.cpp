#include "game/vehicles/SkidMarks.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game {

namespace {
constexpr float kLift = 0.01f;  // m above the ground, so a strip never flickers into it
}

void SkidMarks::onCreated() {
  wheel_ = object().get<engine::WheelCollider>();
  // Loose in the world, not under the bike: marks stay where they were laid.
  for (int i = 0; i < kMarks; ++i) {
    engine::SceneObject& m = engine::SceneObject::create(object().name() + "SkidMark");
    m.hide();
    m.add<engine::MeshRenderer>(engine::Primitive::Plane, engine::Material(color));
    marks_[std::size_t(i)] = &m;
  }
}

void SkidMarks::onHidden() { sliding_ = false; }

void SkidMarks::onDestroyed() {
  for (engine::SceneObject*& m : marks_) {
    if (m && !m->isDestroyed()) m->destroy();
    m = nullptr;
  }
}

void SkidMarks::onPhysicsStep() {
  engine::WheelHit hit;
  if (!wheel_ || !wheel_->groundHit(hit) ||
      (std::fabs(hit.forwardSlip) < minSlip && std::fabs(hit.sidewaysSlip) < minSlip)) {
    sliding_ = false;
    return;
  }
  if (!sliding_) {
    sliding_ = true;
    last_ = hit.point;
    return;
  }
  if (glm::length(hit.point - last_) < spacing) return;
  lay(last_, hit.point, hit.normal);
  last_ = hit.point;
}

void SkidMarks::lay(const glm::vec3& from, const glm::vec3& to, const glm::vec3& normal) {
  engine::SceneObject* m = marks_[std::size_t(next_)];
  next_ = (next_ + 1) % kMarks;
  if (!m || m->isDestroyed()) return;
  const glm::vec3 along = to - from;
  const glm::vec3 flat = along - normal * glm::dot(along, normal);
  if (glm::dot(flat, flat) < 1e-8f) return;  // straight down: nothing to draw along the ground
  engine::Transform& t = m->transform();
  t.setPosition((from + to) * 0.5f + normal * kLift);
  // The plane's z runs along the strip and its y along the ground's normal.
  const glm::vec3 z = glm::normalize(flat);
  const glm::vec3 x = glm::cross(normal, z);
  t.setRotation(glm::quat_cast(glm::mat3(x, normal, z)));
  t.setLocalScale({width, 1.f, glm::length(along)});
  if (!m->shownSelf()) {
    m->show();
    ++laid_;
  }
}

}  // namespace game
