/*
 * Scatters the rider's start point in x and z, keeping its height, and records it in a reference
 * all instances share, so the last one created wins.
 */
#include "game/vehicles/Instantiateplayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace game {

void Instantiateplayer::onCreated() {
  myTrans = &object();
  pos = transform().position();
  pos.x += float(engine::random().range(-10, 10));
  pos.z += float(engine::random().range(-10, 10));
  transform().setPosition(pos);
}

void Instantiateplayer::Createplayernow() {
  if (!myTrans) engine::Log::error("No Trans for Char.");
}

}  // namespace game
