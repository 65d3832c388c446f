#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// What MenuTweener and Trackstweener share: five lists of objects that fly in (or pop in)
// one after another, each list from its own side. Objects jump to their start at once and
// travel back to where they stand after their delay, so a page's parts arrive in order.
// The lists are walked in order; an empty entry is skipped but still takes its turn.
class ListTweener : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> movefrom_obj;   // drop in from above
  std::vector<engine::Ref<engine::SceneObject>> fromLeft_obj;   // slide in from the left
  std::vector<engine::Ref<engine::SceneObject>> scalefrom_obj;  // pop in from nothing
  std::vector<engine::Ref<engine::SceneObject>> fromRight_obj;  // slide in from the right
  std::vector<engine::Ref<engine::SceneObject>> fromDown_obj;   // rise in from below
  int val = 500;  // how far above, left of and below they start (the right side starts 1000 away)

  static constexpr float kDuration = 0.5f;
  static constexpr float kStep = 0.1f;       // between two items of a list
  static constexpr float kRightStep = 0.2f;  // between two items coming from the right
  static constexpr float kRightDistance = 1000.f;

 protected:
  // Where each list's running delay starts; the left list continues the one from above.
  struct Delays {
    float fromAbove;
    float scale;
    float fromBelow;
    float fromRight;
  };
  void flyIn(const Delays& delays);
};

}  // namespace game
