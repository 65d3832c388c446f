#pragma once

#include <functional>

namespace engine {
class SceneObject;
}

namespace game {

// How the course triggers reach the props they start, by the props' own operations:
//   move1            moveObject2::move1()            a platform starts its moves
//   EnableMovement   MovingSphere::EnableMovement()  a ball starts rolling
//   RotateObj        RotateAngle::RotateObj()        a ring swings to its angle
//   Enableallbricks  Wallsetup::Enableallbricks()    a brick wall is released
//   playwoodeneffect PlayEffects::playwoodeneffect() a wooden box breaks
// Each call runs the operation of the prop on the object given and answers whether that
// object carries the prop; an object without it, or an operation not filled in, does
// nothing. The level scene fills the table in (game/scenes/LevelProps), so the triggers
// need not know the prop classes; tests put recorders in it.
struct PropCalls {
  using Call = std::function<bool(engine::SceneObject& prop)>;
  Call move1;
  Call EnableMovement;
  Call RotateObj;
  Call Enableallbricks;
  Call playwoodeneffect;

  // The table the triggers use.
  static PropCalls& installed();

  // `call` on `prop`: false when the call is not filled in or the object has no such prop.
  static bool run(const Call& call, engine::SceneObject& prop) { return call ? call(prop) : false; }
};

}  // namespace game
