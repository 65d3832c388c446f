// The showroom: what it shows of a vehicle, browsing the carousel, buying with cash.
#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/common/ButtonLook.h"
#include "game/menus/VehicleUnlocks.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using game::Menupage;
using game::Upgradepage;
using Strings = std::vector<std::string>;

// Tests drive the page through its own button handlers and then read the widgets back, so no
// pointer input is involved.
class Showroom : public menus_testing::MenuFixture {
 protected:
  // Opens the menu only if none exists, which lets a test write to the settings store before its
  // first call. Events are cleared just before the page is shown, so reports() starts with what
  // the showing itself logs.
  Upgradepage& open() {
    if (!Menupage::Obj) openMenu();
    clearEvents();
    Upgradepage::Obj->ShowUpgradepagenow();
    return *Upgradepage::Obj;
  }
  // Both conditions must hold, so a button that is visible but takes no press counts as not
  // offered, and so does a hidden one.
  static bool offered(const engine::Ref<engine::Button>& b) { return b->object().shownSelf() && b->interactable(); }
  bool modelShown(int i) { return Upgradepage::Obj->Allvehicles[std::size_t(i)]->shownSelf(); }
};

TEST_F(Showroom, OnFirstLaunchItOpensOnTheOwnedFirstVehicleReadyToPlay) {
  Upgradepage& showroom = open();
  EXPECT_EQ(showroom.currentvehicle, 0);
  EXPECT_TRUE(offered(showroom.Playbtn));
  EXPECT_FALSE(offered(showroom.Buybtn));
  EXPECT_FALSE(showroom.LockImage->shownSelf());
  EXPECT_FALSE(showroom.Lockbackgrounimg->shownSelf());
  // An owned vehicle has no price to show, so the label is emptied rather than set to 0.
  EXPECT_EQ(showroom.Costtext->text(), "");
  EXPECT_EQ(showroom.VehicleName->text(), showroom.VehicleNameToDisplay[0]);
  // Half opacity marks an end of the list: nothing comes before vehicle 0, while vehicle 1 follows
  // it.
  EXPECT_FLOAT_EQ(showroom.Prevbtn->opacity(), 0.5f);
  EXPECT_FLOAT_EQ(showroom.Nextbtn->opacity(), 1.f);
  EXPECT_TRUE(modelShown(0));
  EXPECT_EQ(reports(), (Strings{"page Upgrade 0"}));
}

TEST_F(Showroom, ALockedVehicleShowsItsPriceAndTheCarouselSlidesToIt) {
  // With nothing stored only vehicle 0 is owned, so one step forward lands on a locked one.
  Upgradepage& showroom = open();
  showroom.Nextclicked();
  EXPECT_EQ(showroom.currentvehicle, 1);
  EXPECT_TRUE(offered(showroom.Buybtn));
  EXPECT_FALSE(offered(showroom.Playbtn));
  EXPECT_TRUE(showroom.LockImage->shownSelf());
  EXPECT_TRUE(showroom.Lockbackgrounimg->shownSelf());
  EXPECT_EQ(showroom.Costtext->text(), std::to_string(showroom.Vehicleprices[1]));
  EXPECT_TRUE(modelShown(0)) << "both models show while the carousel slides";
  EXPECT_TRUE(modelShown(1));
  pass(0.25);
  EXPECT_FALSE(modelShown(0)) << "the one left goes after 0.2 s";
  // The carousel moves its parent by -20 in x for one vehicle. At 0.25 s it must lie between -14
  // and -19: a jump straight to the end would fail the second bound, and a slow start would fail
  // the first.
  const float x = showroom.Parentobj->transform().localPosition().x;
  EXPECT_LT(x, -14.f) << "most of the way after a quarter second";
  EXPECT_GT(x, -19.f) << "eased: slowing down as it arrives";
  // An eased slide only creeps up to its end, hence the long wait and the tolerance of 0.01.
  pass(3.0);
  EXPECT_NEAR(showroom.Parentobj->transform().localPosition().x, -20.f, 0.01f);
}

