// The cross-promotion pages: the menu ad, the exit popup on the back key, and the
// more-games button that moves through the feed's entries.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/EventNames.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawPicture.h"
#include "engine/ui/UiEvents.h"
#include "game/ads/ExitPopUp.h"
#include "game/ads/MenuAdPage.h"
#include "game/ads/OtherGameController.h"
#include "game/common/PersistedKeys.h"
#include "tests/game/ads/PromotionFixture.h"

namespace {

using ads_testing::PromotionFixture;
namespace ev = engine::ev;

// ---- the menu ad

class MenuAd : public PromotionFixture {
 protected:
  // Reads the static instance without a check, so a test has to launch before calling this.
  game::MenuAdPage& page() { return *game::MenuAdPage::instance; }
  engine::Button& closeButton() { return *page().CloseBtn->get<engine::Button>(); }
  void launchWithPicture() {
    launchWithPromotion([](game::Ad_Configs& c) {
      c.IsMenuAdOn = 1;
      c.MenuAdLinkTo = "https://store.example.org/store/apps/details?id=org.example.other";
    });
    // Put on the manager by hand after the launch, so the tests do not depend on a picture being
    // fetched.
    manager->MenuAdTexture = picture();
  }
};

TEST_F(MenuAd, TheMenuReportOpensItAfterTheDelayTheCloseButtonGrowsInAndClosingReportsTheMenuAgain) {
  launchWithPicture();
  manager->RunActions(game::PageType::Menu, 0, 0);
  // 0.9 s is just short of the 1 s delay; the 0.2 s below carries the clock to 1.1 s, just past
  // it.
  pass(0.9);
  EXPECT_FALSE(page().isShown()) << "after the menu-ad delay (1 s)";
  pass(0.2);
  ASSERT_TRUE(page().isShown());
  EXPECT_EQ(page().MenuAdImg->texture, manager->MenuAdTexture) << "the picture the feed brought";
  // The ad has been up for about 0.1 s of its one-second fade, so the alpha is still low.
  EXPECT_LT(page().MenuAdImg->color.a, 0.5f) << "fading in";

  // Brings the clock to 2.6 s, about 1.6 s after the ad came: the fade is over, but the close
  // button is not due until 2.5 s after.
  pass(1.5);
  EXPECT_FLOAT_EQ(page().MenuAdImg->color.a, 1.f) << "faded in over a second";
  // The function returns a reason as text, and an empty text means the button can be pressed.
  EXPECT_NE(closeButton().whyNotPressable(), "") << "the close button has not grown yet";
  pass(1.5);
  EXPECT_EQ(closeButton().whyNotPressable(), "") << "2.5 s after the ad came, it can be pressed";
  EXPECT_FLOAT_EQ(page().CloseBtn->transform().localScale().x, 1.f);

  // Drops the events of the opening, so the lists below hold just what closing causes.
  clearEvents();
  closeButton().fingerTap();
  runFrames(2);
  EXPECT_FALSE(page().isShown());
  EXPECT_EQ(pages(ev::PageHidden), std::vector<std::string>{"MenuAdPage"});
  EXPECT_EQ(reported(ev::ReportPage, "page"), std::vector<std::string>{"Menu"});
  EXPECT_EQ(eventsNamed(ev::ReportPage)[0].integer("level"), 1);
  // Twice the opening delay: had the Menu report sent by the closing started the ad again, it
  // would be showing by now.
  pass(2.0);
  EXPECT_FALSE(page().isShown()) << "once a run";
}

TEST_F(MenuAd, ATapOnThePictureOpensThePromotedGameAndClosesTheAd) {
  launchWithPicture();
  // Called directly, which skips the delay; the click below likewise goes straight to the handler,
  // so the fade and the growing button play no part.
  page().showMenuAd();
  page().MenuAdClick();
  EXPECT_EQ(openedUrls, std::vector<std::string>{"https://store.example.org/store/apps/details?id=org.example.other"});
  EXPECT_TRUE(log.contains("MenuAdLink=https://store.example.org/store/apps/details?id=org.example.other"));
  EXPECT_FALSE(page().isShown());
}

// ---- the exit popup

class ExitPopUpTest : public PromotionFixture {
 protected:
  game::ExitPopUp& popup() { return *game::ExitPopUp::instance; }
  float scale() { return engine.time().timeScale(); }
};

TEST_F(ExitPopUpTest, TheBackKeyPausesTheGameBehindItAndAgainResumesItUnlessItWasPausedBefore) {
  launchWithPromotion();
  // The rows run in order on one popup, so each also checks what the one before left behind. The
  // third would end at 0 instead of 1 if the popup still remembered the pause of the second.
  struct Row {
    const char* what;
    float before;  // the time scale when the back key comes
    float after;   // when the popup has closed
  } rows[] = {
      {"a running level pauses and resumes", 1.f, 1.f},
      {"a game the pause page stopped stays paused", 0.f, 0.f},
      {"then a running one again: the earlier pause is not remembered", 1.f, 1.f},
      {"paused twice in a row", 0.f, 0.f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    engine.time().setTimeScale(row.before);
    clearEvents();
    pressBack();
    EXPECT_TRUE(popup().isNativeExitOpened);
    EXPECT_EQ(scale(), 0.f);
    // The flag records whether the scale was already 0 when the popup opened, which is what
    // decides between resuming and staying paused on closing.
    EXPECT_EQ(popup().IsTimeScalezeroAlready, row.before == 0.f);
    pressBack();
    EXPECT_FALSE(popup().isNativeExitOpened);
    EXPECT_EQ(scale(), row.after);
    EXPECT_FALSE(popup().IsTimeScalezeroAlready);
    // The events are cleared for each row, so opening and closing must each be reported exactly
    // once.
    EXPECT_EQ(pages(ev::PageShown), std::vector<std::string>{"ExitPopUp"});
    EXPECT_EQ(pages(ev::PageHidden), std::vector<std::string>{"ExitPopUp"});
  }
  // The stay button closes it as the back key does.
  engine.time().setTimeScale(1.f);
  pressBack();
  popup().NoClick();
  EXPECT_FALSE(popup().isNativeExitOpened);
  EXPECT_EQ(scale(), 1.f);
}

TEST_F(ExitPopUpTest, ItShowsThePictureLayoutOfTheGamesOrientationOnceAnExitPictureHasCome) {
  struct Row {
    const char* what;
    bool picture;
    bool landscape;
    const char* shown;
  } rows[] = {
      {"no picture", false, true, "PopUp_NoAd"},
      {"a picture, landscape", true, true, "PopUp_Ad_Landscape"},
      {"a picture, portrait", true, false, "PopUp_Ad_Portrait"},
  };
  launchWithPromotion();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    manager->ExitAdTexture = row.picture ? picture() : nullptr;
    manager->b_IslandScape = row.landscape;
    // Hands the manager's picture to the popup's image, so it has to run after the picture and the
    // orientation are set and before the popup opens.
    popup().SetExitAdTexture();
    pressBack();
    // Compares all three layouts with the expected name, so a second layout left on fails as well
    // as a wrong one.
    for (auto* layout : {popup().PopUp_Ad_Landscape.get(), popup().PopUp_Ad_Portrait.get(), popup().PopUp_NoAd.get()})
      EXPECT_EQ(layout->shownSelf(), layout->name() == row.shown) << layout->name();
    engine::RawPicture* image = row.landscape ? popup().ExitAdImg_L.get() : popup().ExitAdImg_P.get();
    EXPECT_EQ(image->texture, manager->ExitAdTexture);
    // Closes the popup again; otherwise the next row's back key would close it instead of opening
    // it.
    pressBack();
  }
}

TEST_F(ExitPopUpTest, WithTheAdsOffThePictureLayoutOpensButItsPictureStaysEmpty) {
  // Shows that the layout follows the manager's picture and not the image's own: with ads off the
  // image gets no texture, yet the landscape layout is still chosen.
  launchWithPromotion([](game::Ad_Configs& c) { c.IsAdsOn = 0; });
  manager->b_IslandScape = true;
  manager->ExitAdTexture = picture();
  popup().SetExitAdTexture();
  pressBack();
  EXPECT_TRUE(popup().PopUp_Ad_Landscape->shownSelf());
  EXPECT_EQ(popup().ExitAdImg_L->texture, nullptr);
}

TEST_F(ExitPopUpTest, ThePictureOpensItsAddressAndThePopupStaysOpenAnAddressTheDeviceRefusesIsNotOpened) {
  struct Row {
    const char* link;
    std::vector<std::string> opened;
    int logged;  // url.open events
  } rows[] = {
      {"https://example.org/other-game", {"https://example.org/other-game"}, 1},
      {"", {}, 0},                             // no link in the feed: nothing to open
      {"file:///home/player/.ssh/id", {}, 1},  // from outside: refused, and logged
  };
  launchWithPromotion();
  manager->ExitAdTexture = picture();
  // Opened once for all the rows, since a click on the picture does not close it.
  pressBack();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.link);
    openedUrls.clear();
    clearEvents();
    // Changed while the popup is open, so the click has to read the address at that moment.
    configs().ExitAdLinkTo = row.link;
    popup().ExitAdClick();
    EXPECT_EQ(openedUrls, row.opened);
    // A refused address still leaves one event, while an empty one leaves none; openedUrls alone
    // could not tell the two apart.
    EXPECT_EQ(int(eventsNamed(ev::UrlOpen).size()), row.logged);
    EXPECT_TRUE(popup().isNativeExitOpened);
  }
}

