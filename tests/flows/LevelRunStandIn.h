#pragma once

#include "engine/scene/Ref.h"
#include "game/common/Page.h"

namespace engine {
class SceneObject;
}

namespace flows {

// What the level run controller will do around the ads, until the level scene has one: a
// page that reports the level's start when it first runs, a finish button that reports the
// win and, half a second of game time later, the level-complete page, and a continue offer
// that asks for a rewarded video and reports the resumed level when the callback says
// true. Only the flows use it.
class LevelRunStandIn : public game::Page<LevelRunStandIn> {
 public:
  static inline engine::Ref<LevelRunStandIn> Obj;
  static constexpr int kLevel = 3;
  static constexpr int kReward = 1500;

  // Builds it on its own screen canvas.
  static LevelRunStandIn& build();

  void Finish();
  void WatchVideoToContinue();

  void onFirstRun() override;
};

}  // namespace flows
