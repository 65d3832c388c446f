#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The feed reader of the launch scene, which fetches and applies the remote configuration
// feeds. So far it is what the ad manager reads of it; the reading comes with the feeds.
class XMLReader : public engine::Component {
 public:
  // The live reader (set by the scene when it is created).
  static inline engine::Ref<XMLReader> Instance;

  // The common feed has been applied in full, or found unreachable.
  bool IsXmlDataLoaded = false;
};

}  // namespace game
