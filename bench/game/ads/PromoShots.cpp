// Writes pictures of the promotion pages to a folder, drawn offscreen at 1280 x 720 over
// the real launch and menu scenes (the feed's pictures are painted in code, standing in for
// another game's art):
//   promo_shots docs/
// promo-menu (the main menu's more-games tile, follow button, rate, share and login
// buttons), promo-menu-ad, promo-rate, promo-share, promo-exit (with the exit picture),
// promo-exit-plain, promo-login (the social network's login screen) and promo-reminder
// (a due reminder's banner).
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RawPicture.h"
#include "engine/ui/UiEvents.h"
#include "game/ads/AdManager.h"
#include "game/ads/ExitPopUp.h"
#include "game/ads/MenuAdPage.h"
#include "game/ads/OtherGameController.h"
#include "game/ads/RatePage.h"
#include "game/ads/SharePage.h"
#include "game/common/PersistedKeys.h"
#include "game/rewards/MenuBonusOffers.h"
#include "game/scenes/GameScenes.h"
#include "game/services/FacebookController.h"
#include "packages/adnetwork/TestAdNetwork.h"
#include "packages/notifications/LocalNotifications.h"
#include "packages/notifications/NotificationCentre.h"
#include "packages/social/TestSocialNetwork.h"
#include "packages/tween/TweenSystem.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

void run(engine::Engine& e, float seconds) {
  for (float t = 0.f; t < seconds; t += kFrame) e.frame(kFrame);
}

float smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}

// Another game's poster: a sky, rolling hills, a road with a ramp and a ring over it, a
// checkered strip along the bottom; `hue` tints the sky and the stunt pieces.
std::shared_ptr<engine::Texture> poster(int width, int height, glm::vec3 skyTop, glm::vec3 accent) {
  engine::Image image(width, height);
  const glm::vec3 horizon{0.75f, 0.89f, 1.f}, grass{0.36f, 0.73f, 0.29f}, dark{0.25f, 0.56f, 0.21f},
      road{0.23f, 0.24f, 0.26f}, white{0.95f, 0.95f, 0.95f};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float u = (float(x) + 0.5f) / float(width), v = (float(y) + 0.5f) / float(height);
      glm::vec3 c = glm::mix(skyTop, horizon, smooth(0.f, 0.6f, v));
      // A sun, high on the left.
      const float sun = std::hypot((u - 0.18f) * float(width) / float(height), v - 0.2f);
      c = glm::mix(c, glm::vec3(1.f, 0.95f, 0.7f), 1.f - smooth(0.07f, 0.085f, sun));
      const float hills = 0.55f + 0.05f * std::sin(u * 9.f) + 0.03f * std::sin(u * 23.f + 1.f);
      if (v > hills) c = glm::mix(dark, grass, smooth(hills, hills + 0.1f, v));
      // The road, widening towards the bottom, with a dashed middle line.
      const float half = 0.04f + (v - 0.6f) * 0.6f;
      if (v > 0.6f && std::abs(u - 0.55f) < half) {
        c = road;
        if (std::abs(u - 0.55f) < 0.006f + (v - 0.6f) * 0.02f && std::fmod(v * 30.f, 2.f) < 1.f) c = white;
      }
      // A ramp on the road and a ring above it.
      const float rampU = (u - 0.5f) / 0.16f, rampV = (0.86f - v) / 0.2f;
      if (rampU > 0.f && rampU < 1.f && rampV > 0.f && rampV < rampU)
        c = std::fmod(rampU * 5.f, 1.f) < 0.5f ? accent : white;
      const float ring = std::hypot((u - 0.74f) * float(width) / float(height), v - 0.42f);
      if (ring > 0.11f && ring < 0.15f) c = glm::mix(accent, glm::vec3(0.9f, 0.22f, 0.21f), 0.5f);
      // The finish checker along the bottom.
      if (v > 0.93f) c = (int(u * 40.f) + int(v * 40.f)) % 2 ? glm::vec3(0.08f) : white;
      image.set(x, y, glm::u8vec4(glm::clamp(c, 0.f, 1.f) * 255.f, 255));
    }
  return std::make_shared<engine::Texture>(std::move(image));
}

struct Shot {
  const char* name;
  bool menuAd;                               // the menu ad opens over the menu
  std::function<void(engine::Engine&)> act;  // what happens on the main menu first
  float wait;                                // seconds it gets to settle
};

