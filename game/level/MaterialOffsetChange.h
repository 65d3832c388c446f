#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// Scrolls the texture of its object's mesh (a conveyor, a flowing arrow strip): each frame,
// with `Xaxis` the x offset is the game time times `scrollSpeed`; otherwise with `Yaxis`
// the y offset is, negated when `DownToTop`. The offset (x, y) goes to the main texture
// ("_MainTex"); the one not scrolled stays 0. Game time is the scaled time since the game
// started, so the texture stands still at time scale 0 and a level entered later starts
// mid-scroll.
class MaterialOffsetChange : public engine::Component {
 public:
  float scrollSpeed = 0.5f;  // texture widths per second
  bool Xaxis = false;
  bool Yaxis = false;
  bool DownToTop = false;

  void onFirstRun() override;
  void onFrame() override;

 private:
  engine::Ref<engine::MeshRenderer> renderer_;
};

}  // namespace game