TEST_F(ExitPopUpTest, LeavingSavesTheStoreAndEndsTheRun) {
  launchWithPromotion();
  pressBack();
  // Gives the store a fresh value to save, so the check below has something to prove.
  game::writeStored(game::keys::IsRated, game::kTrue);
  popup().YesClick();
  EXPECT_TRUE(temp->allSaved());
  // Leaving is only a request to the engine, so the process lives on and the test can look at the
  // result.
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(engine.exitCode(), 0);
}

// ---- the more-games button

class MoreGames : public PromotionFixture {
 protected:
  // The feed's entries with a picture each, except those named.
  void feed(int entries, std::vector<int> withoutPicture = {}, int targets = -1) {
    // Emptied first so that a test can call this again with other entries. The pictures and
    // addresses are then filled side by side, and a missing picture is kept as null, so index i
    // means the same entry in both lists.
    configs().MgImgLinkList.clear();
    configs().MgLinkToList.clear();
    manager->MgImgList.clear();
    for (int i = 0; i < entries; ++i) {
      configs().MgImgLinkList.push_back("https://files.example.org/mg" + std::to_string(i) + ".png");
      manager->MgImgList.push_back(std::find(withoutPicture.begin(), withoutPicture.end(), i) == withoutPicture.end()
                                       ? picture()
                                       : nullptr);
    }
    for (int i = 0; i < (targets < 0 ? entries : targets); ++i)
      configs().MgLinkToList.push_back("https://store.example.org/game" + std::to_string(i));
  }
  game::OtherGameController& button() {
    // Built on the first call and reused afterwards. Building it in an open menu is already the
    // first showing, so the entries must be fed before this is called.
    if (!button_) {
      openMenu([this](engine::SceneObject& screen) {
        button_ = &game::OtherGameController::build(screen, {.size = {256.f, 144.f}});
      });
    }
    return *button_;
  }
  // Shows the button again, as the menu does when it comes back.
  int showAgain() {
    // It is the showing that moves the index, so the object is hidden first to make the next line
    // a real change.
    button().object().hide();
    button().object().show();
    return button().OtherGameIndex;
  }
  game::OtherGameController* button_ = nullptr;
};

