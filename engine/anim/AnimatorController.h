#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

// A parameter the game sets and the transitions test, with the value it starts from.
struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  float defaultValue = 0.f;  // a bool or trigger is set when not 0
};

// One test of a parameter. `If` / `IfNot` test a bool or a trigger (a trigger only holds
// while set); the others compare a number with `threshold`.
struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0.f;
};

// A way out of a state (`from`, or any state when empty) into `to`, taken when all its
// conditions hold and, with an `exitTime`, once the state has played that far (1 = its
// clip's length). It cross-fades over `duration` seconds of game time (0 switches at once).
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  float duration = 0.25f;
  std::optional<float> exitTime;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // none: the rest pose
  float speed = 1.f;
};

// What an animator plays: its parameters, its states (the first is where it starts) and the
// transitions between them, tested in the order given. Shared by every animator using it.
struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

}  // namespace engine
