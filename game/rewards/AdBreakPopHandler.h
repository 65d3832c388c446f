#pragma once

#include <array>

#include "engine/scene/Ref.h"
#include "game/common/Page.h"

namespace engine {
class RoundedBox;
class SceneObject;
}  // namespace engine

namespace game {

// The waiting popup of an ad break: while the rewarded video the player asked for loads,
// it says so over a dimmed screen with a ring of dots that chase round, and takes the presses meant for what
// lies behind it. The ad network adapter opens it when it requests a video in ad-break mode
// and closes it when the video closes, fails to load or fails to show.
class AdBreakPopHandler : public Page<AdBreakPopHandler, Starts::Hidden> {
 public:
  // The live popup (set by the scene when it is created).
  static inline engine::Ref<AdBreakPopHandler> Instance;

  static constexpr int kDots = 8;
  static constexpr float kDotsPerSecond = 10.f;  // how fast the bright dot goes round, in real time

  bool IsOpened = false;  // true while shown

  // Builds the popup on `screen` (a canvas over the pages).
  static AdBreakPopHandler& build(engine::SceneObject& screen);

  void Open();
  void Close();

  void onFrame() override;

 protected:
  void onPageCreated() override { Close(); }

 private:
  std::array<engine::Ref<engine::RoundedBox>, kDots> dots_;
  float turn_ = 0.f;  // where the bright dot is, in dots
};

}  // namespace game
