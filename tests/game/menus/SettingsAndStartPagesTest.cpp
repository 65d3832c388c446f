// The settings page, the name page, full screen on the first launch, the quality level and
// the loading hint.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/device/Device.h"
#include "engine/ui/TextInputField.h"
#include "engine/ui/TextLabel.h"
#include "game/menus/EnterPlayerName.h"
#include "game/menus/FullScreenController.h"
#include "game/menus/LoadingPage.h"
#include "game/menus/QualitySettingsInGame.h"
#include "game/menus/Settingspage.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using game::EnterPlayerName;
using game::Settingspage;

class StartPages : public menus_testing::MenuFixture {
 protected:
  // Looked up at each call and not kept, because reloadMenu puts a new page behind Obj.
  Settingspage& settings() { return *Settingspage::Obj; }
  float masterVolume() { return engine::AudioSystem::current()->masterVolume(); }
};

TEST_F(StartPages, SoundOffSilencesEverythingAndTheSwitchIsRememberedUntilTheGameCloses) {
  openMenu();
  settings().ShowSettingsPage();
  // The buttons are named for what they do, not for the state: `soundoff` shows while the sound is
  // on, `soundon` while it is off. One of the two is shown at a time.
  EXPECT_TRUE(settings().soundoff->shownSelf());
  EXPECT_FALSE(settings().soundon->shownSelf());
  settings().Soundoffclicked();
  EXPECT_FLOAT_EQ(masterVolume(), 0.f);
  EXPECT_TRUE(Settingspage::Ismute);
  EXPECT_TRUE(settings().soundon->shownSelf());
  EXPECT_FALSE(settings().soundoff->shownSelf());

  // Ismute is a static, so the choice outlives the scene, and the rebuilt page has to set its
  // buttons from it instead of from its own defaults.
  reloadMenu();  // a level and back: still off, and the page says so
  settings().ShowSettingsPage();
  EXPECT_TRUE(settings().soundon->shownSelf());
  EXPECT_FLOAT_EQ(masterVolume(), 0.f);
  settings().Soundonclicked();
  EXPECT_FLOAT_EQ(masterVolume(), 1.f);
  EXPECT_FALSE(Settingspage::Ismute);
  EXPECT_TRUE(settings().soundoff->shownSelf());
  EXPECT_EQ(settings().Cashtext->text(), "0");
}

TEST_F(StartPages, ThePrivacyButtonOpensThePublishersPrivacyPage) {
  std::vector<std::string> opened;
  // The opener only notes the address and reports success, so no browser is started by the test.
  engine.device().setUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  openMenu();
  settings().OnPrivacyClick();
  manager->m_publisher = game::e_publisher::Quillory;
  // Changing this entry must change the address opened next, which ties index 3 to the publisher
  // chosen above. The page's file name changes along with the host, from PrivacyPolicy.html to
  // Privacy-Policy.html.
  manager->Publishers[3].FileHost = "https://files.quillory.example.org";
  settings().OnPrivacyClick();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://files.kestrelmoor.example.org/PrivacyPolicy.html",
                                              "https://files.quillory.example.org/Privacy-Policy.html"}));
  EXPECT_EQ(eventsNamed(engine::ev::UrlOpen).size(), 2u);
}

