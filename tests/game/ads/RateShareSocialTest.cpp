// The rate popup and rate button, the share popup and the share sheet, the follow buttons,
// and the ad manager's social operations.
#include <gtest/gtest.h>

#include "engine/core/EventNames.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/ads/RateBtnHandler.h"
#include "game/ads/RatePage.h"
#include "game/ads/SharePage.h"
#include "game/ads/SocialBtnsController.h"
#include "game/common/PersistedKeys.h"
#include "tests/game/ads/PromotionFixture.h"

namespace {

using ads_testing::PromotionFixture;
namespace ev = engine::ev;
namespace keys = game::keys;

// Gives the ad manager fixed addresses, so the tests can compare openedUrls with whole links. The
// popups come from the base fixture's screen builder.
class RateAndShare : public PromotionFixture {
 protected:
  RateAndShare() {
    // The manager does not exist yet when the fixture is constructed, so its addresses wait in
    // this hook, which has run by the time a test calls the manager.
    beforeCreated = [](game::AdManager& m) {
      m.StoreWebAddress = "https://store.example.org/store/apps";
      // Filled by position: Facebook, YouTube, Twitter, Instagram. The follow test below expects
      // its pages in this order.
      m.Social = {"https://social.example.org/sr", "https://video.example.org/sr", "https://microblog.example.org/sr",
                  "https://photos.example.org/sr"};
      m.Publishers[0].DeveloperPage = "https://store.example.org/store/apps/developer?id=Kestrelmoor";
    };
  }
  // Both accessors dereference a static instance, so they may be called only after a launch has
  // built the pages.
  game::RatePage& rate() { return *game::RatePage::instance; }
  game::SharePage& share() { return *game::SharePage::instance; }
  // Which of the five filled stars show, as "11000".
  std::string filled() {
    std::string s;
    for (auto& star : rate().FillStars) s += star->shownSelf() ? '1' : '0';
    return s;
  }
};

// All rows tap the same open popup, so each tap must also undo the one before: 2 after 5 gives
// 11000 and swaps the rate button for the thank-you. The rows for 3 and 4 pin the border between
// the two buttons. Before the first tap neither shows.
TEST_F(RateAndShare, TheStarsFillUpToTheOneTappedAndFourOrFiveOfferTheStore) {
  launchWithPromotion();
  manager->ShowRatePopUp();
  EXPECT_TRUE(rate().isShown());
  EXPECT_EQ(filled(), "00000");
  EXPECT_FALSE(rate().RateBtn->shownSelf());
  EXPECT_FALSE(rate().ThankYouBtn->shownSelf());
  struct Row {
    int stars;
    const char* filled;
    bool store;  // the rate button, else the thank-you button
  } rows[] = {
      {5, "11111", true},
      {2, "11000", false},  // after five: two filled and the thank-you
      {4, "11110", true},   // exactly four: the store
      {3, "11100", false},
      {1, "10000", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stars);
    rate().StarClick(row.stars);
    EXPECT_EQ(filled(), row.filled);
    EXPECT_EQ(rate().RateBtn->shownSelf(), row.store);
    EXPECT_EQ(rate().ThankYouBtn->shownSelf(), !row.store);
  }
}

TEST_F(RateAndShare, EitherButtonCountsAsRatedTellsTheListenersAndClosesOnlyRatingOpensTheStore) {
  struct Row {
    bool viaStore;
    std::vector<std::string> opened;
  } rows[] = {
      {true, {"https://store.example.org/store/apps/details?id=com.stuntrider.game"}},
      {false, {}},
  };
  launchWithPromotion();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.viaStore ? "rate" : "thank you");
    // The first pass leaves the flag true. Without this reset the check after the second click
    // would pass on the old value.
    game::writeStored(keys::IsRated, game::kFalse);
    openedUrls.clear();
    int told = 0;
    // Each pass subscribes anew and counts into its own variable, so 1 means one notice for one
    // click.
    auto listening = game::RatePage::RateSuccessCallBack.subscribe([&] { ++told; });
    manager->ShowRatePopUp();
    rate().StarClick(row.viaStore ? 5 : 2);
    if (row.viaStore) rate().RateClick();
    else rate().ThankYouClick();
    EXPECT_EQ(game::readStored(keys::IsRated), game::kTrue);
    // For the store this is StoreWebAddress followed by /details?id= and the application
    // identifier; the thank-you leaves the list empty.
    EXPECT_EQ(openedUrls, row.opened);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(rate().isShown());
  }
  // Rated: the popup after a listed level no longer opens.
  manager->CheckAndDisplayRateNSharePopUp(2);
  // Level 2 is among the start values for the rating popup, which are 2 and 5, so it is the stored
  // flag that keeps the popup shut here.
  EXPECT_FALSE(rate().isShown());
}

