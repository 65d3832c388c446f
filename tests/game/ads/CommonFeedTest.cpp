/*
 * Applies small XML feeds to an Ad_Configs and checks the values that change, the calls made
 * through Effects and the faults reported. The helper feed() builds a complete text with one
 * attribute altered at most, and the fixture's apply() parses it and passes the root on to
 * CommonFeed::apply. Parts are applied in a fixed order and the first fault stops the applying, so
 * many expectations separate what comes before a fault from what comes after it. The last test
 * asks unreadParts about a document without applying it.
 */
#include "game/ads/CommonFeed.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/ads/Ad_Configs.h"
#include "tests/support/LogCapture.h"

namespace {

using game::Ad_Configs;
using game::CommonFeed;

// Records what applying a feed does beyond the asset.
struct Effects : CommonFeed::Effects {
  // Kept in the order of the calls, so comparing the whole list also checks the sequence.
  std::vector<std::string> done;
  void rotationApplied() override { done.push_back("rotation"); }
  void openMenuNow() override { done.push_back("open menu"); }
  void debugSwitched(int IsOn) override { done.push_back("debug " + std::to_string(IsOn)); }
  void moreGamesCleared(int IsMgOn) override { done.push_back("more games cleared " + std::to_string(IsMgOn)); }
  void moreGamesListed() override { done.push_back("more games listed"); }
};

// A complete feed; `change` replaces one attribute's text (or, with "", takes it out).
std::string feed(const std::string& attribute = "", const std::string& value = "", bool remove = false) {
  std::string text =
      "<GameData>\n"
      "<Addelay Addelay=\"45\" AdStartLvl=\"2\"/>\n"
      "<Version Version=\"1.0.3\"/>\n"
      "<PopUpLvls RateInLvls=\"3_7\" ShareInLvls=\"5_10\" GiftInLvls=\"4\" GiftCoins=\"500\"/>\n"
      "<WatchToUnlockPop LCCount=\"2_6\" LFCount=\"3\"/>\n"
      "<AdType RotationType=\"1_2\" RotationRewardType=\"1\" RotationBannerType=\"1\" AdPriority=\"1_0_1\"/>\n"
      "<AdIn pages=\"1_0_0_0_1_1_0_0_0\" BannerAdPages=\"0_1_1_0_0_0_0_0_0_0\" RwdAdBreak=\"0\" AdsOn=\"1\" MenuAdOn=\"1\"/>\n"
      "<Debug IsOn=\"1\"/>\n"
      "</GameData>\n";
  if (attribute.empty()) return text;
  // The blank in front and the =" behind make this match an attribute and not an element:
  // "Addelay" is the name of both, and only the attribute is wanted.
  const std::string key = " " + attribute + "=\"";
  const auto at = text.find(key);
  EXPECT_NE(at, std::string::npos) << attribute;
  const auto end = text.find('"', at + key.size());
  // The remove flag decides this, not an empty value: an empty value without the flag leaves the
  // attribute in place with no text. The cut runs from the leading blank through the closing
  // quote, hence the one added to end.
  if (remove) return text.erase(at, end + 1 - at);
  // Just the text between the quotes is swapped: for Addelay="45" the length comes to 2.
  return text.replace(at + key.size(), end - at - key.size(), value);
}

class CommonFeedApplying : public ::testing::Test {
 protected:
  testing_support::LogCapture log;
  Ad_Configs c;
  Effects effects;
  // A fixed seed, so the gift amounts come out the same on each run.
  engine::Random random{7};