TEST_F(Showroom, BrowsingStraightBackKeepsTheVehicleOnShow) {
  Upgradepage& showroom = open();
  // This press starts the wait that hides vehicle 0 at 0.2 s. The press back comes at 0.1 s, so
  // when that wait ends it must not hide a vehicle that is current again. The half second that
  // follows outlasts both waits.
  showroom.Nextclicked();
  pass(0.1);
  showroom.Prevclicked();  // back on vehicle 0 before the first routine hides it
  pass(0.5);
  EXPECT_TRUE(modelShown(0)) << "the vehicle now shown is never hidden";
  EXPECT_FALSE(modelShown(1));
}

TEST_F(Showroom, BrowsingStopsAtBothEndsAndStillRefreshesThePage) {
  Upgradepage& showroom = open();
  showroom.Prevclicked();
  EXPECT_EQ(showroom.currentvehicle, 0);
  // The index is set directly instead of pressing 34 times, so the widgets still show the state of
  // vehicle 0, with Next at full opacity. Reading 0.5 after the press therefore proves that the
  // page was redrawn although the index could not move.
  showroom.currentvehicle = showroom.lastVehicle();
  EXPECT_EQ(showroom.lastVehicle(), 34);
  showroom.Nextclicked();
  EXPECT_EQ(showroom.currentvehicle, 34);
  EXPECT_FLOAT_EQ(showroom.Nextbtn->opacity(), 0.5f) << "refreshed";
  EXPECT_FLOAT_EQ(showroom.Prevbtn->opacity(), 1.f);
}

