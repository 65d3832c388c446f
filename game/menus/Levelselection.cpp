/*
 * Lets the player browse the levels and start an open one, keeping the choice in two statics,
 * Currentlevel and Levelreward. Opening the page or browsing sets Currentlevel first, then
 * showTrack redraws the picture and CheckLevelstatus derives the locks, the reward and the look of
 * the arrows from it. A tile starts its own level directly, while the picture starts whatever
 * level is current; both hand over to the showroom's PlaYnow. The layout at the end fills lists in
 * level order, so entry n - 1 belongs to level n in each of them.
 */
#include "game/menus/Levelselection.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/ButtonLook.h"
#include "game/common/LevelProgress.h"
#include "game/common/UiKit.h"
#include "game/menus/LevelRewards.h"
#include "game/menus/TrackPicture.h"
#include "game/menus/motion/Trackstweener.h"
#include "game/menus/Menupage.h"
#include "game/menus/PageChange.h"
#include "game/menus/Upgradepage.h"

namespace game {

// Zero means that no level has been chosen yet; rewardOf gives 0 for it.
int Levelselection::Currentlevel = 0;
int Levelselection::Levelreward = 0;

// A stored count of 0 becomes 1, so the first level is open on a fresh install.
int Levelselection::unlockedCount() { return std::max(1, LevelProgress::storedLevelsUnlocked()); }

// Level 1 reads entry 0. A level below 1 or past the end of the list gives 0 instead of reading
// outside it.
int Levelselection::rewardOf(int level) const {
  return level >= 1 && std::size_t(level) <= Levelrewards.size() ? Levelrewards[std::size_t(level - 1)] : 0;
}

// Currentlevel has to be set before showTrack, CheckLevelstatus and the report, since all three
// use it.
void Levelselection::ShowLevelselectionpagenow() {
  show();
  // The labels are built empty and get their numbers here; a label without a matching reward shows
  // 0.
  for (std::size_t i = 0; i < LevelRewardsTxt.size(); ++i)
    if (engine::TextLabel* label = LevelRewardsTxt[i].get())
      label->setText(std::to_string(i < Levelrewards.size() ? Levelrewards[i] : 0));
  Currentlevel = LevelProgress::highestOpenLevel();
  // The picture shows the level the page opens on, so it plays what it says.
  showTrack();
  CheckLevelstatus();
  Checkcash();
  if (Menupage* menu = Menupage::Obj.get()) menu->PlayLevelselectionsound();
  report(PageType::LvlSelection, Currentlevel, 0);
}

void Levelselection::CheckLevelstatus() {
  const int unlocked = unlockedCount();
  const int total = Menupage::TotalLevels;
  // Scrolls towards the newest open level. With 15 levels, 1 unlocked gives 0 / 15 = 0, the start
  // of the list, and 8 give 7 / 15, about 0.47. When all are unlocked the step back is dropped, so
  // the bar reaches exactly 1.
  const int p = unlocked == total ? unlocked : unlocked - 1;
  if (engine::ScrollBar* bar = LvlSelectionScroller.get()) bar->setValue(float(p) / float(total));

  // Tile i stands for level i + 1, so with 3 levels unlocked tiles 0 to 2 lose their lock.
  for (int i = 0; i < total && std::size_t(i) < All_levelObj.size(); ++i) {
    engine::SceneObject* tile = All_levelObj[std::size_t(i)].get();
    if (!tile || i >= unlocked) continue;  // a locked tile keeps its lock as the scene shows it
    const auto children = tile->children();
    // The lock is found by its place among the children, so a tile with fewer than two is left
    // alone.
    if (children.size() > 1) children[1]->hide();
  }

  // Browsing can go past the unlocked levels. Turning the picture's button off here is what keeps
  // them from being played, because PlayGame makes no check of its own.
  const bool locked = Currentlevel > unlocked;
  if (engine::SceneObject* lock = Lockimage.get()) lock->setShown(locked);
  if (engine::UiImage* picture = Trackimage.get())
    if (engine::Button* button = picture->object().getInParent<engine::Button>()) button->setInteractable(!locked);

  // Browsing changes the reward along with the level, so PlayGame can start without setting
  // either.
  Levelreward = rewardOf(Currentlevel);

  // The ends of the range: the button there is half-seen, still pressable, and does nothing.
  if (ButtonLook* prev = Prevbtn.get()) prev->setOpacity(Currentlevel == 1 ? 0.5f : 1.f);
  if (ButtonLook* next = Nextbtn.get()) next->setOpacity(Currentlevel == total ? 0.5f : 1.f);
}

void Levelselection::Checkcash() {
  if (engine::TextLabel* label = Cashtext.get()) label->setText(std::to_string(Menupage::Getcash()));
}

// The number is checked again here because locked tiles have the same handler as open ones.
// Currentlevel is set before PlaYnow, so the choice is already in place when the showroom takes
// over.
void Levelselection::PlayGameLvl(int lvlNum) {
  if (lvlNum < 1 || unlockedCount() < lvlNum) return;
  report(Actiontype::LvlSelection_Play, 1, 0);
  Currentlevel = lvlNum;
  if (Upgradepage* showroom = Upgradepage::Obj.get()) showroom->PlaYnow();
  Levelreward = rewardOf(lvlNum);
}

// Relies on Currentlevel and Levelreward as the last CheckLevelstatus left them.
void Levelselection::PlayGame() {
  if (Upgradepage* showroom = Upgradepage::Obj.get()) showroom->PlaYnow();
}

// A level without an entry in Alllevelimgs keeps the previous picture, but the label still changes
// to its number.
void Levelselection::showTrack() {
  if (engine::UiImage* picture = Trackimage.get())
    if (Currentlevel >= 1 && std::size_t(Currentlevel) <= Alllevelimgs.size())
      picture->picture = Alllevelimgs[std::size_t(Currentlevel - 1)];
  if (engine::TextLabel* label = Levelnumber.get()) label->setText("LEVEL " + std::to_string(Currentlevel));
}

// Stops at level 1. The level changes before the two refreshes, which read it.
void Levelselection::Prevclicked() {
  if (Currentlevel <= 1) return;
  --Currentlevel;
  showTrack();
  CheckLevelstatus();
}

// The limit is the total number of levels, not the unlocked ones, so locked levels can be looked
// at too.
void Levelselection::Nextclicked() {
  if (Currentlevel >= Menupage::TotalLevels) return;
  ++Currentlevel;
  showTrack();
  CheckLevelstatus();
}

// The showroom is looked up when the callback runs, not when the button is pressed, and a missing
// one is skipped.
void Levelselection::ShowUpgradepagenow() {
  changePage(*this, "ShowUpgradepagenow", [] {
    if (Upgradepage* showroom = Upgradepage::Obj.get()) showroom->ShowUpgradepagenow();
  });
}

void Levelselection::ShowMenupage() { ShowUpgradepagenow(); }

void Levelselection::Hidepage() { hide(); }

}  // namespace game

