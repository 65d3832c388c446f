// Writes pictures of the reward popups to a folder, drawn offscreen at 1280 x 720 over the
// real launch and menu scenes:
//   reward_shots docs/
// rewards-welcome, rewards-daily-gift, rewards-daily-claim (the coin burst), rewards-offline,
// rewards-gift-box, rewards-coins-added, rewards-unlock, rewards-unlocked and rewards-toast.
#include <cstdio>
#include <functional>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiEvents.h"
#include "game/ads/AdManager.h"
#include "game/common/PersistedKeys.h"
#include "game/menus/Upgradepage.h"
#include "game/menus/WatchToUnlockPopUp.h"
#include "game/rewards/CoinsAddedPopUp.h"
#include "game/rewards/DailyGiftPage.h"
#include "game/rewards/GiftBoxPopUp.h"
#include "game/rewards/MenuBonusOffers.h"
#include "game/rewards/OfflineEarningsPage.h"
#include "game/rewards/WelcomeGiftPage.h"
#include "game/scenes/GameScenes.h"
#include "packages/tween/TweenSystem.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

struct Shot {
  const char* name;
  std::function<void()> open;  // over the main menu, once it has come in
  float wait;                  // seconds the popup gets to settle
};

void run(engine::Engine& e, float seconds) {
  for (float t = 0.f; t < seconds; t += kFrame) e.frame(kFrame);
}

bool shoot(const std::string& folder, const Shot& shot) {
  engine::Engine e;
  engine::Window::Options options;
  options.mode = engine::RenderMode::Offscreen;
  options.width = 1280;
  options.height = 720;
  auto module = engine::RenderModule::install(e, options);
  if (!module) {
    std::fprintf(stderr, "reward_shots: %s\n", module.error().c_str());
    return false;
  }
  e.addModule<engine::PhysicsWorld>();
  e.addModule<tween::TweenSystem>(e.time());
  engine::UiEvents::install(e);
  game::defineScenes(e.scenes(), e.templates());
  game::writeStored(game::keys::Totalcash, 12500);
  game::writeStored(game::keys::myName, "Rider");
  game::Upgradepage::playingCarNum = 0;  // a static: each picture starts as a fresh launch
  e.start(0);
  run(e, 3.2f);  // the launch, then the menu comes in
  game::MenuBonusOffers::OfferedThisLaunch = true;  // only the popup of the picture
  run(e, 2.f);   // the main menu's parts have flown in
  shot.open();
  run(e, shot.wait);
  const std::string path = folder + shot.name + ".png";
  (*module)->requestScreenshot(path);
  e.frame(kFrame);
  std::printf("wrote %s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: reward_shots FOLDER\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  using namespace game;
  const auto unlock = [] {
    WatchToUnlockPopUp& popup = *WatchToUnlockPopUp::instance;
    popup.Open();
  };
  const Shot shots[] = {
      {"rewards-welcome", [] { WelcomeGiftPage::instance->Open(); }, 1.f},
      {"rewards-daily-gift", [] { DailyGiftPage::Instance->Open(); }, 3.2f},
      {"rewards-daily-claim",
       [] {
         DailyGiftPage::Instance->Open();
         DailyGiftPage::Instance->callLater("shot", 3.2f, [] { DailyGiftPage::Instance->ClaimBtnClick(); });
       },
       3.5f},
      {"rewards-offline", [] { OfflineEarningsPage::Instance->Open(3.5); }, 3.2f},
      {"rewards-gift-box", [] { GiftBoxPopUp::instance->Open(); }, 2.2f},
      {"rewards-coins-added", [] { CoinsAddedPopUp::instance->Open(400, RewardDescType::Gift); }, 3.2f},
      {"rewards-unlock", unlock, 4.2f},
      {"rewards-unlocked",
       [] {
         WatchToUnlockPopUp::instance->IsShowUnlockedPop = true;
         WatchToUnlockPopUp::instance->Open();
       },
       1.f},
      {"rewards-toast", [] { AdManager::instance->ShowToast("1250 coins added successfully"); }, 0.4f},
  };
  for (const Shot& shot : shots)
    if (!shoot(folder, shot)) return 1;
  return 0;
}