  CommonFeedApplying() {
    c.OnEnable();  // the run's start values
    // This and the start level below differ from the feed's 1.0.3 and 2, so an applied value can
    // be told from one left alone.
    c.CurrentVersion = "0";
    c.AdStartFromlvl = 5;
  }
  CommonFeed::Reading apply(const std::string& text) {
    auto doc = engine::XmlDocument::parse(text);
    EXPECT_TRUE(doc) << doc.error();
    return CommonFeed::apply(doc->root(), c, effects, random);
  }
  // Flattens the table to its flags, so a test can compare all the actions in one expectation.
  std::vector<bool> buttons() const {
    std::vector<bool> out;
    for (const auto& e : c.M_Ad_ButtonAction) out.push_back(e.IsActive);
    return out;
  }
};

TEST_F(CommonFeedApplying, ACompleteFeedReplacesSomeListsAndAppendsToOthers) {
  c.GiftPopInLevels = {9};  // what the start list held
  const auto reading = apply(feed());
  // The message after << is built only when the expectation fails, so front() is not called on an
  // empty fault list.
  EXPECT_TRUE(reading.complete()) << reading.faults.front().text();
  EXPECT_EQ(c.AdDelay, 45);
  // Set to minus the new delay: at time 0 the last ad already counts as 45 seconds old.
  EXPECT_EQ(c.LastAdShownTime, -45.f);
  EXPECT_EQ(c.AdStartFromlvl, 2);
  EXPECT_EQ(c.CurrentVersion, "1.0.3");
  EXPECT_EQ(c.RatingPopInLevels, (std::vector<int>{3, 7})) << "replaces the start list 2, 5";
  EXPECT_EQ(c.SharingPopInLevels, (std::vector<int>{5, 10}));
  EXPECT_EQ(c.GiftPopInLevels, (std::vector<int>{9, 4})) << "appended";
  EXPECT_EQ(c.WatchToUnlockPopList_LC, (std::vector<int>{2, 6}));
  EXPECT_EQ(c.WatchToUnlockPopList_LF, (std::vector<int>{3}));
  EXPECT_EQ(c.RotationAdsList, (std::vector<int>{1, 2}));
  EXPECT_EQ(c.AdPriorityList, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(buttons(), (std::vector<bool>{true, false, false, false, true, true, false, false, false}));
  EXPECT_TRUE(c.M_Ad_BannerAtPage[1].IsActive);
  EXPECT_FALSE(c.M_Ad_BannerAtPage[6].IsActive) << "the start value on Pause is replaced";
  // "open menu" is absent because AdsOn and MenuAdOn are both 1, and no more-games call appears
  // because this feed has no such element.
  EXPECT_EQ(effects.done, (std::vector<std::string>{"rotation", "debug 1"}));
}

TEST_F(CommonFeedApplying, GiftCoinsAppendTwentyAmountsOfTheValuePlusOneToNineHundreds) {
  c.GiftBoxCoinsList = {200};
  // Logging is on just for the apply, whose output the last expectation searches.
  engine::Log::setEnabled(true);
  apply(feed());
  engine::Log::setEnabled(false);
  // One stored amount plus the twenty appended ones.
  ASSERT_EQ(c.GiftBoxCoinsList.size(), 21u);
  EXPECT_EQ(c.GiftBoxCoinsList.front(), 200) << "the stored amounts stay";
  std::vector<int> seen;
  for (std::size_t i = 1; i < c.GiftBoxCoinsList.size(); ++i) {
    const int amount = c.GiftBoxCoinsList[i];
    // Each amount is 500 plus one to nine hundreds, so the bounds are 500 + 100 = 600 and 500 +
    // 900 = 1400.
    EXPECT_GE(amount, 600);
    EXPECT_LE(amount, 1400);
    EXPECT_EQ((amount - 500) % 100, 0) << amount;
    seen.push_back(amount);
  }
  // std::unique drops only neighbouring repeats, so the amounts are sorted first. A single draw
  // used twenty times would leave one distinct value.
  std::sort(seen.begin(), seen.end());
  EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 3) << "drawn afresh for each amount";
  EXPECT_TRUE(log.contains("GiftCoins=500")) << log.all();
}

TEST_F(CommonFeedApplying, OptionalValuesLeftOut) {
  // "AdStartLvl" absent: the start level becomes 0, whatever the asset stored.
  EXPECT_TRUE(apply(feed("AdStartLvl", "", true)).complete());
  EXPECT_EQ(c.AdStartFromlvl, 0);
  // No "GiftInLvls": nothing appended, and "GiftCoins" is then not read.
  c.GiftBoxCoinsList.clear();
  // The apply above has already appended to both gift lists, so both are emptied before checking
  // that nothing is added.
  c.GiftPopInLevels.clear();
  EXPECT_TRUE(apply(feed("GiftInLvls", "", true)).complete());
  EXPECT_TRUE(c.GiftPopInLevels.empty());
  EXPECT_TRUE(c.GiftBoxCoinsList.empty());
}

TEST_F(CommonFeedApplying, TheSameVersionAsStoredIsSaidAndTheFeedStillApplies) {
  c.CurrentVersion = "1.0.3";
  engine::Log::setEnabled(true);
  EXPECT_TRUE(apply(feed()).complete());
  engine::Log::setEnabled(false);
  // An equal version does not cut the work short: the rating list has still moved from its start
  // value 2, 5 to the feed's 3, 7.
  EXPECT_EQ(c.RatingPopInLevels, (std::vector<int>{3, 7}));
  EXPECT_EQ(log.count("is the one already applied"), 1) << log.all();
}

TEST_F(CommonFeedApplying, AShortPageListLeavesTheRestOfTheTableAsItWas) {
  // Six flags cover the indexes 0 to 5. Index 7 is set beforehand, so a reader that filled the
  // missing flags with false would be noticed.
  c.M_Ad_ButtonAction[7].IsActive = true;
  apply(feed("pages", "0_0_0_0_1_1"));
  EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, false, true, true, false, true, false}))
      << "Launch_Ad .. Upgrade_Play off, Lvl_Win and Lvl_Fail on, 6 to 8 as they were";
}