// The layout.

namespace game {
namespace {

// The tile of one level: child 0 the button (its number and reward), child 1 the lock mark.
engine::SceneObject& levelTile(Levelselection& page, engine::SceneObject& list, int level, float x) {
  // Anchor and pivot are both on the left edge, so `x` is where the tile's left side starts in the
  // list.
  engine::SceneObject& tile = ui::box(list, "Level" + std::to_string(level),
                                      {.anchorMin = {0.f, 0.5f}, .anchorMax = {0.f, 0.5f}, .pivot = {0.f, 0.5f},
                                       .position = {x, 0.f}, .size = {150.f, 116.f}});
  // The level travels with the button as the handler's argument, so PlayGameLvl serves every tile.
  auto& button = ui::tileButton(tile, "Tile", ui::kFill, look::kWhite,
                                STUNT_OPERATION(&page, Levelselection, PlayGameLvl), level);
  engine::SceneObject& face = button.object();
  ui::text(face, "Number", std::to_string(level), {.anchorMin = {0.f, 1.f}, .anchorMax = {1.f, 1.f}, .pivot = {0.5f, 1.f},
                                                   .position = {0.f, -8.f}, .size = {0.f, 60.f}},
           52.f, engine::TextAlignment::MiddleCenter, look::kNavy)
      .bold = true;
  ui::coin(face, {.anchorMin = {0.f, 0.f}, .anchorMax = {0.f, 0.f}, .position = {30.f, 26.f}, .size = {28.f, 28.f}});
  auto& reward = ui::text(face, "Reward", "", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 0.f}, .pivot = {0.5f, 0.f},
                                               .position = {16.f, 10.f}, .size = {-44.f, 32.f}},
                          24.f, engine::TextAlignment::MiddleCenter, look::rgb(0xB8790A));
  reward.bold = true;
  // Tiles are built from level 1 upwards, which keeps this list in level order.
  page.LevelRewardsTxt.push_back(&reward);

