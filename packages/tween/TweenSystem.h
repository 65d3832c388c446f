#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/module/EngineModule.h"
#include "packages/tween/Tween.h"

namespace engine {
class Time;
class SceneObject;
}  // namespace engine

namespace tween {

// Runs every tween once a frame, after the components' frames and before the cameras, on
// game time (scaled: time scale 0 holds them) or, per tween, on real time. Tweens run
// whether their object is shown or not, like delayed calls, and end with their object.
// They are set in the order they were started, so of two tweens on one property the
// later one wins. The app adds one to the engine; the tween operations (Tweens.h) reach
// it as the current one.
class TweenSystem : public engine::EngineModule {
 public:
  explicit TweenSystem(const engine::Time& time);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // Starts counting `tween` now, on its clock; returns its id.
  std::uint64_t add(Tween tween);
  // Ends every tween of `object`, values staying where they are.
  void stopAll(const engine::SceneObject& object);
  void stop(std::uint64_t id);
  bool isRunning(std::uint64_t id) const;
  bool isTweening(const engine::SceneObject& object) const;
  std::size_t runningCount() const;

  void onAnimate() override;

  static TweenSystem* current() { return current_; }

 private:
  double clock(bool realTime) const;
  Tween* find(std::uint64_t id);
  const Tween* find(std::uint64_t id) const;

  const engine::Time& time_;
  std::vector<Tween> tweens_;    // in order of start, so sorted by id
  std::vector<Tween> incoming_;  // started while tweens_ is being stepped
  bool stepping_ = false;
  static inline std::uint64_t nextId_ = 1;  // process-wide: a stale id never names a new tween
  static inline TweenSystem* current_ = nullptr;
};

}  // namespace tween
