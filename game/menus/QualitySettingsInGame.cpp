/*
 * Sets the graphics quality from the device's memory; exactly 2048 MB still gets the low level.
 */
#include "game/menus/QualitySettingsInGame.h"

#include "engine/device/Device.h"

namespace game {

void QualitySettingsInGame::onFirstRun() {
  engine::Device& device = engine::device();
  device.setQualityLevel(device.systemMemoryMegabytes() > kLargeMemoryMegabytes ? kHighQuality : kLowQuality);
}

}  // namespace game
