#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {

// A value at a time of a clip, in seconds from its start.
template <class T>
struct Keyframe {
  float time = 0.f;
  T value{};
};

// The keyed local pose of one object below the animator's, by its path of names from there
// ("Arm/Hand"; "" is the animator's own object). A channel without keys leaves that part of
// the pose at the object's rest pose.
struct ClipTrack {
  std::string path;
  std::vector<Keyframe<glm::vec3>> position;
  std::vector<Keyframe<glm::quat>> rotation;
  std::vector<Keyframe<glm::vec3>> scale;

  // Keys of rotation written as Euler angles in degrees (Euler.h).
  ClipTrack& rotationKeys(const std::vector<Keyframe<glm::vec3>>& euler);
};

// Keyframed poses of an animator's objects. Between keys values move linearly (rotations
// at an even rate the shorter way round); before the first key and after the last they hold. A looping clip
// starts over after `length` seconds; one that does not loop holds its end.
struct AnimationClip {
  std::string name;
  float length = 1.f;  // seconds
  bool loop = true;
  std::vector<ClipTrack> tracks;

  const ClipTrack* track(const std::string& path) const;
  // Where in the clip a state that has run for `seconds` is.
  float clipTime(float seconds) const;
};

glm::vec3 sample(const std::vector<Keyframe<glm::vec3>>& keys, float time, const glm::vec3& rest);
glm::quat sample(const std::vector<Keyframe<glm::quat>>& keys, float time, const glm::quat& rest);

// The normalised blend of two rotations by the shorter way, `t` from 0 (a) to 1 (b).
glm::quat nlerp(const glm::quat& a, const glm::quat& b, float t);

}  // namespace engine
