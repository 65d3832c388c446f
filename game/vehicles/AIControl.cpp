/*
 * Logs a line, then runs the shared motorbike set-up unchanged.
 */
#include "game/vehicles/AIControl.h"

#include "engine/core/Log.h"

namespace game {

void AIControl::onCreated() {
  engine::Log::info("Calling Ai Script...");
  BikeControllerBase::onCreated();
}

}  // namespace game
