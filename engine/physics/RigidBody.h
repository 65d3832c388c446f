#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

namespace physics_detail {
class WorldImpl;
struct BodyEntry;
}  // namespace physics_detail

// Rotations a body may not make, about its own axes (x right, y up, z forward).
enum class BodyConstraints : std::uint8_t {
  None = 0,
  FreezeRotationX = 1,
  FreezeRotationY = 2,
  FreezeRotationZ = 4,
  FreezeRotation = 7,
};
constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
  return BodyConstraints(std::uint8_t(a) | std::uint8_t(b));
}
constexpr bool freezes(BodyConstraints set, BodyConstraints axis) { return (std::uint8_t(set) & std::uint8_t(axis)) != 0; }

enum class ForceMode {
  Force,    // newtons, acting through the next physics step
  Impulse,  // newton-seconds, at once
};

// A body moved by the physics world: its shape is made of the solid colliders on its
// object and below it. A dynamic body is moved by forces, gravity and contacts and writes
// its pose to its object after each step; a kinematic one is moved only by its object's
// transform (or movePosition / moveRotation) and pushes dynamic bodies out of its way.
// Moving the object of a dynamic body by hand teleports the body there.
class RigidBody : public Component {
 public:
  ~RigidBody() override;

  float mass() const { return mass_; }
  void setMass(float kg);  // a mass that is not above 0 is refused and reported

  // Switching to kinematic stops the body dead; switching back lets it fall from rest.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);

  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);

  // Drag slows the body each step by the factor 1 / (1 + drag × step).
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);

  BodyConstraints constraints() const { return constraints_; }
  void setConstraints(BodyConstraints constraints);

  // The centre of mass in the object's local axes, in metres. Until set, it is the
  // middle of the body's colliders weighted by their volume.
  glm::vec3 centerOfMass() const;
  void setCenterOfMass(const glm::vec3& local);
  void resetCenterOfMass();
  glm::vec3 worldCenterOfMass() const;

  // World velocity of the centre of mass (m/s) and angular velocity (radians/s).
  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(const glm::vec3& w);
  float speed() const;
  // Velocity of the body's material at a world point.
  glm::vec3 pointVelocity(const glm::vec3& worldPoint) const;
  // How heavy the body feels when pushed at a world point along a direction (kg); 0 when
  // it cannot be pushed (kinematic, or not in a world).
  float effectiveMass(const glm::vec3& worldPoint, const glm::vec3& direction) const;

  void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
  void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

  // Kinematic: the body travels to the new pose during the next step, pushing what is in
  // its way. Dynamic: the body is put there at once, keeping its velocity.
  void movePosition(const glm::vec3& worldPosition);
  void moveRotation(const glm::quat& worldRotation);

  bool sleepingAllowed() const { return sleepingAllowed_; }
  void setSleepingAllowed(bool allowed);
  bool isSleeping() const;
  void wakeUp();

  bool inWorld() const { return entry_ != nullptr; }

  void onShown() override;
  void onHidden() override;

 private:
  friend class physics_detail::WorldImpl;
  void massChanged();

  physics_detail::BodyEntry* entry_ = nullptr;
  float mass_ = 1.f;
  bool kinematic_ = false;
  bool useGravity_ = true;
  bool sleepingAllowed_ = true;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  BodyConstraints constraints_ = BodyConstraints::None;
  bool customCenterOfMass_ = false;
  glm::vec3 centerOfMass_{0.f};
  // Kept while the body is out of the world.
  glm::vec3 velocity_{0.f};
  glm::vec3 angularVelocity_{0.f};
};

}  // namespace engine