TEST_F(CommonFeedApplying, AFaultStopsTheApplyingThereAndEverythingAfterKeepsItsStartValue) {
  // The rows spread the fault over several elements. The two booleans say how far the applying
  // got: a fault in PopUpLvls comes before the rotation, one in AdIn or Debug after it.
  struct Row {
    const char* attribute;
    const char* value;  // nullptr: the attribute is taken out
    const char* fault;
    bool ratingApplied;  // RateInLvls comes before the fault
    bool rotationApplied;
  } rows[] = {
      {"RateInLvls", "", "line 4: PopUpLvls RateInLvls: empty, not a list of integers", false, false},
      {"ShareInLvls", "5__10", "line 4: PopUpLvls ShareInLvls: piece 2 of \"5__10\": empty, not an integer", true,
       false},
      {"GiftCoins", nullptr, "line 4: PopUpLvls GiftCoins: the attribute is missing", true, false},  // needed with GiftInLvls
      {"Addelay", "thirty", "line 2: Addelay Addelay: \"thirty\" is not an integer", false, false},
      {"AdPriority", "1_1_1_1", "line 6: AdType AdPriority: 4 flags, more than the 3 priorities (rewarded, interstitial, banner)", true, false},
      {"pages", "1_1_1_1_1_1_1_1_1_1", "line 7: AdIn pages: 10 flags, more than the 9 actions", true, true},
      {"BannerAdPages", "0_0_0_0_0_0_0_0_0_0_0", "line 7: AdIn BannerAdPages: 11 flags, more than the 10 pages", true, true},
      {"AdsOn", "99999999999", "line 7: AdIn AdsOn: \"99999999999\" is beyond the range of an integer", true, true},
      {"IsOn", nullptr, "line 8: Debug IsOn: the attribute is missing", true, true},
  };
  for (const Row& row : rows) {
    // Puts the start values back. Without this, the 3, 7 applied by one row could still be there
    // in the next and hide that its fault came too early.
    c.OnEnable();
    effects.done.clear();
    // Null takes the attribute out, while "" keeps it with empty text; the two give different
    // faults, "missing" and "empty".
    const auto reading = apply(row.value ? feed(row.attribute, row.value) : feed(row.attribute, "", true));
    // An ASSERT, because the next line reads the first fault and needs one to exist.
    ASSERT_FALSE(reading.complete()) << row.attribute;
    EXPECT_EQ(reading.faults.front().text(), row.fault);
    const std::vector<int> rating = row.ratingApplied ? std::vector<int>{3, 7} : std::vector<int>{2, 5};
    EXPECT_EQ(c.RatingPopInLevels, rating) << row.attribute;
    // The emptiness test guards front(): a fault before the rotation leaves no calls at all.
    EXPECT_EQ(!effects.done.empty() && effects.done.front() == "rotation", row.rotationApplied) << row.attribute;
    EXPECT_EQ(c.IsDebugOn, 0) << row.attribute << ": the debug switch comes after the fault";
  }
}

