// The free-vehicle offer: which vehicle it offers, the video that grants it, closing it.
#include <gtest/gtest.h>

#include <set>

#include "game/menus/VehicleUnlocks.h"
#include "game/menus/WatchVehicle.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using game::Menupage;
using game::Upgradepage;
using game::WatchVehicle;

// An unlock text with exactly these vehicles locked.
std::string lockedAt(std::initializer_list<int> locked) {
  // One character per vehicle, 1 for owned and 0 for locked: lockedAt({1, 2}) starts with 1001 and
  // goes on with ones.
  std::string text(35, '1');
  for (int i : locked) text[std::size_t(i)] = '0';
  return text;
}

class FreeVehicleOffer : public menus_testing::MenuFixture {
 protected:
  // Both accessors go through the pages' static instances, so the menu has to be open first.
  WatchVehicle& offer() { return *WatchVehicle::mee; }
  Upgradepage& showroom() { return *Upgradepage::Obj; }
  void openShowroom() {
    openMenu();
    Menupage::Obj->ShowUpgradepage();
    // The time lets the change of page finish before a test touches the showroom.
    pass(0.6);
  }
  // Opens the offer `times` times (closing it between) and collects what it offered.
  std::set<int> offered(const std::string& unlocks, int times) {
    std::set<int> seen;
    for (int i = 0; i < times; ++i) {
      // Written again before each opening, so every draw starts from the same locked vehicles.
      temp->setString("Vehiclesunlocked", unlocks);
      offer().Open();
      seen.insert(offer().MVal);
      EXPECT_EQ(showroom().currentvehicle, offer().MVal) << "the offered vehicle is on show";
      // The offer's own copy of the unlock text already marks the vehicle as owned while the offer
      // is open. The stored text is a separate matter and changes only when the video pays out.
      EXPECT_EQ(offer().Dataa[std::size_t(offer().MVal)], '1');
      offer().Close();
    }
    return seen;
  }
};

