#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

// A vehicle standing in the showroom: the first time its object is shown it makes the
// vehicle from its template under it and keeps only what is seen (meshes and lamps):
// the body, controllers, wheels and sounds of a vehicle that drives are switched off, so it
// stands still on its podium. Nothing is made for vehicles the player never browses to.
class DisplayModel : public engine::Component {
 public:
  std::string templatePath;  // "Vehicles/<name>"

  bool made() const { return made_; }
  void onShown() override;

 private:
  bool made_ = false;
};

}  // namespace game
