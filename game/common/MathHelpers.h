#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace game {

// The smoothing helpers every controller uses (bike, rider, camera). Angles are in
// degrees. They are small and called many times a step, so they live in the header.

// x limited to [lo, hi].
inline float clamp(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }
inline float clamp01(float x) { return clamp(x, 0.f, 1.f); }

// a + (b - a) × t, with t first limited to [0, 1]: a lerp never overshoots its target.
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

// x - L × floor(x / L): a value in [0, L), negative values wrapping up from L.
float wrap(float x, float length);

// lerp for angles along the shorter way round: b - a is first brought into [-180, 180)
// by whole turns. The result is not wrapped, so it moves smoothly across 0 and 360.
float lerpAngle(float a, float b, float t);

// a moved toward b by at most `maxDelta` (never past b; a negative step moves away).
float stepToward(float a, float b, float maxDelta);
// The same for points, along the straight line to the target.
glm::vec3 stepToward(const glm::vec3& a, const glm::vec3& b, float maxDelta);

// Normalised linear interpolation of two rotations, t limited to [0, 1], along the
// shorter way (b is taken as -b when the two point into opposite halves).
glm::quat lerpRotation(const glm::quat& a, const glm::quat& b, float t);

}  // namespace game
