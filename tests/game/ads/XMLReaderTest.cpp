/*
 * Serves ad feeds and pictures from a loopback server, launches the game's scene against it and
 * checks what reaches the settings, the manager and the pages. The common feed carries the
 * settings and the more-games links; the menu-ad feed offers elements from which one is chosen by
 * application identifier, then by orientation. A test has to put its documents on the server and
 * set its options before launching, because the launch starts the reading and only a fixed number
 * of frames follows. Two tables cover common feeds that fail and the choice of the menu-ad
 * element.
 */
#include "game/ads/XMLReader.h"

#include <gtest/gtest.h>

#include "engine/net/Downloader.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawPicture.h"
#include "game/ads/ExitPopUp.h"
#include "game/ads/MenuAdPage.h"
#include "game/scenes/PromotionScreen.h"
#include "tests/game/ads/AdFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using testing_support::pngBytes;

// A valid feed whose values differ from the start values, so a test can tell whether it was
// applied: a delay of 20 against 30, rating levels 3 and 7 against 2 and 5. The word MOREGAMES
// marks the place that common() fills, and has to stay in the text.
const std::string kCommon =
    "<GameData>\n"
    "<Addelay Addelay=\"20\"/>\n"
    "<Version Version=\"2\"/>\n"
    "<PopUpLvls RateInLvls=\"3_7\" ShareInLvls=\"4\"/>\n"
    "<AdType RotationType=\"1\" RotationRewardType=\"1\" RotationBannerType=\"1\" AdPriority=\"1_1_1\"/>\n"
    "<AdIn pages=\"0_0_0_0_1_1\" BannerAdPages=\"0\" RwdAdBreak=\"0\" AdsOn=\"1\" MenuAdOn=\"1\"/>\n"
    "<Debug IsOn=\"0\"/>\n"
    "MOREGAMES"
    "</GameData>\n";

// Puts moreGames in place of the nine-character marker, or removes the marker when it is empty,
// and then changes the first occurrence of `from` to `to`. `from` must occur in the text:
// otherwise find returns npos and replace throws std::out_of_range.
std::string common(const std::string& moreGames = "", const std::string& from = "", const std::string& to = "") {
  std::string text = kCommon;
  text.replace(text.find("MOREGAMES"), 9, moreGames);
  if (!from.empty()) text.replace(text.find(from), from.size(), to);
  return text;
}

std::string bytes(const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); }

// The launch scene with the real feed reader, downloading in lockstep from a loopback
// server that serves the feeds under its base address.
class FeedReading : public ads_testing::AdFixture {
 protected:
  testing_support::LoopbackServer server;
  // Copied into the manager by the hook below during the launch, so a test that wants portrait
  // sets it before launchAndRead.
  bool landscape = true;

  FeedReading() {
    withFeedReader = true;
    engine::DownloadLimits limits;
    // Bounds the wait for a server that never answers: the "stalls" case below gives up after half
    // a second and reports a timeout.
    limits.totalMilliseconds = 500;
    engine.addModule<engine::Downloader>(engine.dispatcher(), engine.device(), engine::Downloader::Delivery::Lockstep,
                                         limits);
    // The launch sequence loads a scene of this name. One plain object is enough, as the tests
    // look only at when the load happens.
    engine.scenes().define({"Menu", 1, [] { engine::SceneObject::create("Menupage"); }, {}});
    // The server's base address is known only at run time, so it is handed over here, together
    // with the orientation the test has chosen by then.
    beforeCreated = [this](game::AdManager& m) {
      m.takeFeedsFrom(server.base());
      m.b_IslandScape = landscape;
    };
  }

  void serveFeeds(const std::string& commonFeed, const std::string& menuAdFeed) {
    // Both paths lie under the base address given to the manager and must match what the reader
    // asks for, or the feed counts as one that could not be fetched.
    server.serve("/allcomman.xml", commonFeed);
    server.serve("/PromotionXmls/Driving.xml", menuAdFeed);
  }
  void serveMenuAd(const std::string& element) { server.serve("/PromotionXmls/Driving.xml", "<games>" + element + "</games>"); }
  void servePicture(const std::string& path, int width) { server.serve(path, bytes(pngBytes(width, 2)), 200, "image/png"); }

