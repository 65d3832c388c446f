/*
 * Connects the course triggers to the props: install adds the stunt props' hooks, then fills the
 * shared PropCalls table with functions that find one prop on an object and run one operation on
 * it.
 */
#include "game/scenes/LevelProps.h"

#include "engine/scene/SceneObject.h"
#include "game/level/CourseProps.h"
#include "game/level/MovingSphere.h"
#include "game/level/PlayEffects.h"
#include "game/level/PropCalls.h"
#include "game/level/RotateAngle.h"
#include "game/level/Wallsetup.h"
#include "game/level/moveObject2.h"
#include "game/scenes/StuntProps.h"

namespace game {

namespace {

// The operation `op` of the object's prop P, when it has one.
template <class P, void (P::*op)()>
bool call(engine::SceneObject& object) {
  // An object without the prop is left alone and gives false, so the caller can tell whether
  // anything ran.
  P* prop = object.get<P>();
  if (prop) (prop->*op)();
  return prop != nullptr;
}

}  // namespace

void LevelProps::install(CourseProps& props) {
  addStuntProps(props);
  PropCalls& calls = PropCalls::installed();
  calls.move1 = call<moveObject2, &moveObject2::move1>;
  calls.EnableMovement = call<MovingSphere, &MovingSphere::EnableMovement>;
  calls.RotateObj = call<RotateAngle, &RotateAngle::RotateObj>;
  calls.Enableallbricks = call<Wallsetup, &Wallsetup::Enableallbricks>;
  calls.playwoodeneffect = call<PlayEffects, &PlayEffects::playwoodeneffect>;
}

}  // namespace game
