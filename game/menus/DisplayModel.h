#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

// A vehicle standing in the showroom: the first time its object is shown it makes the
// vehicle from its template under it and keeps only what is seen (meshes and lamps):
// the body, controllers, wheels and sounds of a vehicle that drives are switched off, so it
// stands still on its podium. It stands with its lowest point on its object's place, in
// the middle of it, and one longer than `kLongest` is shrunk to that length, so a lorry and
// a scooter both fit the podium and the camera. Nothing is made for vehicles the player
// never browses to.
class DisplayModel : public engine::Component {
 public:
  static constexpr float kLongest = 3.2f;  // metres

  std::string templatePath;  // "Vehicles/<name>"

  bool made() const { return made_; }
  void onShown() override;

 private:
  bool made_ = false;
};

}  // namespace game