TEST_F(MoreGames, EachShowingMovesToTheNextEntryAndWrapsAcrossRuns) {
  launchWithPromotion();
  feed(3);
  // The path is 0, 1, 2 and then 3, which equals the number of entries and so wraps to 0.
  EXPECT_EQ(button().OtherGameIndex, 0) << "first showing, nothing stored";
  EXPECT_EQ(showAgain(), 1);
  EXPECT_EQ(showAgain(), 2);
  EXPECT_EQ(showAgain(), 0);
  // The index is written at each showing; this stored value is what lets a later run carry on from
  // there.
  EXPECT_EQ(game::readStored(game::keys::LastShownMGIndex), 0);
  EXPECT_TRUE(button().isActive());
  EXPECT_EQ(button().OtherGameImage->texture, manager->MgImgList[0]);
}

TEST_F(MoreGames, AStoredEntryThatIsNoEntryStartsAgainAtTheFirst) {
  struct Row {
    const char* what;
    int stored;
  } rows[] = {
      {"past the end of three pictures", 5},
      {"the last entry", 2},
      {"negative, from a damaged store", -7},
      {"the top of int", INT_MAX},
  };
  launchWithPromotion();
  feed(3);
  // Takes the first showing out of the way, so that its own write to the store does not mix with
  // the rows.
  button();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The button itself stands at 0 here, and a step from that would give 1. Getting 0 shows that
    // the stored value is what it steps from. For INT_MAX the result must be 0 even though adding
    // one to it would overflow.
    game::writeStored(game::keys::LastShownMGIndex, row.stored);
    EXPECT_EQ(showAgain(), 0);
  }
}

TEST_F(MoreGames, AnEntryWhosePictureHasNotComeHidesTheButtonAndStillCounts) {
  launchWithPromotion();
  feed(3, {1});
  EXPECT_TRUE(button().isActive());
  EXPECT_EQ(showAgain(), 1);
  EXPECT_FALSE(button().isActive());
  // Stored although the button is hidden: otherwise each later showing would try entry 1 again and
  // never get to entry 2.
  EXPECT_EQ(game::readStored(game::keys::LastShownMGIndex), 1);
  EXPECT_EQ(showAgain(), 2);
  EXPECT_TRUE(button().isActive());
}

TEST_F(MoreGames, WithoutAListTheButtonHidesItselfAndStoresNothing) {
  launchWithPromotion();
  EXPECT_FALSE(button().isActive());
  // Asks whether the key exists, because 0 is also a valid stored index and reading it would prove
  // nothing.
  EXPECT_FALSE(game::isStored(game::keys::LastShownMGIndex.name));
}

TEST_F(MoreGames, ATapOpensTheEntrysTargetAndHidesTheButtonAnEntryWithoutATargetOpensNothing) {
  launchWithPromotion();
  feed(3, {}, 1);  // three pictures, one target: the feed's lists are packed
  button();
  // The build showed entry 0, the one with a target; this moves on to entry 1, which has a picture
  // but no address.
  showAgain();  // entry 1
  button().MGBtnClick();
  EXPECT_TRUE(openedUrls.empty());
  EXPECT_TRUE(log.contains("MGBtnClick url="));
  EXPECT_FALSE(button().isActive());

  feed(3);
  // With 0 stored, the next showing moves to entry 1, and so the tap must open game1.
  game::writeStored(game::keys::LastShownMGIndex, 0);
  showAgain();
  button().MGBtnClick();
  EXPECT_EQ(openedUrls, std::vector<std::string>{"https://store.example.org/game1"});
}

}  // namespace