  // Launches and runs frames enough for both feeds and every picture.
  void launchAndRead(bool withLaunchSequence = false, const std::function<void(game::Ad_Configs&)>& tweak = {}) {
    launch(tweak, withLaunchSequence);
    runFrames(12);
  }
  // 0 means that there is no picture. The tests give their pictures different widths, so the width
  // tells which one arrived in which slot.
  int pictureWidth(const std::shared_ptr<engine::Texture>& t) const { return t ? t->width() : 0; }
};

// Three links name two pictures. The third slot gets the very texture of the first, so the server
// sees one request for a.png, while the list still has three slots and NextMGIndex ends at 3.
TEST_F(FeedReading, BothFeedsApplyAndTheirPicturesArriveAMoreGamesPictureNamedTwiceComesOnce) {
  const std::string mg = server.base() + "/mg/";
  serveFeeds(common("<moregames IsMgOn=\"1\" mgImgLink1=\"" + mg + "a.png\" mgImgLink2=\"" + mg + "b.png\" mgImgLink3=\"" +
                    mg + "a.png\" mgLinkto1=\"to-a\" mgLinkto2=\"to-b\" mgLinkto3=\"to-a-again\"/>\n"),
             "<games><com.stuntrider.game mimg=\"" + server.url("/menu.png") + "\" linkto=\"market://a\" Eimg=\"" +
                 server.url("/exit.png") + "\" Elinkto=\"market://b\"/><Landscape mimg=\"x\" linkto=\"y\"/></games>");
  servePicture("/menu.png", 8);
  servePicture("/exit.png", 6);
  servePicture("/mg/a.png", 3);
  servePicture("/mg/b.png", 5);
  launchAndRead();

  EXPECT_TRUE(reader->IsXmlDataLoaded);
  EXPECT_EQ(game::XMLReader::Instance.get(), reader);
  EXPECT_EQ(configs().AdDelay, 20);
  EXPECT_EQ(configs().RatingPopInLevels, (std::vector<int>{3, 7}));
  EXPECT_EQ(configs().MenuAdLinkTo, "market://a") << "the game's own element comes before the orientation";
  EXPECT_EQ(configs().ExitAdLinkTo, "market://b");
  EXPECT_EQ(pictureWidth(manager->MenuAdTexture), 8);
  EXPECT_EQ(pictureWidth(manager->ExitAdTexture), 6);
  // Stops the test if slots are missing, since the lines below index into the list.
  ASSERT_EQ(manager->MgImgList.size(), 3u);
  EXPECT_EQ(pictureWidth(manager->MgImgList[0]), 3);
  EXPECT_EQ(pictureWidth(manager->MgImgList[1]), 5);
  EXPECT_EQ(manager->MgImgList[2], manager->MgImgList[0]) << "shared";
  EXPECT_EQ(server.hits("/mg/a.png"), 1);
  EXPECT_EQ(reader->NextMGIndex, 3);
  EXPECT_EQ(reader->IsMgOn, 1);
  EXPECT_EQ(reader->MainNode.name(), "GameData");
  EXPECT_EQ(reader->MainMenuAdNode.name(), "games");
  EXPECT_EQ(reader->MoreGamesNode.name(), "moregames");

  // The feed is in: the first action report preloads the first rewarded video.
  manager->RunActions(game::Actiontype::Menu_Play, 1, 0);
  EXPECT_EQ(network->count("RequestAdmobRewardedAd"), 1);
}

// Two picture links with one target: the list has a slot for each link, but only the first is
// fetched. The second stays empty, and 0 hits show that it was never asked for, rather than asked
// for and dropped.
TEST_F(FeedReading, PicturesBeyondTheNumberOfTargetsAreNotFetched) {
  const std::string mg = server.base() + "/mg/";
  serveFeeds(common("<moregames IsMgOn=\"1\" mgImgLink1=\"" + mg + "a.png\" mgImgLink2=\"" + mg + "b.png\" mgLinkto1=\"t\"/>\n"),
             "<games/>");
  servePicture("/mg/a.png", 3);
  servePicture("/mg/b.png", 5);
  launchAndRead();
  ASSERT_EQ(manager->MgImgList.size(), 2u);
  EXPECT_TRUE(manager->MgImgList[0]);
  EXPECT_FALSE(manager->MgImgList[1]);
  EXPECT_EQ(server.hits("/mg/b.png"), 0);
}

