/*
 * Starts the game at scene 0 and checks the objects that have to outlive it. Each test defines the
 * scenes, starts the engine, takes raw pointers from the static instances and then runs frames
 * until the menu replaces the launch scene. Comparing those pointers again afterwards shows that
 * the same object was kept and not a new one made. The settings store and the log capture belong
 * to the fixture, so each test has its own.
 */
#include "game/scenes/LaunchScene.h"

#include <gtest/gtest.h>

#include "game/ads/AdController.h"
#include "game/ads/AdManager.h"
#include "game/rewards/AdBreakPopHandler.h"
#include "game/services/FirebaseController.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempSettingsStore.h"

namespace {

using game::AdManager;

class LaunchScene : public testing_support::EngineFixture {
 protected:
  testing_support::TempSettingsStore temp;
  testing_support::LogCapture log;
  // The body of a destructor runs before the members are destroyed, so logging is off while the
  // capture still exists.
  ~LaunchScene() override { engine::Log::setEnabled(false); }
};

TEST_F(LaunchScene, TheShippedLaunchSceneRunsTheAdManagerFromTheContentFilesAndKeepsItForTheWholeRun) {
  game::defineScenes(engine.scenes(), engine.templates());
  ASSERT_TRUE(engine.start(0));
  AdManager* manager = AdManager::instance.get();
  // The fatal form ends the test here, because every check below goes through this pointer.
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(log.lines().empty()) << "the content files read cleanly: " << log.all();

  const game::Ad_Configs& c = *manager->M_Ad_Configs;
  EXPECT_EQ(c.AdDelay, 30) << "stored 90, reset when loaded";
  EXPECT_EQ(c.RotationAdsList, std::vector<int>{1});
  EXPECT_EQ(c.CurrentVersion, "0");
  EXPECT_EQ(c.MenuAdUrl, "https://files.kestrelmoor.example.org/PromotionXmls/Driving.xml");
  EXPECT_EQ(manager->WelcomeGiftReward, 500);
  ASSERT_TRUE(manager->Loading);
  EXPECT_FALSE(manager->Loading->shownSelf()) << "until the manager first runs";
  EXPECT_FALSE(manager->Upgrades_N_Camera->shownSelf());

  ASSERT_TRUE(manager->LoadingBar);
  EXPECT_EQ(manager->LoadingBar->fillMethod, engine::FillMethod::Horizontal);
  EXPECT_EQ(manager->LoadingBar->fillOrigin, engine::FillOrigin::Left);
  EXPECT_EQ(manager->LoadingBar->fillAmount(), 0.f) << "empty before the label counts";

  // One frame is enough for the manager to show its loading panel and write the first label.
  runFrames(1);
  EXPECT_TRUE(manager->Loading->shownSelf());
  EXPECT_EQ(manager->LoadingTxt->text(), "Loading 0%");
  runFrames(100);  // still counting on its own: the menu starts loading after 3 s
  EXPECT_EQ(manager->LoadingTxt->text(), "Loading 10%");
  EXPECT_FLOAT_EQ(manager->LoadingBar->fillAmount(), 0.1f) << "a tenth full at 10 %";
  // Together with the frames already run this passes the 3 s mark, so the menu load has both
  // started and finished.
  runSeconds(3.5);
  EXPECT_EQ(engine.scenes().active().name, "Menu");
  EXPECT_EQ(AdManager::instance.get(), manager) << "kept across the load";
  // Looking the object up by name and comparing addresses shows that the runtime still holds the
  // manager, not just that the static still points at it.
  EXPECT_EQ(engine.runtime().find("AdManager"), &manager->object());
  EXPECT_FALSE(manager->Loading->shownSelf());
  engine.scenes().load("FinalScene");
  runFrames(2);
  EXPECT_EQ(AdManager::instance.get(), manager);
}

TEST_F(LaunchScene, TheAdNetworkAdapterTheAnalyticsClientAndTheAdBreakPopupSitBesideTheAdManagerForTheRun) {
  game::defineScenes(engine.scenes(), engine.templates());
  ASSERT_TRUE(engine.start(0));
  game::AdController* adapter = game::AdController::Instance.get();
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(adapter->AdmobInterstialID, "stuntrider/interstitial/test") << "the ad units from the content file";
  EXPECT_EQ(adapter->AdmobRewardedID, "stuntrider/rewarded/test");
  EXPECT_EQ(adapter->AdmobBannerID, "stuntrider/banner/test");
  EXPECT_EQ(adapter->TestDeviceID, "stuntrider-test-device");
  ASSERT_TRUE(game::FirebaseController::Instance);
  game::AdBreakPopHandler* popup = game::AdBreakPopHandler::Instance.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->isShown()) << "closed until an ad break";
  EXPECT_FALSE(popup->IsOpened);

  // Long enough for the menu to replace the launch scene, so the pointers below are compared
  // across a real load.
  runSeconds(3.5);
  EXPECT_EQ(engine.scenes().active().name, "Menu");
  EXPECT_EQ(game::AdController::Instance.get(), adapter) << "kept across the load";
  EXPECT_EQ(game::AdBreakPopHandler::Instance.get(), popup);
}

}  // namespace
