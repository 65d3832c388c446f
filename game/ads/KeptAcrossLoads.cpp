/*
 * Registers its own object with the scene runtime as soon as created.
 */
#include "game/ads/KeptAcrossLoads.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace game {

void KeptAcrossLoads::onCreated() { runtime().keepAcrossLoads(object()); }

}  // namespace game
