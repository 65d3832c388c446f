#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// An upright capsule moved by hand: `move` sweeps it through the world, sliding along
// walls, climbing steps up to `stepOffset` and slopes up to `slopeLimit`, and landing on
// the ground below. Rigid bodies bump into it; it is not pushed by them. It enters trigger
// volumes like any other collider. Disabled, it is out of the world and `move` does nothing.
class CharacterMover : public Collider {
 public:
  enum Flags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };

  CharacterMover() = default;
  CharacterMover(float radius, float height) : radius_(radius), height_(height) {}

  float radius() const { return radius_; }
  void setRadius(float radius) { changeShape(radius_, radius); }
  float height() const { return height_; }  // end to end, caps included
  void setHeight(float height) { changeShape(height_, height); }
  // Local offset of the capsule's middle from the object's origin.
  const glm::vec3& center() const { return center_; }
  void setCenter(const glm::vec3& center) { changeShape(center_, center); }

  float stepOffset = 0.3f;   // m
  float slopeLimit = 45.f;   // degrees
  float skinWidth = 0.02f;   // m kept between the capsule and what it touches

  // Moves by `motion` (world, metres); returns what it touched (Flags).
  unsigned move(const glm::vec3& motion);
  bool isGrounded() const { return grounded_; }
  unsigned collisionFlags() const { return flags_; }
  // Velocity of the last move (m/s).
  const glm::vec3& velocity() const { return velocity_; }

  ColliderShape shape() const override;

 protected:
  bool joinsBody() const override { return false; }
  bool movesItself() const override { return true; }

 private:
  struct Sweeper;
  float usableRadius() const;
  glm::vec3 capsuleCenter() const;
  void placeCapsule(const glm::vec3& worldCenter);

  float radius_ = 0.5f;
  float height_ = 2.f;
  glm::vec3 center_{0.f};
  bool grounded_ = false;
  unsigned flags_ = None;
  glm::vec3 velocity_{0.f};
};

}  // namespace engine
