// The bonuses offered over the main menu when it first shows after launch: the welcome gift
// of a first launch, the daily gift, the offline earnings.
#include <gtest/gtest.h>

#include "engine/input/Pressable.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInputField.h"
#include "game/common/DateText.h"
#include "game/menus/EnterPlayerName.h"
#include "game/rewards/DailyGiftPage.h"
#include "game/rewards/MenuBonusOffers.h"
#include "game/rewards/OfflineEarningsPage.h"
#include "game/rewards/WelcomeGiftPage.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using game::DailyGiftPage;
using game::MenuBonusOffers;
using game::OfflineEarningsPage;
using game::WelcomeGiftPage;
using namespace std::chrono_literals;

class BonusOffers : public rewards_testing::RewardsFixture {
 protected:
  BonusOffers() {
    beforeCreated = [](game::AdManager& m) { m.WelcomeGiftReward = 500; };
  }
  // A stamp `ago` before the device clock's now.
  std::string stampAgo(std::chrono::seconds ago) {
    return game::DateText::encode(engine.device().now() - ago);
  }
  // The next launch of a named player whose stamps are that old.
  void launchAgain(std::chrono::seconds giftAgo, std::chrono::seconds offlineAgo) {
    temp.relaunch();
    temp->setString("myName", "Rider");
    temp->setString("DailyGiftLastTime", stampAgo(giftAgo));
    temp->setString("OfflineEarningsLastTime", stampAgo(offlineAgo));
    MenuBonusOffers::OfferedThisLaunch = false;  // a new process
    clearEvents();
    reloadMenu();
  }
  // The bonus popups in the order they open, each closed as soon as it is up.
  std::vector<std::string> offeredInTurn() {
    std::vector<std::string> out;
    pass(MenuBonusOffers::kDelaySeconds + 0.05);
    for (int i = 0; i < 4; ++i) {
      if (isShown(WelcomeGiftPage::instance.get())) {
        out.push_back("welcome");
        WelcomeGiftPage::instance->Close();
      } else if (isShown(DailyGiftPage::Instance.get())) {
        out.push_back("gift " + std::to_string(DailyGiftPage::Instance->CoinsCount));
        DailyGiftPage::Instance->Close();
      } else if (isShown(OfflineEarningsPage::Instance.get())) {
        out.push_back("offline " + std::to_string(OfflineEarningsPage::Instance->offlineEarningcount));
        OfflineEarningsPage::Instance->Close();
      }
      pass(0.1);
    }
    return out;
  }
};

TEST_F(BonusOffers, AFirstLaunchOffersTheWelcomeGiftOnceTheNameIsGivenAndItPaysOnce) {
  openMenu();
  pass(3.0);
  EXPECT_FALSE(isShown(WelcomeGiftPage::instance.get())) << "the name page comes first";
  game::EnterPlayerName::Obj->_inputtext->setText("Rider");
  game::EnterPlayerName::Obj->Okaybuttonclikced();
  pass(0.1);
  WelcomeGiftPage& welcome = *WelcomeGiftPage::instance;
  ASSERT_TRUE(isShown(&welcome));
  EXPECT_EQ(welcome.RewardTxt->text(), "500");
  clearEvents();
  welcome.claimBtnClick();
  welcome.claimBtnClick();
  EXPECT_EQ(cash(), 500);
  EXPECT_EQ(cashEvents(), 1);
  EXPECT_EQ(toasts(), std::vector<std::string>{"500 coins added successfully"});
  EXPECT_FALSE(isShown(&welcome));
  EXPECT_FALSE(welcome.ClaimBtn->interactable());
  pass(2.0);
  EXPECT_FALSE(isShown(DailyGiftPage::Instance.get())) << "nothing else is due on a first launch";
  EXPECT_FALSE(isShown(OfflineEarningsPage::Instance.get()));

  // The next launch two hours later: no welcome gift.
  launchAgain(2h, 2h);
  EXPECT_EQ(offeredInTurn(), std::vector<std::string>{"offline 400"});
}

TEST_F(BonusOffers, WhatIsDueIsOfferedTheGiftFirstAndNothingElse) {
  openMenuQuietly();
  struct Row {
    const char* what;
    std::chrono::seconds giftAgo, offlineAgo;
    std::vector<std::string> offered;
  } rows[] = {
      {"two days away: both, the gift first", 48h, 48h, {"gift 1000", "offline 1000"}},
      {"a day exactly: the gift", 24h, 30min, {"gift 1000"}},
      {"not quite a day, three hours away", 23h + 59min, 3h, {"offline 600"}},
      {"not a whole hour away", 23h, 59min, {}},
      {"the clock set back: nothing", -5h, -5h, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    launchAgain(row.giftAgo, row.offlineAgo);
    EXPECT_EQ(offeredInTurn(), row.offered);
  }
}

TEST_F(BonusOffers, OnlyTheMenusFirstShowingAfterLaunchOffersAndTheOffersRenewTheStamps) {
  openMenuQuietly();
  launchAgain(48h, 48h);
  EXPECT_EQ(offeredInTurn().size(), 2u);
  const std::string now = game::DateText::encode(engine.device().now());
  EXPECT_EQ(temp->getString("DailyGiftLastTime").substr(0, 12), now.substr(0, 12)) << "renewed when offered";
  // Back from a level, with the stamps made old again: the menu scene offers nothing more.
  temp->setString("DailyGiftLastTime", stampAgo(72h));
  temp->setString("OfflineEarningsLastTime", stampAgo(72h));
  clearEvents();
  reloadMenu();
  EXPECT_TRUE(offeredInTurn().empty());
}

}  // namespace
