/*
 * Finds the value of a clip's channel at a given time. Both sample overloads go through sampleKeys
 * and differ only in how they mix two neighbouring keys; clipTime first turns a state's running
 * time into a time within the clip.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Euler.h"

namespace engine {

namespace {

template <class T, class Mix>
T sampleKeys(const std::vector<Keyframe<T>>& keys, float time, const T& rest, Mix mix) {
  if (keys.empty()) return rest;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Keys must be sorted by time. The two checks above leave a time strictly inside the range, so
  // there is a key on each side: with keys at 1 and 3, time 1.5 mixes at 0.25.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe<T>& k) { return t < k.time; });
  const auto prev = next - 1;
  const float span = next->time - prev->time;
  return mix(prev->value, next->value, span > 0.f ? (time - prev->time) / span : 1.f);
}

}  // namespace

ClipTrack& ClipTrack::rotationKeys(const std::vector<Keyframe<glm::vec3>>& euler) {
  rotation.clear();
  for (const auto& k : euler) rotation.push_back({k.time, quatFromEuler(k.value)});
  return *this;
}

const ClipTrack* AnimationClip::track(const std::string& path) const {
  const auto it = std::find_if(tracks.begin(), tracks.end(), [&](const ClipTrack& t) { return t.path == path; });
  return it == tracks.end() ? nullptr : &*it;
}

float AnimationClip::clipTime(float seconds) const {
  if (length <= 0.f) return 0.f;
  // After 5 seconds a looping clip of length 2 is at 1, one that does not loop at 2.
  return loop ? std::fmod(seconds, length) : std::min(seconds, length);
}

glm::quat nlerp(const glm::quat& a, const glm::quat& b, float t) {
  // q and -q are the same rotation, so flipping the sign on a negative dot product picks the
  // shorter arc.
  const glm::quat to = glm::dot(a, b) < 0.f ? -b : b;
  return glm::normalize(a * (1.f - t) + to * t);
}

glm::vec3 sample(const std::vector<Keyframe<glm::vec3>>& keys, float time, const glm::vec3& rest) {
  return sampleKeys(keys, time, rest, [](const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; });
}

glm::quat sample(const std::vector<Keyframe<glm::quat>>& keys, float time, const glm::quat& rest) {
  return sampleKeys(keys, time, rest, [](const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); });
}

}  // namespace engine
