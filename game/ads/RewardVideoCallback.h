#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"

namespace game {

// What a watch-a-video button hands the ad manager: a callable taking one bool, `rewarded`,
// tied to the page (or other component) that asked. Once that owner is destroyed -- its
// scene was replaced while the video played -- the callback is dead: calling it does
// nothing, so it never runs into a page that no longer exists.
class RewardVideoCallback {
 public:
  using Function = std::function<void(bool rewarded)>;

  RewardVideoCallback() = default;
  RewardVideoCallback(const engine::Tracked& owner, Function fn);

  // Holds a function, whether or not its owner still lives.
  bool isSet() const { return static_cast<bool>(fn_); }
  bool ownerAlive() const { return !owner_.expired(); }
  explicit operator bool() const { return isSet(); }

  // Calls the function when its owner still lives; returns whether it ran.
  bool operator()(bool rewarded) const;

 private:
  std::weak_ptr<const void> owner_;
  Function fn_;
};

}  // namespace game
