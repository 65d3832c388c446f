#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class TextLabel;
}

namespace game {

// Picks the graphics quality from the device's memory when it first runs: level 2 above
// 2048 MB, level 0 otherwise.
class QualitySettingsInGame : public engine::Component {
 public:
  static constexpr int kLargeMemoryMegabytes = 2048;
  static constexpr int kHighQuality = 2;
  static constexpr int kLowQuality = 0;

  engine::Ref<engine::TextLabel> momorysize;  // not filled

  void onFirstRun() override;
};

}  // namespace game