bool shoot(const std::string& folder, const Shot& shot) {
  const std::string data = (std::filesystem::temp_directory_path() / ("promo-shots-" + std::to_string(getpid()))).string();
  std::filesystem::remove_all(data);
  std::optional<engine::SettingsStore> store;
  bool ok = true;
  {
    engine::Engine e;
    e.device().setDataDirectory(data);
    e.device().pinClock(engine::Device::Clock::from_time_t(1'800'000'000), 0.0);
    e.device().setUrlOpener([](const std::string&) { return true; });
    store.emplace(data);
    engine::SettingsStore::install(&*store);
    engine::Window::Options options;
    options.mode = engine::RenderMode::Offscreen;
    options.width = 1280;
    options.height = 720;
    auto module = engine::RenderModule::install(e, options);
    if (!module) {
      std::fprintf(stderr, "promo_shots: %s\n", module.error().c_str());
      return false;
    }
    e.addModule<engine::PhysicsWorld>();
    e.addModule<tween::TweenSystem>(e.time());
    e.addModule<adnetwork::TestAdNetwork>(e, 1);
    e.addModule<social::TestSocialNetwork>(e, 1);
    e.addModule<notifications::NotificationCentre>(e);
    engine::UiEvents::install(e);
    game::defineScenes(e.scenes(), e.templates());
    game::writeStored(game::keys::Totalcash, 12500);
    game::writeStored(game::keys::myName, "Rider");
    game::writeStored(game::keys::ScocialBtnType, 1);  // the video channel's turn
    e.start(0);
    game::MenuBonusOffers::OfferedThisLaunch = true;  // the menu without its bonus popups
    run(e, 0.1f);
    // What the feed would have brought: the menu-ad and exit pictures and three more games.
    game::AdManager& manager = *game::AdManager::instance;
    manager.MenuAdTexture = poster(1040, 585, {0.24f, 0.45f, 0.87f}, {1.f, 0.54f, 0.12f});
    manager.IsMenuAdShown = !shot.menuAd;  // else it has been shown already this run
    manager.ExitAdTexture = poster(640, 300, {0.45f, 0.25f, 0.7f}, {0.15f, 0.78f, 0.85f});
    game::MenuAdPage::instance->MenuAdImg->texture = manager.MenuAdTexture;
    game::ExitPopUp::instance->SetExitAdTexture();
    for (glm::vec3 sky : {glm::vec3(0.9f, 0.45f, 0.2f), glm::vec3(0.2f, 0.6f, 0.5f), glm::vec3(0.3f, 0.3f, 0.6f)}) {
      manager.M_Ad_Configs->MgImgLinkList.push_back("https://files.example.org/mg.png");
      manager.M_Ad_Configs->MgLinkToList.push_back("https://store.example.org/game");
      manager.MgImgList.push_back(poster(256, 144, sky, {1.f, 0.79f, 0.16f}));
    }
    run(e, 5.5f);  // the menu is in, its parts have flown in
    if (shot.act) shot.act(e);
    run(e, shot.wait);
    const std::string path = folder + shot.name + ".png";
    (*module)->requestScreenshot(path);
    e.frame(kFrame);
    std::printf("wrote %s\n", path.c_str());
    ok = std::filesystem::exists(path);
  }
  engine::SettingsStore::install(nullptr);
  store.reset();
  std::filesystem::remove_all(data);
  return ok;
}

void pressBack(engine::Engine& e) {
  // Down for one frame, as a finger on a phone's back key.
  e.input().setKey(engine::Key::Escape, true);
  game::ExitPopUp::instance->onFrame();
  e.input().setKey(engine::Key::Escape, false);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: promo_shots FOLDER\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  const Shot shots[] = {
      {"promo-menu", false, nullptr, 0.f},
      {"promo-menu-ad", true, nullptr, 3.2f},  // its close button has grown in
      {"promo-rate", false,
       [](engine::Engine&) {
         game::AdManager::instance->ShowRatePopUp();
         game::RatePage::instance->StarClick(4);
       },
       0.6f},
      {"promo-share", false, [](engine::Engine&) { game::AdManager::instance->ShowSharePopUp(); }, 3.2f},
      {"promo-exit", false, pressBack, 0.3f},
      {"promo-exit-plain", false,
       [](engine::Engine& e) {
         game::AdManager::instance->ExitAdTexture = nullptr;
         pressBack(e);
       },
       0.3f},
      {"promo-login", false, [](engine::Engine&) { game::FacebookController::instance->FBLogIn(); }, 0.3f},
      {"promo-reminder", false,
       [](engine::Engine& e) {
         notifications::NotificationRequest r;
         r.title = "Stunt Rider";
         r.message = " Your bike is warmed up. The ramps are waiting!";
         r.delaySeconds = 24 * 3600;
         notifications::LocalNotifications::Schedule(r);
         e.device().moveClock(std::chrono::hours(25));
       },
       0.8f},
  };
  for (const Shot& shot : shots)
    if (!shoot(folder, shot)) return 1;
  return 0;
}
