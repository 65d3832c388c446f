#include "game/ads/KeptAcrossLoads.h"

#include "engine/scene/SceneManager.h"

namespace game {

void KeptAcrossLoads::onCreated() { engine::scenes().keepAcrossLoads(object()); }

}  // namespace game
