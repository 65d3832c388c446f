#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class Wallsetup;

// Builds a brick wall while the level runs. On the first frame in which `Createwallnow`
// is set it clears the flag and makes a new root object "Wall" holding `Rows` x `Columns`
// copies of the template `Wallobj`: the copy of row r and column c stands at the world
// position (brick scale x * r, brick scale y * c, 0), so rows run along x and columns
// stack up from the world's origin (the template's pivot is the middle of its foot).
// `_wallsetupref`'s list of bricks is cleared first and then holds every copy's body, so
// its wall trigger releases this wall. Setting the flag again builds another wall.
class CreateWall : public engine::Component {
 public:
  int Rows = 10;
  int Columns = 10;
  std::string Wallobj;  // resource path of the brick's template ("Props/Brick")
  engine::Ref<Wallsetup> _wallsetupref;
  bool Createwallnow = false;

  void onFrame() override;

 private:
  void build();
};

}  // namespace game
