#include "game/ads/NativeShareHandler.h"

#include "engine/device/Device.h"
#include "game/ads/AdManager.h"

namespace game {

void NativeShareHandler::NativeShareLink() {
  engine::Device& device = engine::device();
  AdManager* manager = AdManager::instance.get();
  appUrl = manager ? manager->storeDetailsPage(device.appIdentifier()) : std::string();
  const engine::Device::ShareVia via =
      device.share(device.productName(), std::string(kShareText) + "\n" + appUrl);
  // On a phone the sheet itself answers; a desktop's clipboard is silent, so the toast tells.
  if (manager) manager->ShowToast(via == engine::Device::ShareVia::Clipboard ? kCopiedToast : kNotSharedToast);
}

}  // namespace game