// Checks the two ends of the slide and not its curve: after one frame the popup is still more than
// 500 above its place, and half a second later it rests at 0.
TEST_F(RateAndShare, ThePopupSlidesInFromAbove) {
  launchWithPromotion();
  manager->ShowRatePopUp();
  runFrames(1);
  EXPECT_GT(rate().PopUp->transform().localPosition().y, 500.f);
  pass(0.5);
  EXPECT_FLOAT_EQ(rate().PopUp->transform().localPosition().y, 0.f);
}

// Two menus cover the two ways a button is switched off: the first is already open when the rating
// happens and hears the notice, the second is built afterwards and goes by what was stored.
TEST_F(RateAndShare, TheRateButtonWorksUntilTheGameIsRatedAndStopsWhenItIs) {
  launchWithPromotion();
  game::RateBtnHandler* handler = nullptr;
  openMenu([&](engine::SceneObject& screen) { handler = &game::RateBtnHandler::build(screen, {.size = {200.f, 0.f}}); });
  // This reference belongs to the first menu. The last check therefore looks the button up again
  // through the handler of the second one.
  engine::Button& button = *handler->object().get<engine::Button>();
  EXPECT_TRUE(button.interactable());
  button.fingerTap();
  runFrames(2);
  // An ASSERT, because the star and thank-you clicks that follow make sense only on an open popup.
  ASSERT_TRUE(rate().isShown()) << "the press opened the rating popup";
  rate().StarClick(1);
  rate().ThankYouClick();
  EXPECT_FALSE(button.interactable()) << "it heard the rating";

  // The next menu: rated at its first run, it starts not interactable.
  openMenu([&](engine::SceneObject& screen) { handler = &game::RateBtnHandler::build(screen, {.size = {200.f, 0.f}}); });
  EXPECT_FALSE(handler->object().get<engine::Button>()->interactable());
}

TEST_F(RateAndShare, AHiddenRateButtonDoesNotListen) {
  launchWithPromotion();
  game::RateBtnHandler* handler = nullptr;
  openMenu([&](engine::SceneObject& screen) { handler = &game::RateBtnHandler::build(screen, {.size = {200.f, 0.f}}); });
  handler->object().hide();
  // Emitted directly, without storing that the game is rated, so only a listener could switch the
  // button off. It stays interactable, which shows that hiding ended the listening.
  game::RatePage::RateSuccessCallBack.emit();
  EXPECT_TRUE(handler->object().get<engine::Button>()->interactable());
}

TEST_F(RateAndShare, SharingPutsTheStorePageInTheShareSheetSaysSoAndRemembersIt) {
  launchWithPromotion();
  manager->ShowSharePopUp();
  EXPECT_TRUE(share().isShown());
  runFrames(1);
  EXPECT_FLOAT_EQ(share().CloseBtn->transform().localScale().x, 0.f) << "the close button grows in later";
  // The scale is 0 after the first frame and must have reached 1 after 3.2 s more.
  pass(3.2);
  EXPECT_FLOAT_EQ(share().CloseBtn->transform().localScale().x, 1.f);

  share().ShareClick();
  EXPECT_FALSE(share().isShown());
  EXPECT_EQ(game::readStored(keys::IsFBShared), game::kTrue);
  EXPECT_EQ(shared, std::vector<std::string>{"All New Exciting Game\n"
                                             "https://store.example.org/store/apps/details?id=com.stuntrider.game"});
  const auto sheet = eventsNamed(ev::Share);
  ASSERT_EQ(sheet.size(), 1u);
  EXPECT_EQ(sheet[0].text("title"), "Stunt Rider");
  // The fixture's share sheet answers Clipboard, and that answer decides this text. With another
  // way of sharing the expected toast would have to change too.
  EXPECT_EQ(toast->shown, std::vector<std::string>{"Link copied to the clipboard: paste it to share"});
}

TEST_F(RateAndShare, WithoutAShareSheetTheToastSaysSharingIsNotAvailable) {
  // An empty function takes the place of the fixture's sheet before the launch. The share event is
  // still reported, with "none" as its way.
  engine.device().setShareSheet({});
  launchWithPromotion();
  manager->FacebookShare(100);
  EXPECT_EQ(toast->shown, std::vector<std::string>{"Sharing is not available here"});
  EXPECT_EQ(eventsNamed(ev::Share)[0].text("via"), "none");
}

