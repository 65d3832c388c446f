/*
 * Builds the UI kit's sample pages and the 3D park behind them. Each page's build creates the page
 * under the given screen object, fills it through the kit's functions, binds the buttons to the
 * page's own methods and returns the page. The pages meet only in the gift button: its method
 * looks the popup up through SampleGiftPopup::instance and does nothing when there is none, so the
 * popup must be built before that button has an effect. The texts and amounts set here are fixed
 * strings.
 */
#include "bench/game/common/SampleMenu.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/common/UiKit.h"

namespace bench_kit {

namespace look = game::look;
namespace ui = game::ui;
using game::Icon;

// The page type starts hidden, so building it shows nothing until Open is called. The close
// button, CLAIM and NO THANKS all end in hide(); claiming pays nothing out.
SampleGiftPopup& SampleGiftPopup::build(engine::SceneObject& screen) {
  auto& page = ui::page<SampleGiftPopup>(screen);
  ui::dimmer(page.object());
  auto& panel = ui::panel(page.object(), {.size = {640.f, 440.f}});
  ui::title(panel, "DAILY GIFT");
  ui::closeButton(panel, STUNT_OPERATION(&page, SampleGiftPopup, Close));
  ui::text(panel, "Desc", "Come back every day: the gift grows with every day in a row.",
           {.position = {0.f, 100.f}, .size = {520.f, 70.f}}, look::kBodySize, engine::TextAlignment::MiddleCenter);
  ui::coin(panel, {.position = {-90.f, 10.f}, .size = {84.f, 84.f}});
  ui::text(panel, "Amount", "1 000", {.position = {62.f, 10.f}, .size = {200.f, 80.f}}, 56.f,
           engine::TextAlignment::MiddleLeft, look::kGold)
      .bold = true;
  ui::primaryButton(panel, "ClaimBtn", "CLAIM x2", {.position = {0.f, -88.f}, .size = {340.f, 0.f}},
                    STUNT_OPERATION(&page, SampleGiftPopup, Claim), {}, Icon::Play);
  ui::secondaryButton(panel, "NoThanksBtn", "NO THANKS", {.position = {0.f, -172.f}, .size = {260.f, 60.f}},
                      STUNT_OPERATION(&page, SampleGiftPopup, Close));
  return page;
}

SampleMenu& SampleMenu::build(engine::SceneObject& screen) {
  auto& page = ui::page<SampleMenu>(screen);
  engine::SceneObject& root = page.object();

  // The game's name at the top left, underlined in the stunt pieces' orange.
  const ui::Placement topLeft{.anchorMin = {0.f, 1.f}, .anchorMax = {0.f, 1.f}, .pivot = {0.f, 1.f}};
  // Copied from topLeft, so only position and size differ. The anchor and pivot are the top left
  // corner, so a negative y moves down. The name runs from 6 above the margin to 74 below it (80
  // high), and the bar starts at 80 below, which leaves a gap of 6.
  ui::Placement name = topLeft;
  name.position = {look::kMargin, -look::kMargin + 6.f};
  name.size = {520.f, 80.f};
  auto& logo = ui::text(root, "Logo", "STUNT RIDER", name, 64.f, engine::TextAlignment::MiddleLeft, look::kWhite);
  logo.bold = true;
  ui::Placement bar = topLeft;
  bar.position = {look::kMargin + 4.f, -look::kMargin - 80.f};
  bar.size = {220.f, 8.f};
  ui::shape(root, "Underline", bar, look::kOrange, 4.f);

  page.Cashtext = &ui::cashDisplay(root);
  page.Cashtext->setText("12 500");

  // The main buttons down the left side.
  const auto left = [](float y, float width, float height) {
    // Anchor and pivot sit at the middle of the left edge, so buttons of different widths still
    // line up on the left, and y places a button's middle relative to the screen's. PLAY, 96 high
    // at y = 90, covers 42 to 138; the rows under it are 92 apart.
    return ui::Placement{.anchorMin = {0.f, 0.5f}, .anchorMax = {0.f, 0.5f}, .pivot = {0.f, 0.5f},
                         .position = {look::kMargin + 8.f, y}, .size = {width, height}};
  };
  ui::primaryButton(root, "PlayBtn", "PLAY", left(90.f, 380.f, 96.f), STUNT_OPERATION(&page, SampleMenu, Play), {},
                    Icon::Play);
  ui::secondaryButton(root, "LevelsBtn", "LEVELS", left(-20.f, 380.f, 0.f),
                      STUNT_OPERATION(&page, SampleMenu, ShowLevels), {}, Icon::Star);
  // Kept on the page because KitShots puts a finger on this button to picture it held down.
  page.GarageBtn = &ui::secondaryButton(root, "GarageBtn", "GARAGE", left(-112.f, 380.f, 0.f),
                                        STUNT_OPERATION(&page, SampleMenu, ShowGarage), {}, Icon::Home);
  ui::secondaryButton(root, "ShopBtn", "SHOP", left(-204.f, 380.f, 0.f), STUNT_OPERATION(&page, SampleMenu, ShowShop),
                      {}, Icon::Lock)
      .setInteractable(false);

  // Round buttons at the bottom right.
  const auto corner = [](float x) {
    // The pivot is the button's bottom right corner, so x is where its right edge goes. The gift
    // button's x is one button width and 20 further left than the settings button's, which leaves
    // 20 between the two.
    return ui::Placement{.anchorMin = {1.f, 0.f}, .anchorMax = {1.f, 0.f}, .pivot = {1.f, 0.f},
                         .position = {x, look::kMargin}, .size = {look::kRoundButtonSize, look::kRoundButtonSize}};
  };
  ui::roundButton(root, "SettingsBtn", Icon::Gear, corner(-look::kMargin),
                  STUNT_OPERATION(&page, SampleMenu, ShowSettings));
  ui::roundButton(root, "GiftBtn", Icon::Plus, corner(-look::kMargin - look::kRoundButtonSize - 20.f),
                  STUNT_OPERATION(&page, SampleMenu, ShowGift), {}, true);

  // The next level, on a panel at the right.
  auto& next = ui::panel(root, {.anchorMin = {1.f, 0.5f}, .anchorMax = {1.f, 0.5f}, .pivot = {1.f, 0.5f},
                                .position = {-look::kMargin, 40.f}, .size = {420.f, 300.f}});
  ui::title(next, "LEVEL 3");
  ui::text(next, "Desc", "The Quarry: jump the gap, fly through the ring and land on the far ramp.",
           {.position = {0.f, 10.f}, .size = {360.f, 80.f}}, look::kBodySize, engine::TextAlignment::MiddleCenter);
  // The x positions are -60, 0 and 60, so stars 48 wide stand 12 apart. The first two are gold and
  // the third is a faint white, as for a level with two of three stars earned.
  for (int i = 0; i < 3; ++i)
    ui::icon(next, Icon::Star, {.position = {-60.f + 60.f * float(i), -62.f}, .size = {48.f, 48.f}},
             i < 2 ? look::kGold : look::rgb(0xFFFFFF, 0.25f));
  ui::coin(next, {.position = {-56.f, -116.f}, .size = {36.f, 36.f}});
  ui::text(next, "Reward", "+ 1 500", {.position = {50.f, -116.f}, .size = {160.f, 40.f}}, 30.f,
           engine::TextAlignment::MiddleLeft, look::kGold)
      .bold = true;
  return page;
}

// Creates its own light, camera and environment, so a scene needs nothing else for the park to be
// seen. The pieces get a renderer but no collider or body: they are a backdrop that nothing can
// ride on.
void buildSamplePark() {
  using engine::Material;
  using engine::MeshRenderer;
  using engine::Primitive;
  using engine::SceneObject;
  const auto mesh = [](const char* name, Primitive shape, glm::vec3 at, glm::vec3 scale, glm::vec4 colour,
                       glm::vec3 euler = glm::vec3(0.f)) {
    SceneObject& o = SceneObject::create(name);
    o.transform().setPosition(at);
    o.transform().setLocalScale(scale);
    o.transform().setEulerAngles(euler);
    o.add<MeshRenderer>(shape, Material(colour));
  };
  auto& env = SceneObject::create("World").add<engine::Environment>();
  env.skyTop = glm::vec3(look::kSkyTop);
  env.skyHorizon = glm::vec3(look::kSkyHorizon);
  // The fog has the horizon's colour, so distant ground and hills fade into the sky without a
  // visible edge.
  env.fogColor = glm::vec3(look::kSkyHorizon);
  env.ambient = {0.42f, 0.45f, 0.5f};
  SceneObject& sun = SceneObject::create("Sun");
  sun.transform().setEulerAngles({48.f, -35.f, 0.f});
  sun.add<engine::Light>(engine::Light::Type::Directional, glm::vec3(1.f, 0.945f, 0.84f), 0.9f);
  SceneObject& cam = SceneObject::create("Camera");
  cam.transform().setPosition({0.f, 4.f, -12.f});
  // Aims at x = 2, the line the track, ramp and ring share, and drops 2 over 32 forward, a tilt of
  // under 4 degrees.
  cam.transform().lookAt({2.f, 2.f, 20.f});
  cam.add<engine::Camera>();

  mesh("Grass", Primitive::Plane, {0.f, 0.f, 60.f}, {400.f, 1.f, 400.f}, look::rgb(0x5DBB4A));
  // Raised 0.01 above the grass; at the same height the two planes would flicker through each
  // other.
  mesh("Track", Primitive::Plane, {2.f, 0.01f, 40.f}, {9.f, 1.f, 200.f}, look::rgb(0x3A3D42));
  mesh("Ramp", Primitive::Wedge, {2.f, 1.5f, 22.f}, {8.f, 3.f, 10.f}, look::kOrange);
  // Slightly higher, taller and longer than the ramp, so that its faces stand just clear of the
  // ramp's and don't flicker against them.
  mesh("RampStripe", Primitive::Wedge, {2.f, 1.52f, 22.f}, {2.f, 3.02f, 10.02f}, look::kWhite);
  mesh("Ring", Primitive::Torus, {2.f, 6.5f, 36.f}, {7.f, 7.f, 4.f}, look::kRed);
  for (int i = 0; i < 3; ++i)
    mesh("Crate", Primitive::Box, {-7.f + 1.3f * float(i), 0.6f, 18.f + 0.4f * float(i)}, glm::vec3(1.2f),
         look::rgb(0xB07A3C), {0.f, 12.f * float(i), 0.f});
  // The fourth crate rests on the row: the others are 1.2 high with their middles at 0.6, so the
  // next layer's middle is at 1.8. Its x of -6.4 lies between the first two, at -7 and -5.7.
  mesh("Crate", Primitive::Box, {-6.4f, 1.8f, 18.3f}, glm::vec3(1.2f), look::rgb(0xB07A3C), {0.f, 30.f, 0.f});
  mesh("Hill", Primitive::Sphere, {-40.f, -8.f, 120.f}, {70.f, 30.f, 50.f}, look::rgb(0x3F8F35));
  mesh("Hill", Primitive::Sphere, {50.f, -10.f, 140.f}, {90.f, 34.f, 60.f}, look::rgb(0x3F8F35));
}

}  // namespace bench_kit