TEST_F(FeedReading, APictureThatDoesNotComeLeavesItsSlotEmptyAndTheOthersStillCome) {
  const std::string mg = server.base() + "/mg/";
  serveFeeds(common("<moregames IsMgOn=\"1\" mgImgLink1=\"" + mg + "missing.png\" mgImgLink2=\"" + mg +
                    "garbage.png\" mgImgLink3=\"" + mg + "missing.png\" mgImgLink4=\"" + mg +
                    "c.png\" mgLinkto1=\"1\" mgLinkto2=\"2\" mgLinkto3=\"3\" mgLinkto4=\"4\"/>\n",
                    "IsOn=\"0\"", "IsOn=\"1\""),  // the game's log on, to see the picture lines
             "<games><Landscape mimg=\"" + server.url("/garbage.png") + "\" linkto=\"l\" Eimg=\"" + server.url("/broken.png") +
                 "\" Elinkto=\"e\"/></games>");
  // This and the next picture are announced as PNG although their bytes are not, so the refusal
  // has to come from decoding the bytes and not from the content type.
  server.serve("/garbage.png", "<html>not a picture</html>", 200, "image/png");
  server.serve("/mg/garbage.png", "GIF89a this is no png", 200, "image/png");
  server.serve("/broken.png", "oops", 500);
  servePicture("/mg/c.png", 4);
  launchAndRead();

  EXPECT_FALSE(manager->MenuAdTexture) << "a garbage picture is no picture";
  // The two kinds of failure leave different lines: a picture that arrived but cannot be decoded
  // is named by its address, while a failed request gives the server's answer, as with the 500
  // below.
  EXPECT_TRUE(log.contains("the picture " + server.url("/garbage.png") + " cannot be shown: ")) << log.all();
  EXPECT_FALSE(manager->ExitAdTexture);
  EXPECT_TRUE(log.contains("menuAd not loaded=")) << log.all();
  EXPECT_TRUE(log.contains("LoadExitAd not loaded=the server answered 500")) << log.all();
  ASSERT_EQ(manager->MgImgList.size(), 4u);
  EXPECT_FALSE(manager->MgImgList[0]);
  EXPECT_FALSE(manager->MgImgList[1]);
  EXPECT_FALSE(manager->MgImgList[2]);
  EXPECT_EQ(pictureWidth(manager->MgImgList[3]), 4) << "the chain goes on past failures";
  // missing.png is named in slots 1 and 3. As the first request brought no texture, there is
  // nothing to share and the third slot asks again, which makes two hits.
  EXPECT_EQ(server.hits("/mg/missing.png"), 2) << "only a picture that is in is shared";
  EXPECT_TRUE(reader->IsXmlDataLoaded) << "pictures do not count";
}

TEST_F(FeedReading, AdsSwitchedOffByTheFeedOpenTheMenuAtOnceAndNoInterstitialIsPreloaded) {
  serveFeeds(common("", "AdsOn=\"1\"", "AdsOn=\"0\""), "<games/>");
  // The launch sequence is switched on here because it is what opens the menu; the other tests
  // leave it out.
  launchAndRead(true);
  std::vector<double> menu;
  for (const auto& e : eventsNamed("scene.load"))
    if (e.text("name") == "Menu") menu.push_back(e.t);
  ASSERT_EQ(menu.size(), 1u);
  EXPECT_LT(menu[0], 0.2) << "instead of after 3 s";
  // Reports a level and then the menu. With AdsOn at 0 in the feed, neither may lead to a request
  // for an interstitial.
  manager->RunActions(game::PageType::InGame, 3, 0);
  manager->RunActions(game::PageType::Menu, 1, 0);
  EXPECT_EQ(network->count("RequestAdmobInterstitial"), 0);
}

