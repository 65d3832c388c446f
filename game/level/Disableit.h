#pragma once

#include "engine/scene/Component.h"

namespace game {

// A short-lived effect (the star pick-up sparkle): each time its object is shown, it hides
// the object `timetodisable` s later. The wait is a delayed call in game time: it stands
// still at time scale 0, and one started before the object was hidden and shown again
// still fires.
class Disableit : public engine::Component {
 public:
  float timetodisable = 2.f;  // seconds

  void onShown() override;
};

}  // namespace game
