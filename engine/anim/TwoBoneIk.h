#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Transform;

// Two-bone inverse kinematics for an arm: turns `upper` (the shoulder) and `middle` (the
// elbow) so that `end` (the hand), a descendant of `middle`, reaches `target` in the world,
// the elbow bending toward `hint`. A target within reach is reached exactly; one out of
// reach gets the arm pointing straight at it; one nearer than the arm can fold stays on
// the line toward it. `weight` blends each joint from its rotation now (0) to the solved
// one (1). The bones keep their lengths. False (and nothing turned) when the three are not
// a chain or a bone has no length.
bool solveTwoBoneIk(Transform& upper, Transform& middle, const Transform& end, const glm::vec3& target,
                    const glm::vec3& hint, float weight = 1.f);

}  // namespace engine
