#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Page.h"

namespace engine {
class ScrollBar;
class TextLabel;
class Texture;
class UiImage;
}  // namespace engine

namespace game {

class ButtonLook;

// The level selection page: the levels as tiles on a scrolling list, each with its reward
// and a lock on the levels not yet open, and a large track picture with previous and next
// buttons. Choosing an open level sets the shared current level and its reward and starts
// it through the showroom's PlaYnow. Its way back leads to the showroom.
//
// Its statics carry the chosen level into the level scene and back for as long as the
// game runs; they are not stored.
class Levelselection : public Page<Levelselection, Starts::Hidden> {
 public:
  // The page on `screen`: the track picture, its browse buttons and the tile list.
  static Levelselection& build(engine::SceneObject& screen);

  static inline engine::Ref<Levelselection> Obj;
  // 1-based number of the level chosen to play, also the level reported to the ad manager.
  static int Currentlevel;
  // The cash reward of Currentlevel, set in the same step as the choice.
  static int Levelreward;

  // Set on the scene object; one entry per level, in level order.
  std::vector<engine::Ref<engine::SceneObject>> All_levelObj;  // tiles; child 1 of each is its lock mark
  std::vector<engine::Ref<engine::TextLabel>> LevelRewardsTxt;
  std::vector<int> Levelrewards;
  engine::Ref<engine::ScrollBar> LvlSelectionScroller;
  engine::Ref<engine::UiImage> Trackimage;  // with a button that plays Currentlevel
  std::vector<std::shared_ptr<engine::Texture>> Alllevelimgs;
  engine::Ref<engine::SceneObject> Lockimage;  // over the track picture of a locked level
  engine::Ref<engine::TextLabel> Levelnumber;
  engine::Ref<ButtonLook> Prevbtn;
  engine::Ref<ButtonLook> Nextbtn;
  engine::Ref<engine::TextLabel> Cashtext;

  void ShowLevelselectionpagenow();
  void CheckLevelstatus();
  void Checkcash();
  // A tile: plays that level when it is open; a locked one does nothing.
  void PlayGameLvl(int lvlNum);
  // The track picture: plays Currentlevel (its button is off while that level is locked).
  void PlayGame();
  void Prevclicked();
  void Nextclicked();
  void ShowUpgradepagenow();
  // The back button: to the showroom, like ShowUpgradepagenow.
  void ShowMenupage();
  void Hidepage();

 private:
  // The unlocked-level count as the page uses it: the stored one, 1 when it is absent or
  // not above 0.
  static int unlockedCount();
  int rewardOf(int level) const;
  // The track picture and its label for Currentlevel.
  void showTrack();
};

}  // namespace game