  // Must stay the second child, after the button: CheckLevelstatus hides children[1] on open
  // levels, and an object added in between would be hidden in its place. Each tile starts out
  // locked.
  engine::RoundedBox& lock = ui::shape(tile, "Lock", ui::kFill, look::rgb(0x14213D, 0.93f));
  ui::icon(lock.object(), Icon::Lock, {.position = {0.f, 2.f}, .size = {52.f, 52.f}}, look::kGold);
  return tile;
}

}  // namespace

// Builds the objects from back to front, storing in the page the ones its methods change later and
// in `motion` the ones that are animated.
Levelselection& Levelselection::build(engine::SceneObject& screen) {
  auto& page = ui::page<Levelselection>(screen);
  engine::SceneObject& root = page.object();
  ui::dimmer(root).color = look::rgb(0x0A1020, 0.72f);
  auto& motion = root.add<Trackstweener>();
  motion.fromLeft_obj.push_back(&ui::backButton(root, STUNT_OPERATION(&page, Levelselection, ShowMenupage)).object());
  ui::pageTitle(root, "SELECT LEVEL");
  page.Cashtext = &ui::cashDisplay(root);

  // The track picture, a button that plays the level it shows.
  const glm::vec2 size{560.f, 315.f};
  auto& track = ui::tileButton(root, "Trackimage", {.position = {0.f, 96.f}, .size = size}, look::kWhite,
                               STUNT_OPERATION(&page, Levelselection, PlayGame));
  // A locked level's picture stays bright under its veil instead of fading.
  track.object().get<ButtonLook>()->setEnabled(false);
  engine::UiImage& picture =
      ui::box(track.object(), "Picture", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .size = {-16.f, -16.f}})
          .add<engine::UiImage>();
  // The picture lies on top of the button's face, so it must not take the presses meant for the
  // button.
  picture.raycastTarget = false;
  // CheckLevelstatus finds the play button by searching upwards from this image, so the image has
  // to stay beneath it in the tree.
  page.Trackimage = &picture;
  engine::RoundedBox& play = ui::shape(track.object(), "PlayBadge", {.anchorMin = {1.f, 0.f}, .anchorMax = {1.f, 0.f},
                                                                     .position = {-56.f, 56.f}, .size = {84.f, 84.f}},
                                       look::kOrange, 42.f);
  play.raycastTarget = false;
  ui::icon(play.object(), Icon::Play, {.position = {4.f, 0.f}, .size = {40.f, 40.f}});
  motion.scalefrom_obj.push_back(&play.object());
  engine::RoundedBox& tag = ui::shape(track.object(), "LevelTag", {.anchorMin = {0.f, 1.f}, .anchorMax = {0.f, 1.f},
                                                                   .pivot = {0.f, 1.f}, .position = {20.f, -20.f},
                                                                   .size = {190.f, 54.f}},
                                      look::rgb(0x14213D, 0.88f), 27.f);
  tag.raycastTarget = false;
  page.Levelnumber = &ui::text(tag.object(), "Levelnumber", "LEVEL 1", ui::kFill, 30.f,
                               engine::TextAlignment::MiddleCenter, look::kWhite);
  page.Levelnumber->bold = true;
  motion.movefrom_obj.push_back(&track.object());

  // Over the picture of a locked level: a dark veil and the lock (outside the button, so
  // it stays bright while the picture fades).
  engine::RoundedBox& veil = ui::shape(root, "Lockimage", {.position = {0.f, 96.f}, .size = size},
                                       look::rgb(0x0A1020, 0.45f));
  veil.raycastTarget = false;
  engine::RoundedBox& badge = ui::shape(veil.object(), "Badge", {.size = {120.f, 120.f}}, look::rgb(0x14213D, 0.92f), 60.f);
  ui::icon(badge.object(), Icon::Lock, {.position = {0.f, 4.f}, .size = {64.f, 64.f}}, look::kGold);
  ui::text(veil.object(), "Text", "LOCKED", {.position = {0.f, -92.f}, .size = {300.f, 44.f}}, 34.f,
           engine::TextAlignment::MiddleCenter, look::kWhite)
      .bold = true;
  // Hidden until CheckLevelstatus finds the current level locked.
  veil.object().hide();
  page.Lockimage = &veil.object();

  const float s = look::kRoundButtonSize;
  // The picture is 560 wide, so the arrows are centred at -364 and 364, 84 units beyond its sides.
  auto& prev = ui::roundButton(root, "Prevbtn", Icon::ArrowLeft, {.position = {-size.x / 2.f - 84.f, 96.f}, .size = {s, s}},
                               STUNT_OPERATION(&page, Levelselection, Prevclicked));
  auto& next = ui::roundButton(root, "Nextbtn", Icon::ArrowRight, {.position = {size.x / 2.f + 84.f, 96.f}, .size = {s, s}},
                               STUNT_OPERATION(&page, Levelselection, Nextclicked));
  // CheckLevelstatus dims the arrows through these at either end of the range.
  page.Prevbtn = prev.object().get<ButtonLook>();
  page.Nextbtn = next.object().get<ButtonLook>();
  motion.fromLeft_obj.push_back(&prev.object());
  motion.fromRight_obj.push_back(&next.object());

  // Every level on a list that scrolls sideways, with its bar under it.
  engine::SceneObject& strip = ui::panel(root, {.anchorMin = {0.5f, 0.f}, .anchorMax = {0.5f, 0.f}, .pivot = {0.5f, 0.f},
                                                .position = {0.f, 20.f}, .size = {1180.f, 176.f}},
                                         "LevelList");
  motion.fromDown_obj.push_back(&strip);
  engine::SceneObject& view = ui::box(strip, "Viewport", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f},
                                                          .position = {0.f, 10.f}, .size = {-36.f, -56.f}});
  view.add<engine::UiImage>().color = look::rgb(0xFFFFFF, 0.f);  // takes the drags that scroll the list
  view.add<engine::RectMask>();
  auto& scroller = view.add<engine::ScrollView>();
  scroller.vertical = false;
  constexpr float kPitch = 166.f;
  // Each tile is 150 wide with a gap of 16, which makes the pitch of 166; the gap after the last
  // tile is taken off. Fifteen levels would give 15 * 166 - 16 = 2474.
  const float width = kPitch * float(Menupage::TotalLevels) - 16.f;
  engine::SceneObject& content = ui::box(view, "Tiles", {.anchorMin = {0.f, 0.f}, .anchorMax = {0.f, 1.f},
                                                         .pivot = {0.f, 0.5f}, .size = {width, 0.f}});
  scroller.content = content.get<engine::RectLayout>();
  for (int level = 1; level <= Menupage::TotalLevels; ++level) {
    // Tiles and pictures are added in the same pass, so both lists are indexed by level - 1.
    page.All_levelObj.push_back(&levelTile(page, content, level, kPitch * float(level - 1)));
    page.Alllevelimgs.push_back(TrackPicture::of(level));
  }
  // Read once while the page is built; rewardOf and the tile labels use this copy afterwards.
  page.Levelrewards = LevelRewards::load();

  engine::RoundedBox& bar = ui::shape(strip, "LvlSelectionScroller", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 0.f},
                                                                      .pivot = {0.5f, 0.f}, .position = {0.f, 14.f},
                                                                      .size = {-36.f, 14.f}},
                                      look::rgb(0x0A1020, 0.6f), 7.f);
  engine::RoundedBox& handle = ui::shape(bar.object(), "Handle", {.size = {0.f, 0.f}}, look::kOrange, 7.f);
  auto& scrollBar = bar.object().add<engine::ScrollBar>();
  scrollBar.handle = handle.object().get<engine::RectLayout>();
  // The handle covers the share of the list that is in view: the viewport is 1180 - 36 = 1144
  // wide, so a list of 2474 gives about 0.46.
  scrollBar.setSize((1180.f - 36.f) / width);
  // The list and the page hold the same bar, so the value CheckLevelstatus sets is set on the bar
  // that belongs to this list.
  scroller.horizontalBar = &scrollBar;
  page.LvlSelectionScroller = &scrollBar;
  return page;
}

}  // namespace game