TEST_F(RateAndShare, EachFollowOpensItsPageMarksItUsedAndPaysOnlyCoinsAboveZeroTwoSecondsLater) {
  struct Row {
    const char* what;
    int type;  // SocialBtnsController::Type
    const char* page;
    int coins;
    int paid;  // coin routines that reached the reward hook
  } rows[] = {
      {"Facebook", game::SocialBtnsController::Facebook, "https://social.example.org/sr", 500, 1},
      {"YouTube", game::SocialBtnsController::Youtube, "https://video.example.org/sr", 250, 1},
      {"Twitter, no coins", game::SocialBtnsController::Twitter, "https://microblog.example.org/sr", 0, 0},
      {"Instagram", game::SocialBtnsController::Instagram, "https://photos.example.org/sr", 10, 1},
  };
  launchWithPromotion();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    openedUrls.clear();
    // The log keeps the lines of earlier rows, so each row compares with its own start. Facebook
    // goes from 0 to 1, YouTube from 1 to 2, Twitter stays at 2 because its coins are 0, and
    // Instagram ends at 3.
    const int before = log.count("AddCoins coins=");
    switch (row.type) {
      case game::SocialBtnsController::Facebook: manager->FBLike(row.coins); break;
      case game::SocialBtnsController::Youtube: manager->YoutubeSubscribe(row.coins); break;
      case game::SocialBtnsController::Twitter: manager->TwitterFollow(row.coins); break;
      // A type without a case of its own lands here and follows Instagram, so a row with a new
      // type needs a case as well.
      default: manager->InstagramFollow(row.coins); break;
    }
    EXPECT_EQ(openedUrls, std::vector<std::string>{row.page});
    EXPECT_EQ(game::readStored(game::SocialBtnsController::usedKey(row.type)), game::kTrue);
    // 1.9 s and then 0.2 s put the two-second mark between them. Waiting past it in each row also
    // keeps a late payment out of the next row's count.
    pass(1.9);
    EXPECT_EQ(log.count("AddCoins coins="), before) << "not before 2 s";
    pass(0.2);
    EXPECT_EQ(log.count("AddCoins coins=") - before, row.paid);
  }
}

TEST_F(RateAndShare, MoreGamesAndThePrivacyPageAreThePublishersAndNothingForOneOutsideTheList) {
  struct Row {
    game::e_publisher publisher;
    std::vector<std::string> opened;  // more games, then privacy
  } rows[] = {
      {game::e_publisher::Kestrelmoor,
       {"https://store.example.org/store/apps/developer?id=Kestrelmoor", "https://k.example.org/PrivacyPolicy.html"}},
      {game::e_publisher::Quillory, {"https://store.example.org/q", "https://q.example.org/Privacy-Policy.html"}},
      {game::e_publisher(9), {}},
  };
  launchWithPromotion();
  // Set after the launch, so the expected addresses appear only if the clicks read the list at the
  // time of the press. The developer page of this entry still comes from the fixture's
  // constructor.
  manager->Publishers[0].FileHost = "https://k.example.org";
  // The braces fill the file host first and the developer page second. The privacy page's file
  // name also depends on the publisher: this one has a hyphen in it, the first one does not.
  manager->Publishers[3] = {"https://q.example.org", "https://store.example.org/q"};
  for (const Row& row : rows) {
    SCOPED_TRACE(int(row.publisher));
    openedUrls.clear();
    manager->m_publisher = row.publisher;
    manager->ShowMoreGames();
    manager->PrivayPolicyClick();
    // The order counts: more games was clicked first. For the publisher value 9 neither click may
    // open anything.
    EXPECT_EQ(openedUrls, row.opened);
  }
}

// ---- the follow buttons

class FollowButtons : public RateAndShare {
 protected:
  // Opens the menu at the first call only and then hands back the same controller. Opening it
  // already makes a pick and moves the stored position, so flags and a position meant for that
  // pick must be written before the first call.
  game::SocialBtnsController& row() {
    if (!row_)
      openMenu([this](engine::SceneObject& screen) {
        row_ = &game::SocialBtnsController::build(screen, {.size = {440.f, 76.f}}, 500);
      });
    return *row_;
  }
  // The button shown: "Facebook", ..., or "" for none; checks only one shows.
  std::string shownButton() {
    std::string shown;
    int count = 0;
    for (auto* b : {row().FacebookBtn.get(), row().YoutubeBtn.get(), row().TwitterBtn.get(), row().InstagramBtn.get()})
      if (b->shownSelf()) {
        // Cuts the last three characters off the object's name, which leaves the short form the
        // tables use, such as "Facebook". If several buttons showed, the last one would be
        // returned and the count below would fail.
        shown = b->name().substr(0, b->name().size() - 3);
        ++count;
      }
    EXPECT_LE(count, 1) << "one at a time";
    return shown;
  }
  static void used(const game::StringKey& key, std::string_view value = game::kTrue) { game::writeStored(key, value); }
  game::SocialBtnsController* row_ = nullptr;
};