TEST_F(CommonFeedApplying, MissingElementsAndAWrongRootApplyNothingAfterThem) {
  std::string noAdType = feed();
  // Cuts from the start of AdType up to the start of AdIn, so the element goes as a whole.
  noAdType.erase(noAdType.find("<AdType"), noAdType.find("<AdIn") - noAdType.find("<AdType"));
  const auto reading = apply(noAdType);
  ASSERT_EQ(reading.faults.size(), 1u) << "one fault for the element, not one per attribute";
  EXPECT_EQ(reading.faults[0].text(), "line 1: AdType: the element is missing");
  EXPECT_EQ(c.WatchToUnlockPopList_LC, (std::vector<int>{2, 6})) << "before it";
  EXPECT_EQ(c.IsMenuAdOn, 1);
  // The feed has 1 for this action, so false shows that AdIn was not applied.
  EXPECT_EQ(buttons()[0], false) << "after it";

  c.OnEnable();
  std::string noUnlock = feed();
  noUnlock.erase(noUnlock.find("<WatchToUnlockPop"), noUnlock.find("<AdType") - noUnlock.find("<WatchToUnlockPop"));
  EXPECT_TRUE(apply(noUnlock).complete()) << "that element is optional";

  c.OnEnable();
  const auto wrongRoot = apply("<GameDatas><Addelay Addelay=\"45\"/></GameDatas>");
  EXPECT_EQ(wrongRoot.faults.at(0).text(), "line 1: the root element is \"GameDatas\", not \"GameData\"");
  EXPECT_EQ(c.AdDelay, 30);
}

TEST_F(CommonFeedApplying, TheReadingGoesOnPastTheFirstFaultToFindTheOthers) {
  // The two faults sit in different elements, PopUpLvls and AdIn, so finding the second needs the
  // reading to go on through the elements between them.
  std::string text = feed("RateInLvls", "3__7");
  text.replace(text.find("AdsOn=\"1\""), 9, "AdsOn=\"x\"");
  const auto reading = apply(text);
  ASSERT_EQ(reading.faults.size(), 2u);
  EXPECT_EQ(reading.faults[1].attribute, "AdsOn");
  for (const auto& row : reading.rows) {
    if (row.element == "AdIn" && row.attribute == "MenuAdOn") {
      EXPECT_EQ(row.outcome, game::FeedRow::Outcome::NotApplied) << "well formed, but after a fault";
    }
  }
  // The first fault comes before the rotation, and reading on afterwards must not trigger any
  // call.
  EXPECT_TRUE(effects.done.empty());
}

TEST_F(CommonFeedApplying, AdsOrTheMenuAdSwitchedOffOpensTheMenuAtOnce) {
  // Either switch is enough on its own. The call falls between the rotation and the debug switch,
  // as AdIn stands between AdType and Debug in the feed.
  for (auto [attribute, value] : {std::pair{"AdsOn", "0"}, std::pair{"MenuAdOn", "0"}}) {
    effects.done.clear();
    apply(feed(attribute, value));
    EXPECT_EQ(effects.done, (std::vector<std::string>{"rotation", "open menu", "debug 1"})) << attribute;
  }
}

