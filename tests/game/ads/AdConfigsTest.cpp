/*
 * Checks how the ad configuration record gets its values: as constructed, as read from its JSON
 * file, and as changed by the reset in OnEnable. Reading does not reset, so the test of the
 * shipped file first compares it with a newly constructed record and then calls OnEnable itself.
 * The tests of single mistakes take the shipped JSON, spoil it in memory and parse the text under
 * a made-up file name, then check both the log line and the values that remain. The ad manager's
 * settings go through similar reader checks towards the end.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/ads/AdConfigsFile.h"
#include "game/ads/AdManagerSettings.h"
#include "game/common/ContentFile.h"
#include "game/common/ContentFolder.h"
#include "tests/support/LogCapture.h"

namespace {

using game::Actiontype;
using game::Ad_Configs;
using game::AdConfigsFile;
using game::PageType;
using Ints = std::vector<int>;

// Copies the flags in table order, so one comparison covers the whole table and also catches a
// flag set at the wrong position.
std::vector<bool> buttonFlags(const Ad_Configs& c) {
  std::vector<bool> out;
  for (const auto& e : c.M_Ad_ButtonAction) out.push_back(e.IsActive);
  return out;
}
std::vector<bool> bannerFlags(const Ad_Configs& c) {
  std::vector<bool> out;
  for (const auto& e : c.M_Ad_BannerAtPage) out.push_back(e.IsActive);
  return out;
}

TEST(AdConfigs, AFreshAssetHoldsItsOwnValuesUntilLoadingResetsThemToTheRunsStartValues) {
  Ad_Configs asset;
  EXPECT_EQ(asset.AdDelay, 90);
  EXPECT_EQ(asset.RotationAdsList, (Ints{1, 2}));
  EXPECT_EQ(asset.AdPriorityList, (Ints{1, 1, 1}));
  EXPECT_EQ(asset.IsAdsOn, 0);
  // The sizes are asserted, not just expected, because the lines below index positions 4 and 9 and
  // must not run on a shorter table.
  ASSERT_EQ(asset.M_Ad_ButtonAction.size(), 9u);
  ASSERT_EQ(asset.M_Ad_BannerAtPage.size(), 10u);
  EXPECT_EQ(asset.M_Ad_ButtonAction[4].CurrentAction, Actiontype::Lvl_Win) << "labelled by position";
  EXPECT_EQ(asset.M_Ad_BannerAtPage[9].CurrentPage, PageType::Loading);

  // Each field set here is looked at again after OnEnable: four must have lost these values and
  // four must have kept them.
  asset.CurrentVersion = "1.0.3";
  asset.GiftBoxCoinsList = {600, 700};
  asset.AdPriorityList = {0, 1, 0};
  asset.AdStartFromlvl = 3;
  asset.WatchToUnlockPopList_LF = {4};
  asset.GiftPopInLevels = {3, 6};
  asset.IsRwdAdBreakEnabled = 1;
  asset.MgLinkToList = {"https://www.example.org/a"};
  asset.OnEnable();

  EXPECT_EQ(asset.AdDelay, 30);
  // Minus the reset AdDelay: at time 0 the distance to the last ad is 0 - (-30) = 30, one full
  // delay.
  EXPECT_EQ(asset.LastAdShownTime, -30.f);
  EXPECT_EQ(asset.IsDebugOn, 0);
  EXPECT_EQ(asset.IsAdsOn, 1);
  EXPECT_EQ(asset.IsMenuAdOn, 1);
  EXPECT_EQ(asset.RatingPopInLevels, (Ints{2, 5}));
  EXPECT_EQ(asset.SharingPopInLevels, (Ints{50}));
  EXPECT_TRUE(asset.WatchToUnlockPopList_LF.empty());
  EXPECT_TRUE(asset.GiftPopInLevels.empty());
  EXPECT_EQ(asset.IsRwdAdBreakEnabled, 0);
  EXPECT_TRUE(asset.MgLinkToList.empty());
  EXPECT_EQ(asset.RotationAdsList, (Ints{1}));
  EXPECT_EQ(asset.RotationVideoAdsList, (Ints{1}));
  EXPECT_EQ(asset.RotationBannerAdsList, (Ints{1}));
  EXPECT_EQ(buttonFlags(asset), (std::vector<bool>{0, 0, 0, 0, 1, 1, 0, 0, 0})) << "Lvl_Win and Lvl_Fail";
  EXPECT_EQ(bannerFlags(asset), (std::vector<bool>{0, 0, 0, 0, 0, 0, 1, 0, 0, 0})) << "Pause only";
  // What the reset leaves as stored.
  EXPECT_EQ(asset.CurrentVersion, "1.0.3");
  EXPECT_EQ(asset.GiftBoxCoinsList, (Ints{600, 700}));
  EXPECT_EQ(asset.AdPriorityList, (Ints{0, 1, 0}));
  EXPECT_EQ(asset.AdStartFromlvl, 3);
}

TEST(AdConfigs, AResetOfAnAssetWithShortTablesStopsThereWithAnError) {
  testing_support::LogCapture log;
  Ad_Configs asset;
  // Five entries cover positions 0 to 4, but the reset also has to switch on position 5, so the
  // table is one entry too short for it.
  asset.M_Ad_ButtonAction.resize(5);
  // A completed reset leaves {1} in this list, so finding {1, 2} afterwards shows that the reset
  // stopped before reaching it.
  asset.RotationAdsList = {1, 2};
  asset.InitValues();
  EXPECT_EQ(asset.AdDelay, 30) << "what comes before the tables is reset";
  EXPECT_EQ(asset.RotationAdsList, (Ints{1, 2})) << "what comes after is not";
  EXPECT_TRUE(log.contains("M_Ad_ButtonAction holds 5 entries, too few for its reset")) << log.all();
}

TEST(AdConfigs, TheShippedAssetReadsCleanlyAndHoldsAFreshAssetsValuesWhereTheStoredOnesAreNotChosen) {
  testing_support::LogCapture log;
  Ad_Configs stored = AdConfigsFile::load(game::contentPath(AdConfigsFile::kContentPath));
  EXPECT_TRUE(log.lines().empty()) << log.all();
  const Ad_Configs fresh;
  // Loading leaves the stored values alone: AdDelay is still the 90 of a fresh record here and
  // becomes 30 only with the OnEnable call further down.
  EXPECT_EQ(stored.AdDelay, fresh.AdDelay);
  EXPECT_EQ(stored.RotationAdsList, fresh.RotationAdsList);
  EXPECT_EQ(stored.IsAdsOn, fresh.IsAdsOn);
  EXPECT_EQ(stored.M_Ad_ButtonAction, fresh.M_Ad_ButtonAction);
  EXPECT_EQ(stored.M_Ad_BannerAtPage, fresh.M_Ad_BannerAtPage);
  EXPECT_EQ(stored.AdPriorityList, (Ints{1, 1, 1}));
  EXPECT_FALSE(stored.GiftBoxCoinsList.empty());
  stored.OnEnable();
  EXPECT_EQ(stored.AdDelay, 30);
  EXPECT_EQ(stored.RotationBannerAdsList, (Ints{1}));
}

// The shipped asset file, to change one thing in.
nlohmann::json shippedAsset() {
  // A failed read is reported with EXPECT because ASSERT cannot be used in a function that returns
  // a value. The caller then goes on with an empty object.
  auto root = game::loadContentObject(game::contentPath(AdConfigsFile::kContentPath));
  EXPECT_TRUE(root.ok()) << root.error();
  return root ? root.value() : nlohmann::json::object();
}

// The shipped asset file with one field's value replaced by `value` (JSON), or removed when
// `value` is empty.
std::string assetWith(const std::string& field, const std::string& value) {
  nlohmann::json asset = shippedAsset();
  // The empty text can stand for removal because it is not valid JSON and so can never be a
  // replacement value. Assigning to a name the object lacks adds it, which the misspelt-field test
  // relies on.
  if (value.empty()) asset.erase(field);
  else asset[field] = nlohmann::json::parse(value);
  return asset.dump(2);
}

TEST(AdConfigs, AMistakeInTheAssetFileIsNamedByFileAndFieldAndCostsOnlyThatField) {
  // Each row spoils one field. The number 4294967296 is 2^32, which a plain cut to 32 bits would
  // turn into 0, so the reader has to check the range before it converts. A JSON true is likewise
  // refused where a whole number is wanted, not taken as 1.
  struct Row {
    const char* field;
    const char* value;
    const char* report;
  } rows[] = {
      {"AdDelay", "\"30\"", "test.json: AdDelay: not a whole number that fits in 32 bits"},
      {"AdDelay", "4294967296", "test.json: AdDelay: not a whole number that fits in 32 bits"},
      {"AdDelay", "", "test.json: AdDelay: missing"},
      {"RotationAdsList", "[1, 2.5]", "test.json: RotationAdsList: not a list of whole numbers"},
      {"MgImgLinkList", "[\"a\", 3]", "test.json: MgImgLinkList: not a list of texts"},
      {"AdPriorityList", "[1, 1]", "test.json: AdPriorityList: holds 2 flags, not 3"},
      {"IsRwdAdBreakEnabled", "true", "test.json: IsRwdAdBreakEnabled: not a whole number"},
      {"M_Ad_ButtonAction", "[]", "test.json: M_Ad_ButtonAction: holds 0 entries, not one per value (9)"},
      {"M_Ad_BannerAtPage", "{}", "test.json: M_Ad_BannerAtPage: not a list"},
  };
  for (const Row& row : rows) {
    // AdDelay is spoilt in three rows, so the trace carries the value as well as the field name.
    SCOPED_TRACE(std::string(row.field) + " = " + row.value);
    testing_support::LogCapture log;
    const Ad_Configs asset = AdConfigsFile::parse(assetWith(row.field, row.value), "test.json");
    // Exactly one line: the mistake is not reported twice and sets off no complaints about the
    // fields that are still right.
    EXPECT_EQ(log.lines().size(), 1u) << log.all();
    EXPECT_TRUE(log.contains(row.report)) << log.all();
    // Works for every row, because the shipped file holds the same values as a fresh record in
    // these four fields. The spoilt field must fall back to them and the others must be read as
    // them.
    const Ad_Configs fresh;
    EXPECT_EQ(asset.AdDelay, fresh.AdDelay);
    EXPECT_EQ(asset.RotationAdsList, fresh.RotationAdsList);
    EXPECT_EQ(asset.AdPriorityList, fresh.AdPriorityList);
    EXPECT_EQ(asset.M_Ad_ButtonAction, fresh.M_Ad_ButtonAction);
    EXPECT_EQ(asset.GiftBoxCoinsList, (Ints{200, 300, 400, 500})) << "the other fields are read";
  }
}

TEST(AdConfigs, TableEntriesAreCheckedOneByOne) {
  testing_support::LogCapture log;
  nlohmann::json file = shippedAsset();
  // Changed from the shipped 0 so that the last check can tell whether the fields outside the
  // faulty table were still read.
  file["AdStartFromlvl"] = 4;
  // Position 2 labelled as another action, position 5 with a text for its flag.
  file["M_Ad_ButtonAction"][2] = {{"CurrentAction", "Lvl_Win"}, {"IsActive", true}};
  // Only the flag is spoilt and the label stays right, so this entry tests the flag check by
  // itself.
  file["M_Ad_ButtonAction"][5]["IsActive"] = "on";
  const std::string text = file.dump();
  const Ad_Configs asset = AdConfigsFile::parse(text, "test.json");
  EXPECT_TRUE(log.contains("test.json: M_Ad_ButtonAction[2].CurrentAction: \"Lvl_Win\" does not belong at position 2 "
                           "(LvlSelection_Play does)"))
      << log.all();
  EXPECT_TRUE(log.contains("test.json: M_Ad_ButtonAction[5].IsActive: not true or false")) << log.all();
  EXPECT_EQ(asset.M_Ad_ButtonAction[2].CurrentAction, Actiontype::LvlSelection_Play) << "the position decides";
  // The wrong label does not cost the entry its flag: true is taken from the file although the
  // label was refused.
  EXPECT_TRUE(asset.M_Ad_ButtonAction[2].IsActive);
  EXPECT_FALSE(asset.M_Ad_ButtonAction[5].IsActive);
  EXPECT_EQ(asset.AdStartFromlvl, 4);
}

TEST(AdConfigs, AFileThatCannotBeUsedAtAllGivesAFreshAssetAndSaysWhy) {
  struct Row {
    const char* text;
    const char* report;
  } rows[] = {
      {"{ \"AdDelay\": 30, ", "test.json: not JSON"},
      {"[1, 2, 3]", "test.json: not a JSON object"},
  };
  for (const Row& row : rows) {
    testing_support::LogCapture log;
    const Ad_Configs asset = AdConfigsFile::parse(row.text, "test.json");
    EXPECT_TRUE(log.contains(row.report)) << log.all();
    // The first text does contain an AdDelay of 30 before it breaks off, so 90 shows that nothing
    // from the readable part is kept.
    EXPECT_EQ(asset.AdDelay, 90);
  }
  testing_support::LogCapture log;
  EXPECT_EQ(AdConfigsFile::load("/nonexistent/Ad_Configs.json").AdDelay, 90);
  EXPECT_TRUE(log.contains("/nonexistent/Ad_Configs.json: cannot be read")) << log.all();
}

TEST(AdConfigs, AMisspeltFieldIsReportedInsteadOfSilentlyIgnored) {
  testing_support::LogCapture log;
  // The name differs from the real field only in its capital L. The correctly spelt field is still
  // in the file, so the unknown name is the fault here, not a missing field.
  const Ad_Configs asset = AdConfigsFile::parse(assetWith("AdStartFromLvl", "3"), "test.json");
  EXPECT_TRUE(log.contains("test.json: AdStartFromLvl: not a field of this record")) << log.all();
  EXPECT_EQ(asset.AdStartFromlvl, 0);
}

TEST(AdManagerSettingsFile, TheShippedSettingsNameEveryPublishersPlaceholderHost) {
  testing_support::LogCapture log;
  const auto s = game::AdManagerSettings::load(game::contentPath(game::AdManagerSettings::kContentPath));
  EXPECT_TRUE(log.lines().empty()) << log.all();
  EXPECT_EQ(s.Game_Category, game::GameCategory::Driving);
  EXPECT_TRUE(s.b_IslandScape);
  EXPECT_EQ(s.OfflineBonus_Hour, 200);
  EXPECT_EQ(s.DailyBonus, 1000);
  // The slash after the domain ties the match to the end of the host name, so a longer host that
  // merely contains the domain does not pass.
  EXPECT_NE(s.AllCommonUrl.find(".example.org/"), std::string::npos);
  EXPECT_TRUE(s.AllCommonUrl.ends_with("/allcomman.xml"));
  for (const auto& p : s.Publishers) EXPECT_TRUE(p.FileHost.ends_with(".example.org")) << p.FileHost;
}

TEST(AdManagerSettingsFile, LeftOutFieldsKeepTheirDefaultsAndWrongOnesAreNamed) {
  testing_support::LogCapture log;
  // Three mistakes are planted: an unknown publisher name, a text for a number and an entry for a
  // publisher that does not exist. OfflineBonus_Hour is left out on purpose.
  const auto s = game::AdManagerSettings::parse(
      R"({"m_publisher": "Nobody", "menuAdDelay": 2.5, "DailyBonus": "lots",
          "Publishers": {"Plovane": {"FileHost": "https://p.example.org"}, "Elsewhere": {}}})",
      "AdManager.json");
  EXPECT_EQ(s.m_publisher, game::e_publisher::Kestrelmoor);
  EXPECT_EQ(s.menuAdDelay, 2.5f);
  EXPECT_EQ(s.DailyBonus, 1000);
  EXPECT_EQ(s.OfflineBonus_Hour, 200);
  // The file keys publishers by name while the record keeps them by position. Plovane is second in
  // the list of names, hence index 1.
  EXPECT_EQ(s.Publishers[1].FileHost, "https://p.example.org");
  EXPECT_TRUE(log.contains("AdManager.json: m_publisher: \"Nobody\" is not one of Kestrelmoor, Plovane, Tarnwick, "
                           "Quillory"))
      << log.all();
  EXPECT_TRUE(log.contains("AdManager.json: DailyBonus: not a whole number")) << log.all();
  EXPECT_TRUE(log.contains("AdManager.json: Publishers.Elsewhere: not a field of this record")) << log.all();
  // Three lines for three mistakes: a left-out field is silent here, whereas the ad configuration
  // file reports one as missing.
  EXPECT_EQ(log.lines().size(), 3u) << log.all();
}

}  // namespace

// A number beyond a double's range used to end the game (the parser's out-of-range fault was
// not caught): it is the reader's ordinary error, and the game goes on with the defaults.
TEST(ContentReaders, ANumberOutOfRangeIsNamedByFileAndPlaceAndTheDefaultsStay) {
  // One capture spans all three reads below, so the closing count of three lines means one line
  // for each read.
  testing_support::LogCapture log;
  // A double ends near 1.8e308, so 1e400 overflows. The column in the report is where the number
  // ends: its five characters fill columns 13 to 17.
  const Ad_Configs asset = AdConfigsFile::parse("{\"AdDelay\": 1e400, \"IsAdsOn\": 0}", "Ad_Configs.json");
  EXPECT_EQ(asset.AdDelay, Ad_Configs{}.AdDelay);
  EXPECT_EQ(asset.IsAdsOn, Ad_Configs{}.IsAdsOn) << "nothing of a file that is not JSON is used";
  EXPECT_EQ(log.count("Ad_Configs.json: not JSON: line 1, column 17: number overflow parsing '1e400'"), 1) << log.all();

  // The negative side of the same limit. The number fills columns 17 to 22, which gives the 22 in
  // the report.
  const auto settings = game::AdManagerSettings::parse("{\"menuAdDelay\": -1e309}", "AdManager.json");
  EXPECT_EQ(settings.menuAdDelay, game::AdManagerSettings{}.menuAdDelay);
  EXPECT_EQ(log.count("AdManager.json: not JSON: line 1, column 22: number overflow parsing '-1e309'"), 1)
      << log.all();

  // A folder where the file should be is named as what it is, not as "not JSON".
  const Ad_Configs fromFolder = AdConfigsFile::load(::testing::TempDir());
  EXPECT_EQ(fromFolder.AdDelay, Ad_Configs{}.AdDelay);
  EXPECT_EQ(log.count(": is a directory, not a file"), 1) << log.all();
  EXPECT_EQ(log.lines().size(), 3u) << log.all();
}