TEST_F(FeedReading, WithoutANetworkNothingIsFetchedAndTheGameRunsOnTheStartValues) {
  serveFeeds(common(), "<games><Landscape mimg=\"" + server.url("/menu.png") + "\" linkto=\"l\"/></games>");
  engine.device().setNetworkSwitchedOn(false);
  // The feed could switch the game's log on, but it is not read in this test, so the start values
  // do it. Without the log the network lines below could not be counted.
  launchAndRead(false, [](game::Ad_Configs& c) { c.IsDebugOn = 1; });
  // True does not mean that a feed was read: having no network counts as loaded too, so the game
  // goes on with its start values.
  EXPECT_TRUE(reader->IsXmlDataLoaded);
  EXPECT_EQ(configs().AdDelay, 30);
  EXPECT_EQ(configs().RatingPopInLevels, (std::vector<int>{2, 5}));
  EXPECT_EQ(configs().MenuAdImgLink, "");
  EXPECT_EQ(server.hits("/allcomman.xml") + server.hits("/PromotionXmls/Driving.xml"), 0);
  // Counts the lines that contain this text, so the line ending in "XML 2" is included: one with
  // the 2 and one without make two.
  EXPECT_EQ(log.count("Network Issue while Loading ALL XML"), 2) << log.all();
  EXPECT_EQ(log.count("Network Issue while Loading ALL XML 2"), 1);
  EXPECT_EQ(manager->AdIndexAtRAdsList, 0) << "the rotation is set up from the start values";
}

// What the reader does with a common feed that cannot be fetched or read.
struct CommonFailure {
  const char* what;
  std::function<void(testing_support::LoopbackServer&)> serve;
  bool loaded;           // IsXmlDataLoaded afterwards
  const char* reported;  // part of the line that says what happened
  // GoogleTest finds this function through the argument's type and prints the case by name;
  // without it a failure would show the raw bytes of the struct.
  friend void PrintTo(const CommonFailure& f, std::ostream* os) { *os << f.what; }
};

class CommonFeedFailures : public FeedReading, public ::testing::WithParamInterface<CommonFailure> {};

// A broken feed must not apply in part. In "no XML" the text stops after a delay of 5, yet the
// delay stays 30; in the last case the delay is empty, and the valid levels 3 and 7 after it are
// not taken either, so 2 and 5 remain.
TEST_P(CommonFeedFailures, KeepEveryStartValue) {
  GetParam().serve(server);
  // The menu-ad feed is served whole in every case, so a difference between the rows can only come
  // from the common feed.
  server.serve("/PromotionXmls/Driving.xml", "<games/>");
  launchAndRead();
  EXPECT_EQ(reader->IsXmlDataLoaded, GetParam().loaded) << GetParam().what;
  EXPECT_EQ(configs().AdDelay, 30);
  EXPECT_EQ(configs().RatingPopInLevels, (std::vector<int>{2, 5}));
  EXPECT_TRUE(log.contains(GetParam().reported)) << log.all();
  manager->RunActions(game::Actiontype::Menu_Play, 1, 0);
  // `loaded` decides this too: an unreachable feed lets the first rewarded video be requested, a
  // broken one holds it back.
  EXPECT_EQ(network->count("RequestAdmobRewardedAd"), GetParam().loaded ? 1 : 0)
      << "the first rewarded video waits for a feed that is in or unreachable";
}