TEST_F(CommonFeedApplying, MoreGamesListsArePackedSoPictureThreePairsWithTargetTwo) {
  std::string text = feed();
  text.insert(text.find("</GameData>"),
              "<moregames IsMgOn=\"1\" mgImgLink1=\"a.png\" mgImgLink3=\"c.png\" mgLinkto1=\"to-a\" mgLinkto2=\"to-c\""
              " mgLinkto3=\"beyond\"/>\n");
  c.MgImgLinkList = {"old.png"};
  EXPECT_TRUE(apply(text).complete());
  // The missing picture 2 leaves no gap: c.png moves up to index 1 and so pairs with mgLinkto2.
  // With two pictures, two targets are read and mgLinkto3 is dropped. The old entry is gone
  // because the lists are cleared first.
  EXPECT_EQ(c.MgImgLinkList, (std::vector<std::string>{"a.png", "c.png"}));
  EXPECT_EQ(c.MgLinkToList, (std::vector<std::string>{"to-a", "to-c"})) << "targets only up to the number of pictures";
  EXPECT_EQ(effects.done.back(), "more games listed");

  // Switched off: the lists are cleared and stay empty.
  effects.done.clear();
  text.replace(text.find("IsMgOn=\"1\""), 10, "IsMgOn=\"0\"");
  EXPECT_TRUE(apply(text).complete());
  EXPECT_TRUE(c.MgImgLinkList.empty());
  // The call passes the switch's value on, so 0 here tells a switched-off list from the 1 in the
  // next test, where the pictures are missing.
  EXPECT_EQ(effects.done.back(), "more games cleared 0");
}

TEST_F(CommonFeedApplying, MoreGamesSwitchedOnWithoutAPictureIsAFault) {
  std::string text = feed();
  text.insert(text.find("</GameData>"), "<moregames IsMgOn=\"1\" mgLinkto1=\"to-a\"/>\n");
  c.MgImgLinkList = {"old.png"};
  const auto reading = apply(text);
  ASSERT_FALSE(reading.complete());
  EXPECT_EQ(reading.faults[0].text(), "line 9: moregames: IsMgOn is 1 but there is no mgImgLink1 to mgImgLink10");
  EXPECT_TRUE(c.MgImgLinkList.empty()) << "cleared before the fault";
  // The clearing is reported before the pictures are looked for, and "more games listed" does not
  // follow it.
  EXPECT_EQ(effects.done.back(), "more games cleared 1");
}

TEST_F(CommonFeedApplying, PartsTheGameDoesNotReadAreListed) {
  // Each line holds a different reason for being unread: an unknown attribute, an unknown element,
  // a repeated element, a picture number past 10, and GiftCoins without GiftInLvls. The valid
  // parts, such as the first Addelay, must not be listed, and the results come in document order.
  auto doc = engine::XmlDocument::parse(
      "<GameData>\n<Addelay Addelay=\"1\" AdStartLevel=\"2\"/>\n<Adelay Addelay=\"5\"/>\n<Addelay Addelay=\"9\"/>\n"
      "<moregames IsMgOn=\"1\" mgImgLink10=\"a\" mgImgLink11=\"b\"/>\n<PopUpLvls GiftCoins=\"5\"/>\n</GameData>");
  std::vector<std::string> texts;
  for (const auto& f : CommonFeed::unreadParts(doc->root())) texts.push_back(f.text());
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "line 2: Addelay AdStartLevel: not read by the game",
                       "line 3: Adelay: not read by the game",
                       "line 4: Addelay: not read by the game: only the first of this name is",
                       "line 5: moregames mgImgLink11: not read by the game",
                       "line 6: PopUpLvls GiftCoins: not read by the game: it is read only with GiftInLvls",
                   }));
}

}  // namespace
