/*
 * Builds the riding HUD once and hands its live parts to the run controller. Each helper lays out
 * one group under the page, then stores pointers or references in the controller's fields, which
 * is how later code reaches the health fill, the stars and the buttons. Button presses go the
 * other way, through operations bound to the run controller or, for getting out, to the control
 * switcher. Parts that only make sense in a car are also gathered in one list. The star row's
 * object names, clip paths and trigger names must agree for the pops to play.
 */
#include "game/level/LevelHud.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/UiKit.h"
#include "game/level/PlayercontrolUI.h"
#include "game/level/UIcontrols.h"

namespace game {

namespace {

using engine::SceneObject;
using engine::TextAlignment;

// The star pitch is 60 while a slot is 48 wide, so neighbouring stars stand 12 apart.
constexpr float kEdge = look::kMargin;
constexpr float kButton = look::kRoundButtonSize;
constexpr float kStarSlot = 60.f;

// Anchors and pivot share the parent's top left corner, so `at` is the offset between the two
// corners; y grows upward, which makes offsets into the screen negative.
ui::Placement topLeft(glm::vec2 at, glm::vec2 size) {
  return {.anchorMin = {0.f, 1.f}, .anchorMax = {0.f, 1.f}, .pivot = {0.f, 1.f}, .position = at, .size = size};
}
// The mirror of topLeft: here both x and y offsets into the screen are negative.
ui::Placement topRight(glm::vec2 at, glm::vec2 size) {
  return {.anchorMin = {1.f, 1.f}, .anchorMax = {1.f, 1.f}, .pivot = {1.f, 1.f}, .position = at, .size = size};
}

// The health bar: a heart and a bar that empties from the right, green to red (the run
// controller colours it).
void healthBar(SceneObject& parent, UIcontrols& level) {
  SceneObject& bar = ui::panel(parent, topLeft({kEdge, -kEdge}, {340.f, 60.f}), "Health");
  ui::icon(bar, Icon::Heart,
           {.anchorMin = {0.f, 0.5f}, .anchorMax = {0.f, 0.5f}, .position = {34.f, 0.f}, .size = {34.f, 34.f}},
           look::kRed);
  // The anchors span the panel's width, so the size is relative to it: 340 - 92 leaves a track 248
  // wide. The shift of 30 to the right makes room for the heart.
  const ui::Placement track{
      .anchorMin = {0.f, 0.5f}, .anchorMax = {1.f, 0.5f}, .position = {30.f, 0.f}, .size = {-92.f, 22.f}};
  ui::shape(bar, "Track", track, look::rgb(0x000000, 0.45f), 11.f);
  // The fill takes the same placement as the track and is added after it, so it covers the track
  // exactly at full health. Its left origin keeps the left end in place as the amount shrinks.
  engine::UiImage& fill = ui::box(bar, "Fill", track).add<engine::UiImage>();
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.fillOrigin = engine::FillOrigin::Left;
  fill.color = look::kGreen;
  fill.raycastTarget = false;
  // The run controller changes the fill through this pointer, so the image must stay on the object
  // it was added to.
  level.HealthBar = &fill;
  level.CarOnlyHud.push_back(&bar);
}

// Repair (with its video label once no free repair is left) and reset, under the health.
void carButtons(SceneObject& parent, UIcontrols& level) {
  // Below the health bar: its height of 60 and a gap of 16 under the top margin.
  const float y = -kEdge - 60.f - 16.f;
  engine::Button& repair = ui::roundButton(parent, "RepairBtn", Icon::Wrench, topLeft({kEdge, y}, {kButton, kButton}),
                                           STUNT_OPERATION(&level, UIcontrols, RepairCar), {}, true);
  level.RepairBtn = &repair.object();
  // Only the button goes into the car-only list. The video label is its child, so it disappears
  // with the button and can still be switched by itself through watchVideoToRepairTxt.
  level.CarOnlyHud.push_back(&repair.object());
  // The label hangs under the button it belongs to, a video mark and the offer.
  SceneObject& label = ui::box(repair.object(), "watchVideoToRepairTxt",
                               {.anchorMin = {0.5f, 0.f},
                                .anchorMax = {0.5f, 0.f},
                                .pivot = {0.5f, 1.f},
                                .position = {0.f, -8.f},
                                .size = {150.f, 34.f}});
  ui::shape(label, "Back", ui::kFill, look::kPanel, 17.f).raycastTarget = false;
  ui::icon(label, Icon::Video,
           {.anchorMin = {0.f, 0.5f}, .anchorMax = {0.f, 0.5f}, .position = {22.f, 0.f}, .size = {24.f, 24.f}},
           look::kGold);
  // The text area is 150 - 40 = 110 wide and moved 18 right, which keeps the word clear of the
  // video mark at the left.
  ui::text(label, "Text", "VIDEO",
           {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .position = {18.f, 0.f}, .size = {-40.f, 0.f}}, 20.f,
           TextAlignment::MiddleCenter, look::kWhite)
      .bold = true;
  level.watchVideoToRepairTxt = &label;

  // One button width and a gap of 20 to the right of repair, on the same height.
  engine::Button& reset =
      ui::roundButton(parent, "ResetBtn", Icon::Reset, topLeft({kEdge + kButton + 20.f, y}, {kButton, kButton}),
                      STUNT_OPERATION(&level, UIcontrols, ResetCar));
  level.CarOnlyHud.push_back(&reset.object());
}

// A clip that pops the lit star of one slot: big at once, settling at its size.
std::shared_ptr<const engine::AnimationClip> popClip(const std::string& slot) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = slot + "Pop";
  clip->length = 0.45f;
  clip->loop = false;
  engine::ClipTrack track;
  // The path starts at the object carrying the animator, the star row, so slot 2 gives
  // "Slot2/Lit". It must match the names set in stars().
  track.path = slot + "/Lit";
  // The scale starts at 1.8, dips to 0.85 at 0.2 s, rises to 1.1 at 0.32 s and rests at 1. The
  // last key falls on the clip's length, so the star ends at its true size.
  track.scale = {{0.f, glm::vec3(1.8f)}, {0.2f, glm::vec3(0.85f)}, {0.32f, glm::vec3(1.1f)}, {0.45f, glm::vec3(1.f)}};
  clip->tracks.push_back(std::move(track));
  return clip;
}

// The stars: a dim slot for each, its gold star shown when collected, popped in by the
// animator's trigger "Star<n>".
void stars(SceneObject& parent, UIcontrols& level, int count) {
  // One pitch for each star and 24 of padding: three stars give 3 * 60 + 24 = 204.
  const float width = float(count) * kStarSlot + 24.f;
  SceneObject& row = ui::panel(parent,
                               {.anchorMin = {0.5f, 1.f},
                                .anchorMax = {0.5f, 1.f},
                                .pivot = {0.5f, 1.f},
                                .position = {0.f, -kEdge + 4.f},
                                .size = {width, 68.f}},
                               "Stars");
  auto controller = std::make_shared<engine::AnimatorController>();
  // The resting state has no clip, so nothing is animated between pops.
  controller->states.push_back({"Idle", nullptr, 1.f});
  // Slots and triggers count from 1, but the controller's Stars list counts from 0: "Star1"
  // belongs to the first entry appended here.
  for (int i = 1; i <= count; ++i) {
    const std::string slotName = "Slot" + std::to_string(i);
    const std::string trigger = "Star" + std::to_string(i);
    // Centres the row on 0: with three stars x is -60, 0 and 60, with two it is -30 and 30.
    const float x = (float(i) - 0.5f * float(count + 1)) * kStarSlot;
    SceneObject& slot = ui::box(row, slotName, {.position = {x, 0.f}, .size = {48.f, 48.f}});
    ui::icon(slot, Icon::Star, ui::kFill, look::rgb(0xFFFFFF, 0.22f));
    IconImage& lit = ui::icon(slot, Icon::Star, ui::kFill, look::kGold);
    // The clip finds the gold star by this name; a different one would leave the pop without its
    // target.
    lit.object().setName("Lit");
    // Hidden until collected. The trigger only scales the star, as the clip has no track that
    // shows it, so showing it is a separate step.
    lit.object().hide();
    level.Stars.push_back(&lit.object());
    controller->parameters.push_back({trigger, engine::ParameterType::Trigger});
    controller->states.push_back({trigger, popClip(slotName), 1.f});
    // The way in depends on this star's own trigger, and the way back to Idle has no condition, so
    // a pop ends without another call.
    controller->transitions.push_back({"", trigger, {{trigger}}, 0.f, std::nullopt});
    controller->transitions.push_back({trigger, "Idle", {}, 0.f, 1.f});
  }
  // The animator sits on the row because the clip paths begin with the slot names. The controller
  // is moved in last, once its states and transitions are complete.
  level.Staranimator = &row.add<engine::Animator>(std::move(controller));
}

// Pause, lives and the coins video along the top right.
void topRightButtons(SceneObject& parent, UIcontrols& level) {
  // The row is laid from the right edge inward: pause at the margin, lives one button and a gap of
  // 20 further left, the coins video two such steps.
  ui::roundButton(parent, "PauseBtn", Icon::Pause, topRight({-kEdge, -kEdge + 4.f}, {kButton, kButton}),
                  STUNT_OPERATION(&level, UIcontrols, Showpausepopup));
  ui::roundButton(parent, "LivesBtn", Icon::Heart,
                  topRight({-kEdge - kButton - 20.f, -kEdge + 4.f}, {kButton, kButton}),
                  STUNT_OPERATION(&level, UIcontrols, ShowLivesPage));
  engine::Button& video = ui::primaryButton(parent, "Watch500Btn", "+5000",
                                            topRight({-kEdge - 2.f * (kButton + 20.f), -kEdge - 6.f}, {230.f, 0.f}),
                                            STUNT_OPERATION(&level, UIcontrols, WatchVideo5000), {}, Icon::Video);
  level.Watch500Btn = &video;
}

}  // namespace

LevelHud& LevelHud::build(SceneObject& screen, UIcontrols& level, PlayercontrolUI& controls, int starCount) {
  auto& hud = ui::page<LevelHud>(screen);
  SceneObject& o = hud.object();
  healthBar(o, level);
  carButtons(o, level);
  stars(o, level, starCount);
  topRightButtons(o, level);
  // The get-out button, shown by the rider on getting in.
  engine::Button& out =
      ui::secondaryButton(o, "Getoutofcar", "GET OUT",
                          {.anchorMin = {1.f, 0.5f},
                           .anchorMax = {1.f, 0.5f},
                           .pivot = {1.f, 0.5f},
                           .position = {-kEdge, 40.f},
                           .size = {220.f, 0.f}},
                          STUNT_OPERATION(&controls, PlayercontrolUI, GetOutButtonfun), {}, Icon::ArrowRight);
  // Starts hidden; PlayercontrolUI::GetOutButtonfun gives the vehicle its physics back only while
  // this button is shown.
  out.object().hide();
  level.Getoutofcar = &out.object();
  return hud;
}

}  // namespace game