// Positions run 0 Facebook, 1 YouTube, 2 Twitter, 3 Instagram. From 2 with Twitter used, the pick
// goes on to 3 and stores 3 + 1 = 4; the 4 is stored as it is and taken as 0 by the next pick.
// With only YouTube free it goes 2, 3, 0, 1 and stores 2.
TEST_F(FollowButtons, TheNextUnusedButtonFromTheStoredPositionShowsAndThePositionMovesPastIt) {
  struct Row {
    const char* what;
    int stored;
    std::vector<const game::StringKey*> usedAlready;
    const char* shows;
    int storedAfter;
  } rows[] = {
      {"a first launch", -100, {}, "Facebook", 1},  // -100: nothing stored
      {"Twitter used from position 2", 2, {&keys::TwitterUsed}, "Instagram", 4},
      {"4 counts as 0", 4, {}, "Facebook", 1},
      {"past Instagram wraps to Facebook", 3, {&keys::InstagramUsed}, "Facebook", 1},
      {"all but YouTube used", 2, {&keys::FacebookUsed, &keys::TwitterUsed, &keys::InstagramUsed}, "Youtube", 2},
      {"a negative position counts as past the end", -3, {}, "Facebook", 1},
  };
  launchWithPromotion();
  // Builds the row now, so that its own first pick is over before the table sets flags and
  // positions. The picks checked below come from Open.
  row();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Flags outlast a row of the table, so all four are cleared before the row's own are set.
    for (int t = 0; t < 4; ++t) used(game::SocialBtnsController::usedKey(t), game::kFalse);
    for (const auto* key : r.usedAlready) used(*key);
    if (r.stored == -100) temp->deleteKey(keys::ScocialBtnType.name);
    else game::writeStored(keys::ScocialBtnType, r.stored);
    row().Open();
    EXPECT_EQ(shownButton(), r.shows);
    EXPECT_TRUE(row().IsFoundPossibility);
    EXPECT_EQ(game::readStored(keys::ScocialBtnType), r.storedAfter);
  }
}

TEST_F(FollowButtons, APressFollowsWithItsCoinsAndShowsTheNextAfterAllFourTheRowIsEmpty) {
  launchWithPromotion();
  // The position and the Twitter flag must be stored before shownButton is called, since that call
  // builds the row and picks at once.
  game::writeStored(keys::ScocialBtnType, 2);
  used(keys::TwitterUsed);
  EXPECT_EQ(shownButton(), "Instagram");
  EXPECT_EQ(row().InstagramCoinsTxt->text(), "500");
  EXPECT_EQ(game::readStored(keys::ScocialBtnType), 4);
  row().InstagramBtnClick();
  EXPECT_EQ(openedUrls, std::vector<std::string>{"https://photos.example.org/sr"});
  EXPECT_EQ(shownButton(), "Facebook") << "the next picking wraps";
  row().FacebookBtnClick();
  EXPECT_EQ(shownButton(), "Youtube");
  row().YoutubeBtnClick();
  EXPECT_EQ(shownButton(), "");
  EXPECT_FALSE(row().IsFoundPossibility);
  // Three and not four: Twitter was marked used without a press, so its page was never opened.
  EXPECT_EQ(openedUrls.size(), 3u);
  // Shown again later: still nothing.
  row().Close();
  manager->ShowSocialBtns();
  // The row becomes active although none of its buttons shows, so being active does not mean that
  // there is something left to follow.
  EXPECT_TRUE(row().isActive());
  EXPECT_EQ(shownButton(), "");
  manager->HideSocialBtns();
  EXPECT_FALSE(row().isActive());
}

// Only the stored true value retires a button. With Facebook and YouTube used, "yes" leaves
// Twitter free and it is picked; pressing it stores a proper true, and the pick moves on to
// Instagram.
TEST_F(FollowButtons, AFlagHoldingNeitherTrueNorFalseCountsAsUnusedAndThePickEnds) {
  launchWithPromotion();
  used(keys::FacebookUsed);
  used(keys::YoutubeUsed);
  used(keys::TwitterUsed, "yes");
  used(keys::InstagramUsed, "");
  row();
  EXPECT_EQ(shownButton(), "Twitter");
  row().TwitterBtnClick();
  EXPECT_EQ(shownButton(), "Instagram");
}

}  // namespace
