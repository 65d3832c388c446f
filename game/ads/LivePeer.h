#pragma once

#include <memory>

#include "engine/scene/Ref.h"

namespace game {

// The live instance of a class that the ad manager calls but does not know (a page of the
// menu scene, the ad network adapter, the feed reader), seen through the interface `I` the
// ad manager needs. The instance fills the slot when it is created; the slot reads empty
// once that instance is destroyed, and the ad manager skips a call into an empty slot.
template <class I>
class LivePeer {
 public:
  // `live` is a component (or another tracked thing) that implements `I`.
  template <class T>
  void set(T& live) {
    life_ = static_cast<const engine::Tracked&>(live).lifeToken();
    peer_ = static_cast<I*>(&live);
  }

  I* get() const { return life_.expired() ? nullptr : peer_; }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::weak_ptr<const void> life_;
  I* peer_ = nullptr;
};

}  // namespace game
