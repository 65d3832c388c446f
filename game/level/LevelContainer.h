#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// The level scene's list of level objects, all hidden until the run controller shows the
// chosen one: entry n - 1 is level n.
class LevelContainer : public engine::Component {
 public:
  static inline engine::Ref<LevelContainer> mee;
  std::vector<engine::Ref<engine::SceneObject>> AllLevels;

  // The level number to play: Levelselection::Currentlevel, which a scene entered without
  // the level selection may not have set; one outside 1 .. TotalLevels plays level 1
  // (it is set so, and logged), so the reports and the progress name the level played.
  static int levelToPlay();

  // Entry `index` shown or hidden; nothing for an index the list does not have.
  void showLevel(int index);
  void hideLevel(int index);
  // Hides entries 0 to 19, stopping at the end of a shorter list.
  void Disablelevels();

  void onFirstRun() override;

 private:
  engine::SceneObject* entry(int index) const;
};

}  // namespace game