// Length is counted in characters, not bytes. In UTF-8 the pair \xC3\xAB is one character, so the
// second row has four bytes but three characters and is refused, while the fourth has five bytes
// and four characters and is stored. Blanks are neither trimmed nor skipped: "  ab" counts as
// four.
TEST_F(StartPages, TheNamePageTakesFourCharactersOrMoreAndThenStaysAway) {
  struct Row {
    const char* what;
    std::string typed;
    bool stored;
  } rows[] = {
      {"three letters: the warning", "Max", false},
      {"three characters in four bytes: still too short", "Zo\xC3\xAB", false},
      {"blanks count as typed", "  ab", true},
      {"four characters in five bytes", "Zo\xC3\xAB!", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Clears what an earlier row stored before the scene loads, since a name of four characters
    // would keep the page from showing.
    temp->setString("myName", "");
    // openMenu launches and defines the scenes, so it is used for the first row only; a live
    // Menupage shows that this has been done.
    if (game::Menupage::Obj) reloadMenu();
    else openMenu();
    EnterPlayerName& page = *EnterPlayerName::Obj;
    ASSERT_TRUE(isShown(&page));
    EXPECT_FALSE(page._Minlength->shownSelf());
    page._inputtext->setText(row.typed);
    page.Okaybuttonclikced();
    EXPECT_EQ(isShown(&page), !row.stored);
    EXPECT_EQ(page._Minlength->shownSelf(), !row.stored);
    EXPECT_EQ(temp->getString("myName"), row.stored ? row.typed : "");
  }
  // The name in the store is still the four-character one accepted in the last row, so this load
  // needs no setup of its own.
  reloadMenu();
  EXPECT_FALSE(isShown(EnterPlayerName::Obj.get())) << "a stored name of four characters keeps it away";
  temp->setString("myName", "Ann");
  reloadMenu();
  EXPECT_TRUE(isShown(EnterPlayerName::Obj.get())) << "one of three brings it back";
}

// Two loads stand for two launches. The first ends with EnableFullScreen stored as 1; with that
// key present, the second must neither touch the screen mode nor write the key again.
TEST_F(StartPages, TheFirstLaunchLeavesFullScreenAndEntersItASecondLaterAndLaterLaunchesLeaveItAlone) {
  engine.device().setFullScreen(true);
  openMenu();
  EXPECT_FALSE(engine.device().fullScreen());
  pass(1.05);
  EXPECT_TRUE(engine.device().fullScreen());
  EXPECT_EQ(temp->getInt("EnableFullScreen"), 1);

  engine.device().setFullScreen(false);  // the platform's default at the next launch
  clearEvents();
  reloadMenu();
  // Longer than the one second the first launch took, so a delayed switch to full screen would
  // show up here.
  pass(1.5);
  EXPECT_FALSE(engine.device().fullScreen());
  for (const auto& write : eventsNamed(engine::ev::StoreWrite)) EXPECT_NE(write.text("key"), "EnableFullScreen");
}

// The limit itself belongs to the low side: 2048 gives level 0 and 2049 gives level 2.
TEST_F(StartPages, QualityIsHighOnlyAboveTwoGigabytes) {
  struct Row {
    int megabytes;
    int quality;
  } rows[] = {{2048, 0}, {2049, 2}, {512, 0}, {8192, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.megabytes);
    engine.device().pinSystemMemoryMegabytes(row.megabytes);
    // -1 is none of the expected levels, so a level left over from the row before cannot pass for
    // a new choice.
    engine.device().setQualityLevel(-1);
    loadScene("Quality", 5, [] { engine::SceneObject::create("Q").add<game::QualitySettingsInGame>(); });
    runFrames(1);
    EXPECT_EQ(engine.device().qualityLevel(), row.quality);
  }
}

TEST_F(StartPages, TheLoadingOverlayShowsOneOfItsHintsEachTimeAndKeepsItsLineWithoutHints) {
  game::LoadingPage* hints = nullptr;
  engine::TextLabel* line = nullptr;
  loadScene("Loading", 5, [&] {
    auto& o = engine::SceneObject::create("Loadingset");
    line = &engine::SceneObject::create("Hint", &o).add<engine::TextLabel>();
    hints = &o.add<game::LoadingPage>();
    hints->Hint_txt = line;
    hints->HelpText = {"a", "b", "c"};
  });
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    // A hint is picked when the overlay is shown, so it has to be hidden first for the next show
    // to count as a new showing.
    hints->object().hide();
    hints->object().show();
    seen.insert(line->text());
  }
  // Sixty showings make a miss very unlikely: if the three hints are drawn evenly, a given one
  // stays away with a chance of (2/3)^60, less than one in ten thousand million.
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
  // With an empty list there is nothing to pick from, so the showing must leave the label's text
  // as it was.
  hints->HelpText.clear();
  line->setText("keep");
  hints->object().hide();
  hints->object().show();
  EXPECT_EQ(line->text(), "keep");
}

}  // namespace
