#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/common/Page.h"

namespace engine {
class Canvas;
}

namespace game {

// The offer of one locked upgrade for a rewarded video, after a level listed for it (the ad
// manager opens it). Upgrades are numbered; each has its flag "Sportbike_<n>", 1 once
// unlocked here (nothing else reads the flags: the showroom's own unlocks are apart). The
// popup offers them in a fixed cyclic order from the one after the last offered
// ("CurrentUpgradeIndex"), presents the one on offer on the ad manager's camera rig
// (Upgrades_N_Camera), and after a watched video unlocks it and shows the congratulations
// panel, which every later opening shows again. The decline text fades in over 2 s after
// 2 s, so declining is offered last. While the rig is shown it has the screen: the pages'
// canvases under the popup's own are switched off, so nothing of the page behind (the
// level's result page) lies over the upgrade, and they come back when it closes.
class WatchToUnlockPopUp : public Page<WatchToUnlockPopUp, Starts::Hidden> {
 public:
  // The live popup (set by the scene when it is created); the ad manager tests it.
  static inline engine::Ref<WatchToUnlockPopUp> instance;

  static constexpr float kPopUpFromY = 1000.f;
  static constexpr float kNoThanksDelay = 0.5f;
  static constexpr float kFadeInAfter = 2.f;
  static constexpr float kFadeInSeconds = 2.f;

  // Set on the scene object.
  engine::Ref<engine::SceneObject> PopUp;               // the panel that slides in
  engine::Ref<engine::SceneObject> WatchTounlockPop;    // the offer: watch and decline
  engine::Ref<engine::SceneObject> CongratulationsPop;  // the success panel
  engine::Ref<engine::SceneObject> NoThanksBtn;
  engine::Ref<engine::TextLabel> NoThanksTxt;           // the decline button's text
  std::vector<engine::Ref<engine::SceneObject>> AllUpgrades;  // one presentation per upgrade, in offer order
  std::vector<int> UnlockUpgradeIndexs;                 // the upgrade numbers, in offer order
  std::vector<std::string> UpgradeNames;                // what the panel calls each, in offer order
  engine::Ref<engine::TextLabel> UpgradeNameTxt;        // the name of the one on show

  int SelectedUpgradeIndex = 0;    // position (in offer order) of the upgrade on offer
  bool IsShowUnlockedPop = false;  // the next opening shows the success panel; never cleared

  // The popup on `screen` (a canvas over the pages); the scene fills in the upgrades and
  // puts their presentations on the ad manager's camera rig.
  static WatchToUnlockPopUp& build(engine::SceneObject& screen);

  // Shows the offer of the next locked upgrade, or the success panel after a watched video;
  // nothing when every upgrade is unlocked and none was just unlocked (virtual, so the ad
  // manager's tests stand in for it).
  virtual void Open();
  // Every listed upgrade's flag is set (also for an empty list).
  bool IsAllUpgradesUnLocked() const;
  // The next locked offer position after the stored one, walking the list round once at
  // most; the stored position ends on it. -1 when every upgrade is unlocked.
  int GetLockedUpgradeIndex();
  void ShowUpgrade();
  void FadeIn();
  void WatchToUnlockBtnClick();
  void ContinueBtnClick();
  void Close();

 protected:
  void onPageHidden() override { setCameraShown(false); }

 private:
  void setCameraShown(bool shown);
  void takeScreen(bool take);

  std::vector<engine::Ref<engine::Canvas>> switchedOff_;  // the canvases it took the screen from
};

}  // namespace game
