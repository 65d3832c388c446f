// Writes pictures of the test ad network's ads and the ad-break popup to a folder, drawn
// offscreen at 1280 x 720 over the UI kit's sample menu:
//   ad_shots docs/
// ads-interstitial.png (the test interstitial), ads-rewarded.png (a rewarded video two
// seconds in), ads-banner.png (the banner at the bottom of the menu) and ads-break.png (the
// ad-break popup waiting for a video).
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "bench/game/common/SampleMenu.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiEvents.h"
#include "game/common/UiKit.h"
#include "game/rewards/AdBreakPopHandler.h"
#include "packages/adnetwork/BannerView.h"
#include "packages/adnetwork/InterstitialAd.h"
#include "packages/adnetwork/RewardedAd.h"
#include "packages/adnetwork/TestAdNetwork.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

void runFor(engine::Engine& e, float seconds) {
  for (float t = 0.f; t < seconds; t += kFrame) e.frame(kFrame);
}

// Puts up what a picture is of; what it returns is kept until the picture is taken (a
// destroyed ad object leaves the screen).
using Stage = std::function<std::shared_ptr<void>(engine::Engine&)>;

// Draws the sample menu, lets `stage` put up what the picture is of, and saves the frame.
bool shoot(const std::string& path, const Stage& stage) {
  engine::Engine e;
  engine::Window::Options options;
  options.mode = engine::RenderMode::Offscreen;
  options.width = 1280;
  options.height = 720;
  auto module = engine::RenderModule::install(e, options);
  if (!module) {
    std::fprintf(stderr, "ad_shots: %s\n", module.error().c_str());
    return false;
  }
  e.addModule<adnetwork::TestAdNetwork>(e, 1);
  engine::UiEvents::install(e);
  e.scenes().define({"Menu", 0, [] {
                       bench_kit::buildSamplePark();
                       engine::SceneObject& screen = game::ui::screen("Screen");
                       bench_kit::SampleMenu::build(screen);
                       game::AdBreakPopHandler::build(game::ui::screen("AdBreakScreen", 200));
                     },
                     {}});
  e.start(0);
  e.frame(kFrame);
  const std::shared_ptr<void> kept = stage(e);
  e.frame(kFrame);
  (*module)->requestScreenshot(path);
  e.frame(kFrame);
  return true;
}

std::shared_ptr<void> interstitial(engine::Engine& e) {
  auto ad = std::make_shared<adnetwork::InterstitialAd>("stuntrider/interstitial/test");
  ad->LoadAd({});
  runFor(e, 1.1f);
  ad->Show();
  return ad;
}

std::shared_ptr<void> rewarded(engine::Engine& e) {
  auto ad = std::make_shared<adnetwork::RewardedAd>("stuntrider/rewarded/test");
  ad->LoadAd({});
  runFor(e, 1.6f);
  ad->Show();
  runFor(e, 2.f);  // two seconds into the video
  return ad;
}

std::shared_ptr<void> banner(engine::Engine& e) {
  auto ad = std::make_shared<adnetwork::BannerView>("stuntrider/banner/test", adnetwork::AdSize::Banner,
                                                    adnetwork::AdPosition::Bottom);
  ad->LoadAd({});
  runFor(e, 0.6f);
  ad->Show();
  return ad;
}

std::shared_ptr<void> adBreak(engine::Engine& e) {
  game::AdBreakPopHandler::Instance->Open();
  runFor(e, 0.35f);  // the dots under way
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ad_shots FOLDER\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  if (!shoot(folder + "ads-interstitial.png", interstitial) || !shoot(folder + "ads-rewarded.png", rewarded) ||
      !shoot(folder + "ads-banner.png", banner) || !shoot(folder + "ads-break.png", adBreak))
    return 1;
  std::printf("wrote ads-interstitial.png, ads-rewarded.png, ads-banner.png and ads-break.png in %s\n",
              folder.c_str());
  return 0;
}
