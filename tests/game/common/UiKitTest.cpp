// The UI kit's parts behave as a player sees them: buttons press through a finger on the
// screen and run their operation, show their pressed and disabled looks, the close button
// sits on its panel, the cash display shows the amount.
#include "game/common/UiKit.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiEvents.h"
#include "game/common/Page.h"
#include "tests/support/EngineFixture.h"

namespace game {
namespace {

using engine::SceneObject;

// A small popup put together from the kit's parts alone. claimed counts the runs of Claim, which
// lets a test tell one press from none or two.
class GiftPopup : public Page<GiftPopup, Starts::Hidden> {
 public:
  static inline engine::Ref<GiftPopup> instance;
  int claimed = 0;
  void Claim() { ++claimed; }
  // Bound to both the close button and LATER, so either one hides the popup.
  void Close() { hide(); }

  engine::Ref<engine::Button> ClaimBtn, LaterBtn;
  engine::Ref<engine::TextLabel> Cashtext;

  static GiftPopup& build(SceneObject& screen) {
    // The page comes first because the button operations below are bound to its address.
    auto& page = ui::page<GiftPopup>(screen);
    // The cash display hangs under the page itself and not under the panel, which is why the tests
    // look it up as "Cash" with no panel in the path.
    page.Cashtext = &ui::cashDisplay(page.object());
    auto& panel = ui::panel(page.object(), {.size = {600.f, 400.f}});
    ui::title(panel, "DAILY GIFT");
    ui::closeButton(panel, STUNT_OPERATION(&page, GiftPopup, Close));
    page.ClaimBtn = &ui::primaryButton(panel, "ClaimBtn", "CLAIM", {.position = {0.f, -60.f}, .size = {300.f, 0.f}},
                                       STUNT_OPERATION(&page, GiftPopup, Claim), {}, Icon::Play);
    page.LaterBtn = &ui::secondaryButton(panel, "LaterBtn", "LATER", {.position = {0.f, -150.f}, .size = {300.f, 0.f}},
                                         STUNT_OPERATION(&page, GiftPopup, Close));
    return page;
  }
};

class UiKit : public testing_support::EngineFixture {
 protected:
  // UI events are installed in the initialiser, so they are in place before the body loads the
  // scene and shows the popup.
  UiKit() : ui_(engine::UiEvents::install(engine)) {
    loadScene("Menu", 1, [] { GiftPopup::build(ui::screen("Screen")); });
    popup = GiftPopup::instance.get();
    // The popup starts hidden, so it has to be opened here; the frame after that runs before any
    // test reads positions or taps.
    popup->show();
    runFrames(1);
  }
  // A finger tap on the button, as a script's `press` does; then the frames it takes.
  void tap(engine::Button& button) {
    // A failed ASSERT in a helper leaves the helper and not the test. The tap is then skipped, and
    // the checks after it in the test still run.
    ASSERT_EQ(button.whyNotPressable(), "");
    button.fingerTap();
    runFrames(2);
  }
  engine::UiEvents& ui_;
  GiftPopup* popup = nullptr;
};

TEST_F(UiKit, AButtonRunsItsOperationWhenAFingerTapsItAndIsNamedForScripts) {
  engine::Button& claim = *popup->ClaimBtn;
  // The binding's name is made of the class and method given to STUNT_OPERATION, so renaming
  // either one changes what scripts must refer to.
  EXPECT_TRUE(claim.isBoundTo(engine::Pressable::Trigger::Click, "GiftPopup.Claim"));
  tap(claim);
  EXPECT_EQ(popup->claimed, 1);
  // Claim leaves the popup open, so the second button can still be tapped here.
  tap(*popup->LaterBtn);
  EXPECT_FALSE(popup->isShown()) << "the secondary button closed it";
}

TEST_F(UiKit, TheCloseButtonSitsInsideThePanelsTopRightCornerAndCloses) {
  engine::Button* close = popup->object().findChild("Panel/CloseBtn")->get<engine::Button>();
  ASSERT_NE(close, nullptr);
  const glm::vec2 at = close->fingerPoint();
  // The 600 x 400 panel in the middle of a 1280 x 720 screen spans x 340..940, y 160..560.
  EXPECT_GT(at.x, 860.f);
  // Together the four bounds mark the 80 x 80 pixel square in the panel's corner, x 860 to 940 and
  // y 160 to 240, with y counted downwards from the top of the screen.
  EXPECT_LT(at.x, 940.f);
  EXPECT_GT(at.y, 160.f);
  EXPECT_LT(at.y, 240.f);
  tap(*close);
  EXPECT_FALSE(popup->isShown());
}

TEST_F(UiKit, HeldAButtonShrinksAndItsShapeDarkensNotInteractableTheWholeButtonFades) {
  engine::Button& claim = *popup->ClaimBtn;
  // A finger put down by hand stays down until it is lifted by its number, so the held look can be
  // read in between. tap() would leave no such moment.
  const int finger = ui_.putFingerDown(claim.fingerPoint());
  runFrames(2);
  ASSERT_TRUE(claim.pressed());
  EXPECT_FLOAT_EQ(claim.transform().localScale().x, look::kPressedScale);
  EXPECT_FLOAT_EQ(claim.currentTint().r, look::kPressedShade);
  ui_.liftFinger(finger);
  runFrames(2);
  EXPECT_FLOAT_EQ(claim.transform().localScale().x, 1.f);

  // Every graphic under the button is gathered, because the disabled look has to reach the shadow,
  // icon and label as well as the shape.
  std::vector<engine::Graphic*> parts;
  claim.object().getAllInChildren(parts);
  ASSERT_GE(parts.size(), 4u) << "shadow, shape, icon, label";
  std::vector<float> alphas;
  // Parts may have opacities of their own, so each is compared with its own starting value. One
  // that starts at 0.5 must end at half of kDisabledOpacity.
  for (engine::Graphic* g : parts) alphas.push_back(g->alpha());
  claim.setInteractable(false);
  runFrames(1);
  for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_FLOAT_EQ(parts[i]->alpha(), alphas[i] * look::kDisabledOpacity);
  EXPECT_NE(claim.whyNotPressable(), "");
  // Enabling the button must bring back the recorded values, so the fade may not pile up on the
  // parts.
  claim.setInteractable(true);
  runFrames(1);
  for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_FLOAT_EQ(parts[i]->alpha(), alphas[i]);
}

TEST_F(UiKit, TheCashDisplaySitsAtTheTopRightOnAnyScreenAndShowsTheAmount) {
  // Set once before the screen changes size and read back at the end, so resizing must not lose
  // the amount.
  popup->Cashtext->setText("12500");
  engine::RectLayout& cash = *popup->object().findChild("Cash")->get<engine::RectLayout>();
  // Rows: screen pixels; the display keeps to the top-right corner.
  const struct {
    int width, height;
  } screens[] = {{1280, 720}, {1920, 1080}, {2400, 1080}};
  for (const auto& s : screens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    engine.device().setScreenSize(s.width, s.height);
    runFrames(1);
    const auto rect = cash.screenRect();
    // The layout is measured against a height of 720. At 1080 pixels one unit is 1.5 pixels, so
    // the margin and the limit of 40 grow to 1.5 times as many pixels, the latter to 60.
    const float unit = float(s.height) / 720.f;
    EXPECT_NEAR(float(s.width) - rect.max.x, look::kMargin * unit, 1.f);
    EXPECT_LT(rect.min.y, 40.f * unit);
  }
  EXPECT_EQ(popup->Cashtext->text(), "12500");
}

}  // namespace
}  // namespace game