// The large document is 10 << 20 bytes, forty times the 256 KB limit, and must end like any other
// feed that cannot be fetched.
INSTANTIATE_TEST_SUITE_P(
    FeedReading, CommonFeedFailures,
    ::testing::Values(
        // Unreachable: the game runs on the defaults and counts the feed as loaded.
        CommonFailure{"server error", [](auto& s) { s.serve("/allcomman.xml", "oops", 500); }, true, "answered 500"},
        CommonFailure{"stalls", [](auto& s) { s.stall("/allcomman.xml"); }, true, "timed out"},
        CommonFailure{"10 MB", [](auto& s) { s.serveLarge("/allcomman.xml", 10 << 20, false); }, true,
                      "larger than the 256 KB a document may be"},
        CommonFailure{"redirect to a file", [](auto& s) { s.redirect("/allcomman.xml", "file:///etc/passwd"); }, true,
                      "redirected to an address that is not http or https"},
        // Fetched but broken: nothing applies, and the feed is not counted as loaded.
        CommonFailure{"no XML", [](auto& s) { s.serve("/allcomman.xml", "<GameData><Addelay Addelay=\"5\">"); }, false,
                      "is no XML document"},
        CommonFailure{"a fault at the first element",
                      [](auto& s) { s.serve("/allcomman.xml", common("", "Addelay=\"20\"", "Addelay=\"\"")); }, false,
                      "Addelay Addelay: empty, not an integer"}),
    [](const auto& info) {
      std::string name = info.param.what;
      // GoogleTest accepts only letters, digits and underscores in these names, so "10 MB" becomes
      // "10_MB". The cast is needed because isalnum is undefined for a negative char.
      for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// Which element of the menu-ad feed the game takes.
struct MenuAdChoice {
  const char* what;
  bool landscape;
  const char* elements;
  const char* linkTo;  // empty: none taken
  friend void PrintTo(const MenuAdChoice& c, std::ostream* os) { *os << c.what; }
};

class MenuAdChoices : public FeedReading, public ::testing::WithParamInterface<MenuAdChoice> {};

// The place in the feed does not matter: in "own" the Landscape element comes first and still
// loses to the game's own. Once an element is chosen there is no falling back: "no_linkto" has a
// complete Landscape element and takes nothing, and in "exit_without_target" the missing Elinkto
// also costs the menu link "l".
TEST_P(MenuAdChoices, ByApplicationIdentifierThenOrientation) {
  landscape = GetParam().landscape;
  server.serve("/allcomman.xml", common());
  serveMenuAd(GetParam().elements);
  launchAndRead();
  EXPECT_EQ(configs().MenuAdLinkTo, GetParam().linkTo) << GetParam().what;
}

// The names go to GoogleTest as they are, unlike in the table above, so a new row may use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    FeedReading, MenuAdChoices,
    ::testing::Values(
        MenuAdChoice{"own", true, "<Landscape mimg=\"\" linkto=\"l\"/><com.stuntrider.game mimg=\"\" linkto=\"own\"/>", "own"},
        MenuAdChoice{"landscape", true, "<Portrait mimg=\"\" linkto=\"p\"/><Landscape mimg=\"\" linkto=\"l\"/>", "l"},
        MenuAdChoice{"portrait", false, "<Portrait mimg=\"\" linkto=\"p\"/><Landscape mimg=\"\" linkto=\"l\"/>", "p"},
        MenuAdChoice{"other_game", false, "<org.example.other mimg=\"\" linkto=\"o\"/>", ""},
        // The chosen element lacks a required attribute: nothing is taken, not even the others.
        MenuAdChoice{"no_linkto", true, "<com.stuntrider.game mimg=\"\"/><Landscape mimg=\"\" linkto=\"l\"/>", ""},
        MenuAdChoice{"exit_without_target", true, "<Landscape mimg=\"\" linkto=\"l\" Eimg=\"e.png\"/>", ""}),
    [](const auto& info) { return std::string(info.param.what); });

// The pictures go where the pages show them as soon as they arrive: the menu ad's picture
// element, and the exit popup's (through SetExitAdTexture).
TEST_F(FeedReading, TheMenuAdAndExitPicturesReachTheirPagesWhenTheyArrive) {
  withPopupStandIns = false;
  alsoBuild = [](engine::SceneObject& root) { game::buildPromotionScreen(root); };
  serveFeeds(common(), "<games><Landscape mimg=\"" + server.url("/menu.png") + "\" linkto=\"market://a\" Eimg=\"" +
                           server.url("/exit.png") + "\" Elinkto=\"market://b\"/></games>");
  servePicture("/menu.png", 8);
  servePicture("/exit.png", 6);
  launchAndRead();
  ASSERT_NE(game::MenuAdPage::instance.get(), nullptr);
  // Compares the texture itself and not its width: the page has to show the same object the
  // manager holds.
  EXPECT_EQ(game::MenuAdPage::instance->MenuAdImg->texture, manager->MenuAdTexture);
  // `landscape` keeps its default of true, so the 6-wide picture goes to this element and the
  // other one stays without a texture.
  EXPECT_EQ(pictureWidth(game::ExitPopUp::instance->ExitAdImg_L->texture), 6);
  EXPECT_EQ(game::ExitPopUp::instance->ExitAdImg_P->texture, nullptr) << "a landscape game";
}

}  // namespace