TEST_F(FreeVehicleOffer, ItOffersOneOfTheFiveLowestLockedVehiclesAndEveryOneOfThemComesUp) {
  openShowroom();
  struct Row {
    const char* what;
    std::string unlocks;
    std::set<int> possible;
  } rows[] = {
      {"six locked: never the sixth", lockedAt({3, 8, 9, 20, 21, 30}), {3, 8, 9, 20, 21}},
      {"two locked: one of the two", lockedAt({12, 33}), {12, 33}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Comparing whole sets checks both sides: nothing outside the candidates is offered and none
    // of them is left out. With five candidates drawn evenly, 200 draws would miss one with a
    // chance of about 2 in 10^19.
    EXPECT_EQ(offered(row.unlocks, 200), row.possible);
  }
}

TEST_F(FreeVehicleOffer, WithEveryVehicleOwnedItOffersNothing) {
  openShowroom();
  temp->setString("Vehiclesunlocked", std::string(35, '1'));
  // The button follows the stored unlocks only when the showroom checks them, so the new text
  // needs this call.
  showroom().CheckVehicle();
  EXPECT_FALSE(showroom().FreeVehicleBtn->shownSelf()) << "its button goes";
  offer().Open();
  EXPECT_FALSE(isShown(&offer()));
  // -1 means that nothing is on offer, so it must not be used as an index into the vehicles.
  EXPECT_EQ(offer().MVal, -1);
  EXPECT_FALSE(offer().PickRandomPos(std::string(35, '1')));
}

TEST_F(FreeVehicleOffer, TheCloseButtonComesAfterFiveSecondsAndClosingGoesBackToTheFirstVehicle) {
  openShowroom();
  offer().Open();
  EXPECT_TRUE(isShown(&offer()));
  EXPECT_FALSE(showroom().Prevbtn->object().shownSelf()) << "no browsing away from the offer";
  // The two waits bracket the 5 s: the button is still hidden at 4.9 and shown at 5.1.
  pass(4.9);
  EXPECT_FALSE(offer().CloseBtn->shownSelf());
  pass(0.2);
  EXPECT_TRUE(offer().CloseBtn->shownSelf());
  // Drops the reports made by opening, so the list below holds only what closing sends.
  clearEvents();
  offer().Close();
  EXPECT_FALSE(isShown(&offer()));
  EXPECT_EQ(showroom().currentvehicle, 0);
  EXPECT_EQ(Upgradepage::playingCarNum, 0);
  EXPECT_TRUE(showroom().Prevbtn->object().shownSelf());
  EXPECT_EQ(reports(), (std::vector<std::string>{"action Menu_Play 1"}));
}

TEST_F(FreeVehicleOffer, AWatchedVideoGrantsTheVehicleKeepsAPurchaseMadeMeanwhileAndSurvivesAReload) {
  openShowroom();
  temp->setString("Vehiclesunlocked", lockedAt({1, 2}));
  offer().Open();
  const int granted = offer().MVal;
  // The draw may pick either of the two locked vehicles, so the one to buy is worked out from the
  // result.
  const int other = granted == 1 ? 2 : 1;
  // While the offer is open the player buys the other locked vehicle.
  temp->setInt("Totalcash", 1'000'000);
  // The browse buttons are hidden during an offer, so the vehicle is selected directly.
  showroom().currentvehicle = other;
  showroom().Purchasebuttonclicked();
  ASSERT_TRUE(game::VehicleUnlocks::isOwned(other));

  network->rewardedLoaded = true;
  // This only asks for the video. The vehicle is granted when the ad manager reports that it was
  // watched, which the test does by hand below.
  offer().WatchVideoToUnlock();
  EXPECT_FALSE(game::VehicleUnlocks::isOwned(granted)) << "nothing before the video has paid out";
  manager->VideoWatchedSuccessfully(true);
  EXPECT_TRUE(game::VehicleUnlocks::isOwned(granted));
  // The purchase came after the offer had read the unlock text. Writing that earlier copy back
  // would lock the bought vehicle again, so the grant has to build on what is stored now.
  EXPECT_TRUE(game::VehicleUnlocks::isOwned(other)) << "the purchase made meanwhile is kept";
  EXPECT_EQ(toast->shown, (std::vector<std::string>{" Congratulations New Vehicle Unlocked"}));
  EXPECT_FALSE(isShown(&offer()));
  EXPECT_TRUE(showroom().UnlockWatcObj[0]->shownSelf()) << "the granted vehicle is presented";
  pass(0.6);
  EXPECT_EQ(showroom().currentvehicle, granted);
  EXPECT_FALSE(showroom().Nextbtn->object().shownSelf());
  showroom().Playbuttonclicked();
  EXPECT_TRUE(showroom().Nextbtn->object().shownSelf()) << "back to normal on play";
  EXPECT_FALSE(showroom().UnlockWatcObj[0]->shownSelf());

  // The new menu has to take both the ownership and the chosen vehicle from what outlived the old
  // one.
  reloadMenu();
  EXPECT_TRUE(game::VehicleUnlocks::isOwned(granted));
  EXPECT_EQ(Upgradepage::playingCarNum, granted);
}

TEST_F(FreeVehicleOffer, AVideoThatDidNotPayOutLeavesTheOfferOpenAndGrantsNothing) {
  openShowroom();
  offer().Open();
  const std::string before = temp->getString("Vehiclesunlocked");
  network->rewardedLoaded = false;  // no video to show
  clearEvents();
  offer().WatchVideoToUnlock();
  EXPECT_EQ(skips("rewarded"), (std::vector<std::string>{"not loaded"}));
  EXPECT_TRUE(isShown(&offer()));
  // The whole text is compared, so neither the offered vehicle nor any other may have changed.
  EXPECT_EQ(temp->getString("Vehiclesunlocked"), before);
}

}  // namespace
