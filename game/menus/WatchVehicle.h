#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Page.h"

namespace game {

// The free-vehicle offer over the showroom: one of the five lowest-numbered locked
// vehicles for a rewarded video. The close button comes only after 5 s.
class WatchVehicle : public Page<WatchVehicle, Starts::Hidden> {
 public:
  // The offer on `screen`, over the showroom: its banner, the watch button, the close button.
  static WatchVehicle& build(engine::SceneObject& screen);

  static inline engine::Ref<WatchVehicle> mee;

  static constexpr float kCloseAfter = 5.f;
  static constexpr int kLowestOffered = 5;  // the offer is one of this many lowest locked vehicles
  static constexpr std::string_view kGrantedToast = " Congratulations New Vehicle Unlocked";

  std::array<engine::Ref<engine::SceneObject>, 2> UnlockWatcObj;  // the offer's panels
  engine::Ref<engine::SceneObject> CloseBtn;
  std::vector<int> StoredIndex;  // positions of the locked vehicles in the unlock text
  std::string Dataa;             // the unlock text with the offered vehicle unlocked
  int MVal = -1;                 // the vehicle on offer

  // The free-vehicle button. With every vehicle owned there is nothing to offer: it logs
  // that and opens nothing.
  void Open();
  // Picks the vehicle on offer from an unlock text; false when nothing in it is locked.
  bool PickRandomPos(const std::string& Val);
  void enableClose();
  void WatchVideoToUnlock();
  void Close();

 private:
  void grant();
  void setPanelsShown(bool shown);
};

}  // namespace game
