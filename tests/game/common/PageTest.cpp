// The page pattern: shown and hidden events under the class's name, pages that start
// hidden, guarded reports, the live-instance static.
#include "game/common/Page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventNames.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/Ad_Configs.h"
#include "game/ads/AdManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempSettingsStore.h"

namespace game {
namespace {

using engine::SceneObject;

// Stands in for a page that is on screen from the start, since it leaves the second template
// argument at its default. Every hook writes its name into hooks, so a test can check which hooks
// ran and in what order.
class ResultPage : public Page<ResultPage> {
 public:
  // No code in this class sets it. The tests find it filled once the page is in a loaded scene and
  // empty once that scene is replaced, so keeping it right falls to the page base.
  static inline engine::Ref<ResultPage> Obj;
  std::vector<std::string> hooks;
  void onPageCreated() override { hooks.push_back("created"); }
  // The hook notes itself before it reports. A report skipped for want of an ad manager therefore
  // still leaves "shown" as the last entry, which the report test reads.
  void onPageShown() override {
    hooks.push_back("shown");
    report(PageType::LCPage, 4, 120);
  }
  void onPageHidden() override { hooks.push_back("hidden"); }
};

// Takes the other start mode and also names its static instance rather than Obj, so the pattern is
// tried with both names.
class ExitPopup : public Page<ExitPopup, Starts::Hidden> {
 public:
  static inline engine::Ref<ExitPopup> instance;
};

class Pages : public testing_support::EngineFixture {
 protected:
  // "page.shown ResultPage", ... in order.
  std::vector<std::string> pageEvents() const {
    // Events are walked in the order they were recorded, so the returned list shows order and
    // repeats as well as presence.
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.ev == engine::ev::PageShown || e.ev == engine::ev::PageHidden) out.push_back(e.ev + " " + e.text("page"));
    return out;
  }
  std::vector<std::string> reports() const {
    std::vector<std::string> out;
    for (const auto& e : eventsNamed(engine::ev::ReportPage))
      out.push_back(e.text("page") + " " + std::to_string(e.integer("level")));
    return out;
  }
  // The launch scene's ad manager, on a fresh configuration asset.
  void withAdManager() {
    auto configs = std::make_shared<Ad_Configs>();
    configs->OnEnable();
    // The configuration is handed over after its OnEnable has run, and the manager takes over this
    // function's share of it.
    SceneObject::create("AdManager").add<AdManager>().M_Ad_Configs = std::move(configs);
  }
  testing_support::TempSettingsStore store;
};

TEST_F(Pages, ShowingAndHidingAPageWritesItsClassNameEachTimeAndRunsItsOwnHooks) {
  // Filled in by the scene builder, and usable as long as that scene is loaded.
  ResultPage* page = nullptr;
  loadScene("FinalScene", 2, [&] { page = &SceneObject::create("LevelComplete").add<ResultPage>(); });
  page->hide();
  page->show();
  page->object().hide();  // hiding its object is hiding the page
  EXPECT_EQ(pageEvents(), (std::vector<std::string>{"page.shown ResultPage", "page.hidden ResultPage",
                                                    "page.shown ResultPage", "page.hidden ResultPage"}));
  // "created" stands once at the front: hiding and showing again runs the show and hide hooks but
  // does not create the page anew.
  EXPECT_EQ(page->hooks, (std::vector<std::string>{"created", "shown", "hidden", "shown", "hidden"}));
  EXPECT_FALSE(page->isShown());
}

TEST_F(Pages, APageHiddenWithItsParentOrGoneWithItsSceneSaysSo) {
  SceneObject* canvas = nullptr;
  loadScene("FinalScene", 2, [&] {
    canvas = &SceneObject::create("Canvas");
    SceneObject::create("LevelComplete", canvas).add<ResultPage>();
  });
  // The page's own object is not touched here. It goes off and on screen with its parent and must
  // still send its own events.
  canvas->hide();
  canvas->show();
  // The page is on screen when its scene is replaced, so this load accounts for the fourth event,
  // the last "page.hidden".
  loadScene("Menu", 1, [] { SceneObject::create("MenuRoot"); });
  EXPECT_EQ(pageEvents(), (std::vector<std::string>{"page.shown ResultPage", "page.hidden ResultPage",
                                                    "page.shown ResultPage", "page.hidden ResultPage"}));
  EXPECT_FALSE(ResultPage::Obj) << "its static reads empty once its scene is replaced";
}

TEST_F(Pages, APopupThatStartsHiddenIsReachableAtOnceAndShowsOnlyWhenOpened) {
  loadScene("Menu", 1, [] { SceneObject::create("ExitPopUp").add<ExitPopup>(); });
  ASSERT_TRUE(ExitPopup::instance) << "created, so others can open it";
  EXPECT_FALSE(ExitPopup::instance->isShown());
  EXPECT_TRUE(pageEvents().empty()) << "it never came on screen";
  ExitPopup::instance->show();
  EXPECT_EQ(pageEvents(), std::vector<std::string>{"page.shown ExitPopup"});
}

TEST_F(Pages, AReportReachesTheAdManagerWhenThereIsOneAndIsSkippedWhenThereIsNone) {
  loadScene("FinalScene", 2, [] { SceneObject::create("LevelComplete").add<ResultPage>(); });
  EXPECT_TRUE(reports().empty()) << "no ad manager: nothing reported, nothing broken";
  ASSERT_TRUE(ResultPage::Obj);
  EXPECT_EQ(ResultPage::Obj->hooks.back(), "shown");

  // The manager is created before the page, so that it is in place when the page's shown hook
  // reports.
  loadScene("FinalScene", 2, [this] {
    withAdManager();
    SceneObject::create("LevelComplete").add<ResultPage>();
  });
  // One entry, not two: the report skipped in the first scene is dropped, not kept and sent once a
  // manager exists.
  EXPECT_EQ(reports(), std::vector<std::string>{"LCPage 4"});
  reportAction(Actiontype::Lvl_Win, 4, 120);
  ASSERT_EQ(eventsNamed(engine::ev::ReportAction).size(), 1u);
  EXPECT_EQ(eventsNamed(engine::ev::ReportAction)[0].text("action"), "Lvl_Win");
}

}  // namespace
}  // namespace game
