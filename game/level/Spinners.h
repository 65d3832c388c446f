#pragma once

// The course's steady spinners: props that turn each frame by so many degrees per second
// of game time (so they stand still at time scale 0 and slow down in slow motion). They
// differ only in which axes they turn about, and two of them differ from each other only
// in the case of one letter, so they share this unit.

#include <array>
#include <glm/vec3.hpp>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/common/EnumNames.h"

namespace game {

// Turns about local y by 50 x `counterwise` degrees a second while `VAl` is (0, 0, 0);
// otherwise by `VAl` degrees a second about the local axes.
class RotateScript : public engine::Component {
 public:
  float counterwise = 1.f;  // 1 one way, -1 the other
  glm::vec3 VAl{0.f};       // degrees per second about x, y, z

  void onFrame() override;
};

// Turns about local z by `speed` degrees a second: positive clockwise, negative
// anticlockwise. The direction is taken each time the object is shown.
class Rotateobject : public engine::Component {
 public:
  enum class Direction : int { clockwise = 0, anticlockwise = 1 };

  float speed = 5.f;
  Direction direction = Direction::clockwise;

  void onShown() override;
  void onFrame() override;

 private:
  float sign_ = 1.f;
};

// Turns about local z when `mb_ZAxis` is set, otherwise about local y, by `RoteationSpeed`
// degrees a second.
class RotateObject : public engine::Component {
 public:
  float RoteationSpeed = 0.f;
  bool mb_ZAxis = false;

  void onFrame() override;
};

// For each flag set, turns by `RoteationSpeed` degrees a second: `X` about local x, `Y`
// about local y, `Z` about the world's z axis.
class RotateObjectDirections : public engine::Component {
 public:
  float RoteationSpeed = 0.f;
  bool X = false;
  bool Y = false;
  bool Z = false;

  void onFrame() override;
};

// Turns by (`xSpeed`, `ySpeed`, `zSpeed`) degrees a second about the local axes.
class ObjectRotateTo : public engine::Component {
 public:
  float xSpeed = 0.f;
  float ySpeed = 0.f;
  float zSpeed = 0.f;

  void onFrame() override;
};

template <>
struct EnumNames<Rotateobject::Direction> {
  static constexpr std::array<std::string_view, 2> names{"clockwise", "anticlockwise"};
};

}  // namespace game