TEST_F(Showroom, BuyingTakesExactlyThePriceAndOneCoinShortBuysNothing) {
  Upgradepage& showroom = open();
  showroom.Nextclicked();
  const int price = showroom.Vehicleprices[1];
  // The order of the rows matters: the failed purchase must leave vehicle 1 locked, or the second
  // row would have nothing to buy.
  struct Row {
    const char* what;
    int cash;
    bool bought;
    int left;
  } rows[] = {
      {"one coin short: nothing changes", price - 1, false, price - 1},
      {"exactly the price: bought, nothing left", price, true, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    temp->setInt("Totalcash", row.cash);
    showroom.Purchasebuttonclicked();
    EXPECT_EQ(Menupage::Getcash(), row.left);
    EXPECT_EQ(game::VehicleUnlocks::isOwned(1), row.bought);
    EXPECT_EQ(offered(showroom.Playbtn), row.bought);
    if (row.bought) {
      EXPECT_EQ(showroom.Cashtext->text(), "0");
    }
  }
  // Three times the price leaves enough for a second purchase, so only the check for ownership can
  // keep the cash unchanged.
  temp->setInt("Totalcash", price * 3);
  showroom.Purchasebuttonclicked();  // owned now: a stray press charges nothing
  EXPECT_EQ(Menupage::Getcash(), price * 3);
  // Vehicles 0 and 1 owned plus 33 locked make the full 35 characters.
  EXPECT_EQ(temp->getString("Vehiclesunlocked"), "11" + std::string(33, '0'));
}

TEST_F(Showroom, StatsReadAsWholePercentagesInTheGeneralNumberFormat) {
  Upgradepage& showroom = open();
  struct Row {
    float stat;
    const char* shows;
  } rows[] = {
      {0.75f, "75%"}, {0.29f, "29%"},  // not 28.999999%
      {1.f, "100%"},  {0.f, "0%"},
      {0.123456789f, "12.34568%"},  // seven significant digits at most
  };
  for (const Row& row : rows) {
    showroom.Upgradevehicles[0] = {.speed = row.stat, .acceleration = row.stat, .handling = 0.f, .braking = row.stat};
    // The labels are written from Upgradevehicles when the vehicle is checked, so the new stats
    // show only after this call. For example 0.123456789 becomes 12.3456789 percent, which rounds
    // to 12.34568 at seven digits.
    showroom.CheckVehicle();
    EXPECT_EQ(showroom.SpeedPercentage->text(), row.shows);
    EXPECT_EQ(showroom.AccelPercentage->text(), row.shows);
    EXPECT_EQ(showroom.BrakingPercentage->text(), row.shows);
  }
}

TEST_F(Showroom, PlayLeadsToTheLevelSelectionAndBackLeadsToTheMainMenu) {
  Upgradepage& showroom = open();
  // Drops the page report made by open(), so the lists below hold only what the press causes.
  clearEvents();
  showroom.Playbuttonclicked();
  EXPECT_EQ(reports(), (Strings{"action Upgrade_Play 1"}));
  // The action is reported at the press itself, but the page report comes only with the later
  // change of page, which must be done within 0.55 s.
  pass(0.55);
  EXPECT_TRUE(isShown(game::Levelselection::Obj.get()));
  EXPECT_FALSE(isShown(&showroom));
  EXPECT_EQ(reports(), (Strings{"action Upgrade_Play 1", "page LvlSelection 1"}));
}

TEST_F(Showroom, AModelStandsStillOnItsPodiumWithNothingOfItsDrivingLeftOn) {
  Upgradepage& showroom = open();
  for (int i : {0, 2}) {  // a motorbike and a lorry
    SCOPED_TRACE(showroom.Vehiclenames[std::size_t(i)]);
    // Setting the index and checking the vehicle skips the carousel, so vehicle 1 is passed over
    // and just these two models are asked for.
    showroom.currentvehicle = i;
    showroom.CheckVehicle();
    engine::SceneObject& slot = *showroom.Allvehicles[std::size_t(i)];
    ASSERT_EQ(slot.children().size(), 1u) << "made when first shown";
    engine::SceneObject& model = *slot.children()[0];
    // The position is taken relative to the slot, so a carousel in motion cannot be mistaken for a
    // model that falls or drives.
    const glm::vec3 at = model.transform().localPosition();  // the carousel itself slides
    pass(1.0);
    EXPECT_NEAR(glm::length(model.transform().localPosition() - at), 0.f, 1e-4f) << "no body, no fall, no driving";
    std::vector<engine::Component*> parts;
    model.getAllInChildren(parts, true);
    for (engine::Component* part : parts) {
      if (!part->enabled()) continue;
      // This is a list of what may stay enabled, not of what must be off. A new kind of component
      // on a vehicle fails here until it is disabled for the showroom or added to the check.
      EXPECT_TRUE(dynamic_cast<engine::MeshRenderer*>(part) || dynamic_cast<engine::Light*>(part))
          << typeid(*part).name() << " on " << part->object().name();
    }
    EXPECT_LE(model.transform().localScale().x, 1.f);
  }
  EXPECT_FALSE(showroom.Allvehicles[5]->children().size()) << "nothing is made for a vehicle never shown";
}

TEST_F(Showroom, ItReopensOnTheVehicleLastPlayed) {
  // Vehicles 0 and 2 are owned and 1 is locked, so two steps forward pass a locked vehicle and
  // stop on one that can be played.
  temp->setString("Vehiclesunlocked", "1010" + std::string(31, '0'));
  Upgradepage& showroom = open();
  showroom.Nextclicked();
  showroom.Nextclicked();
  showroom.PlaYnow();
  EXPECT_EQ(Upgradepage::playingCarNum, 2);
  runFrames(3);
  // This flag and playingCarNum are statics, so both outlive the reload. The flag brings the menu
  // up on the showroom, and playingCarNum says which vehicle it shows.
  Menupage::Isfromlevelcomplete = true;
  reloadMenu();
  pass(0.6);
  EXPECT_EQ(Upgradepage::Obj->currentvehicle, 2);
  EXPECT_TRUE(isShown(Upgradepage::Obj.get()));
}

}  // namespace
