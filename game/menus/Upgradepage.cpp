/*
 * Runs the vehicle showroom: browsing, prices and stats, buying with cash, and the start of a
 * level. The page follows currentvehicle, which indexes parallel lists of names, prices, stats and
 * models: CheckVehicle redraws the controls from it, and onAfterFrame slides the carousel to it.
 * Ownership is read from VehicleUnlocks and cash from Menupage, so neither is kept here.
 * ShowUpgradepagenow is the way in and brings currentvehicle into range before anything is drawn.
 * The static playingCarNum carries the last vehicle played over to the next visit.
 */
#include "game/menus/Upgradepage.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/RoundedBox.h"
#include "game/common/ButtonLook.h"
#include "game/common/UiKit.h"
#include "game/menus/motion/LoopScaleTweenAnim.h"
#include "game/menus/motion/Trackstweener.h"
#include "game/menus/Levelselection.h"
#include "game/menus/Menupage.h"
#include "game/menus/PageChange.h"
#include "game/menus/VehicleUnlocks.h"
#include "game/menus/WatchVehicle.h"
#include "game/vehicles/Instantiateplayervehilce.h"

namespace game {
namespace {

// A stat as the showroom shows it: times 100 in the general number format (up to seven
// significant digits, no trailing zeros), then "%": 0.75 reads 75%, 0.29 reads 29%.
std::string percent(float stat) {
  char text[32];
  // Seven significant digits are about what a float holds, so the rounding noise of the product
  // does not show.
  std::snprintf(text, sizeof text, "%.7g%%", double(stat * 100.f));
  return text;
}

void setText(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (engine::TextLabel* l = label.get()) l->setText(text);
}

// A button the showroom offers or takes away: seen and pressable, or neither.
void offer(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.get()) {
    b->object().setShown(on);
    b->setInteractable(on);
  }
}

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.get()) o->setShown(shown);
}

}  // namespace

int Upgradepage::playingCarNum = 0;

int Upgradepage::lastVehicle() const {
  // The size becomes an int before 1 is taken off, so an empty list gives -1, which the clamp
  // lifts to 0. A list longer than TotalUpgrades is cut off there.
  return std::clamp(int(Vehiclenames.size()) - 1, 0, Menupage::TotalUpgrades - 1);
}

void Upgradepage::onFirstRun() {
  // The highlight of a newly granted vehicle stays off until CheckVehicleWatch shows it.
  for (const auto& o : UnlockWatcObj) setShown(o, false);
}

void Upgradepage::ShowUpgradepagenow() {
  // Opens on the vehicle last played. The clamp covers a number beyond the list: 7 with four
  // vehicles gives 3.
  currentvehicle = std::clamp(playingCarNum, 0, lastVehicle());
  show();
  // CheckVehicle shows the current model but hides no other, so all of them are hidden first.
  Hideall();
  CheckVehicle();
  CheckCash();
  if (Menupage* menu = Menupage::Obj.get()) menu->Playupgradesound();
  report(PageType::Upgrade, Levelselection::Currentlevel, 0);
}

// An index outside Allvehicles is ignored. The sign is tested first, because a negative int would
// turn into a huge size_t.
void Upgradepage::showModel(int vehicle, bool shown) {
  if (vehicle >= 0 && std::size_t(vehicle) < Allvehicles.size()) setShown(Allvehicles[std::size_t(vehicle)], shown);
}

void Upgradepage::CheckVehicle() {
  // Starts with nothing offered and no lock, so no state of the vehicle shown before is left over;
  // the branch below turns on what applies.
  offer(Buybtn, false);
  offer(Playbtn, false);
  setShown(LockImage, false);
  setShown(Lockbackgrounimg, false);
  showModel(currentvehicle, true);

  const std::size_t i = std::size_t(currentvehicle);
  if (VehicleUnlocks::isOwned(currentvehicle)) {
    offer(Playbtn, true);
    setText(Costtext, "");
  } else {
    offer(Buybtn, true);
    setShown(LockImage, true);
    // A vehicle without a price shows no figure, and Purchasebuttonclicked refuses to sell it.
    setText(Costtext, i < Vehicleprices.size() ? std::to_string(Vehicleprices[i]) : std::string());
    setShown(Lockbackgrounimg, true);
  }
  setText(VehicleName, i < VehicleNameToDisplay.size() ? VehicleNameToDisplay[i] : std::string());

  const Vehicles stats = i < Upgradevehicles.size() ? Upgradevehicles[i] : Vehicles{};
  setText(SpeedPercentage, percent(stats.speed));
  setText(AccelPercentage, percent(stats.acceleration));
  setText(BrakingPercentage, percent(stats.braking));
  // In the order in which build fills StatBars. The loop indexes this array by bar, so StatBars
  // must not hold more than its three entries.
  const float shown[] = {stats.speed, stats.acceleration, stats.braking};
  for (std::size_t bar = 0; bar < StatBars.size(); ++bar)
    if (engine::UiImage* image = StatBars[bar].get()) image->setFillAmount(shown[bar]);

  // The ends of the range: the button there is half-seen, still pressable, and does nothing.
  if (ButtonLook* prev = Prevbtn.get()) prev->setOpacity(currentvehicle == 0 ? 0.5f : 1.f);
  if (ButtonLook* next = Nextbtn.get()) next->setOpacity(currentvehicle == lastVehicle() ? 0.5f : 1.f);

  // Nothing left to offer for a video once every vehicle is owned.
  const std::string owned = VehicleUnlocks::read();
  // Only a zero within the showroom's range counts. With four vehicles, "1101" has one at 2, which
  // is below 4, so the button shows; "1111" has none, and the npos that find returns is far above
  // 4, so it hides.
  setShown(FreeVehicleBtn, owned.find('0') < std::size_t(lastVehicle() + 1));
}

void Upgradepage::CheckCash() {
  if (engine::TextLabel* label = Cashtext.get()) label->setText(std::to_string(Menupage::Getcash()));
}

// The model left behind stays visible for a moment while the carousel slides. The parameter is a
// copy, but currentvehicle is read after the wait: going from 2 to 3 and straight back leaves two
// routines, of which the one for 2 does nothing and the one for 3 hides its model.
engine::Routine Upgradepage::hideLeftVehicle(int vehicle) {
  co_await engine::seconds(kLeftVehicleSeconds);
  // The player may have come straight back to it: the vehicle on show stays.
  if (vehicle != currentvehicle) showModel(vehicle, false);
}

void Upgradepage::Nextclicked() {
  if (currentvehicle < lastVehicle()) {
    // Started before the index moves, so the routine gets the vehicle being left.
    startRoutine(hideLeftVehicle(currentvehicle));
    ++currentvehicle;
  }
  CheckVehicle();
}

void Upgradepage::Prevclicked() {
  if (currentvehicle > 0) {
    startRoutine(hideLeftVehicle(currentvehicle));
    --currentvehicle;
  }
  CheckVehicle();
}

void Upgradepage::Purchasebuttonclicked() {
  // The buy button is only offered for a locked vehicle; a stray press on an owned one
  // must not charge for it again.
  if (VehicleUnlocks::isOwned(currentvehicle) || std::size_t(currentvehicle) >= Vehicleprices.size()) return;
  const int price = Vehicleprices[std::size_t(currentvehicle)];
  if (!Menupage::GetAvailablecash(price)) return;
  // Reached only after ownership, price and balance have been tested, because Deductcash does not
  // look at the balance itself.
  Menupage::Deductcash(price);
  VehicleUnlocks::setOwned(currentvehicle, true);
  // Redrawn after setOwned, so that the buy button, the lock and the price give way to play.
  CheckVehicle();
  // Deductcash refreshes the menu page's label only; this page has its own.
  CheckCash();
}

void Upgradepage::Playbuttonclicked() {
  report(Actiontype::Upgrade_Play, 1, 0);
  // No level is loaded here; the vehicle on show is recorded later, in PlaYnow.
  changePage(*this, "ShowLevelselectionpagenow", [] {
    if (Levelselection* levels = Levelselection::Obj.get()) levels->ShowLevelselectionpagenow();
  });
  // Brings the arrows back and puts the highlight away after CheckVehicleWatch. ShowUpgradepagenow
  // does neither, so the next visit would otherwise open without arrows.
  HideDataaa();
}

// The back button's operation; it leads to the main menu.
void Upgradepage::ShowLevelselection() {
  changePage(*this, "ShowMenupagenow", [] {
    if (Menupage* menu = Menupage::Obj.get()) menu->ShowMenupagenow();
  });
}

// Starts the level scene with the vehicle on show. The choice goes into statics, which outlive
// this scene, and is written before the load is asked for, so the level can read it.
void Upgradepage::PlaYnow() {
  Hidepage();
  Menupage::ShowFadeimage();
  setShown(Loadingset, true);
  const std::size_t i = std::size_t(currentvehicle);
  // Without a name for this vehicle, the earlier selection stays.
  if (i < Vehiclenames.size()) Instantiateplayervehilce::Selectedvehiclename = Vehiclenames[i];
  playingCarNum = currentvehicle;
  engine::scenes().loadAsync(kLevelScene);
}

void Upgradepage::setBrowseButtonsShown(bool shown) {
  if (ButtonLook* prev = Prevbtn.get()) prev->object().setShown(shown);
  if (ButtonLook* next = Nextbtn.get()) next->object().setShown(shown);
}

// Presents a newly granted vehicle, without arrows and with the highlight, until HideDataaa
// reverses both. It draws whatever currentvehicle holds, so that has to be set beforehand.
void Upgradepage::CheckVehicleWatch() {
  Menupage::ShowFadeimage();
  CheckVehicle();
  setBrowseButtonsShown(false);
  for (const auto& o : UnlockWatcObj) setShown(o, true);
}

void Upgradepage::HideDataaa() {
  setBrowseButtonsShown(true);
  for (const auto& o : UnlockWatcObj) setShown(o, false);
}

void Upgradepage::Showcurrentvehicle() { showModel(currentvehicle, true); }

void Upgradepage::Hideall() {
  for (const auto& model : Allvehicles) setShown(model, false);
}

void Upgradepage::Hidepage() { hide(); }

void Upgradepage::onAfterFrame() {
  engine::SceneObject* carousel = Parentobj.get();
  if (!carousel) return;
  engine::Transform& t = carousel->transform();
  pos = t.localPosition();
  // Models are taken to lie one kCarouselStep apart, so vehicle 2 is brought to the front by
  // moving their parent to -2 * kCarouselStep. The other two coordinates keep their present
  // values.
  pos.x = float(currentvehicle) * -kCarouselStep;
  // Each frame covers a share of the distance left, so the slide starts fast and eases out. The
  // cap of 1 keeps a long frame from overshooting: a speed of 5 and a frame of 0.3 s would give
  // 1.5.
  const float share = std::min(1.f, engine::time().deltaTime() * kCarouselSpeed);
  t.setLocalPosition(t.localPosition() + (pos - t.localPosition()) * share);
}

}  // namespace game

// The layout.

namespace game {

Upgradepage& Upgradepage::build(engine::SceneObject& screen) {
  auto& page = ui::page<Upgradepage>(screen);
  engine::SceneObject& root = page.object();
  auto& motion = root.add<Trackstweener>();

  motion.fromLeft_obj.push_back(&ui::backButton(root, STUNT_OPERATION(&page, Upgradepage, ShowLevelselection)).object());
  page.Cashtext = &ui::cashDisplay(root);

  // The vehicle's name at the top, with the lock of a locked one beside it and the
  // highlight of one just granted under it.
  engine::SceneObject& nameplate = ui::box(root, "Nameplate", {.anchorMin = {0.5f, 1.f}, .anchorMax = {0.5f, 1.f},
                                                               .pivot = {0.5f, 1.f}, .position = {0.f, -28.f},
                                                               .size = {620.f, 72.f}});
  // Stays empty until CheckVehicle fills it.
  page.VehicleName = &ui::text(nameplate, "VehicleName", "", ui::kFill, 46.f, engine::TextAlignment::MiddleCenter,
                               look::kWhite);
  page.VehicleName->bold = true;
  motion.movefrom_obj.push_back(&nameplate);
  engine::RoundedBox& lock = ui::shape(root, "LockImage", {.anchorMin = {0.5f, 1.f}, .anchorMax = {0.5f, 1.f},
                                                           .position = {0.f, -134.f}, .size = {64.f, 64.f}},
                                       look::rgb(0x14213D, 0.85f), 32.f);
  ui::icon(lock.object(), Icon::Lock, {.anchorMin = {0.22f, 0.2f}, .anchorMax = {0.78f, 0.76f}, .size = {0.f, 0.f}},
           look::kGold);
  page.LockImage = &lock.object();
  engine::RoundedBox& fresh = ui::shape(root, "NewVehicle", {.anchorMin = {0.5f, 1.f}, .anchorMax = {0.5f, 1.f},
                                                             .position = {0.f, -136.f}, .size = {300.f, 52.f}},
                                        look::kGreen, 26.f);
  ui::icon(fresh.object(), Icon::Check, {.anchorMin = {0.f, 0.5f}, .anchorMax = {0.f, 0.5f}, .position = {34.f, 0.f},
                                         .size = {30.f, 30.f}});
  ui::text(fresh.object(), "Text", "NEW VEHICLE!", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f},
                                                   .position = {20.f, 0.f}, .size = {-40.f, 0.f}},
           28.f, engine::TextAlignment::MiddleCenter, look::kWhite)
      .bold = true;
  fresh.object().add<LoopScaleTweenAnim>();
  engine::RoundedBox& glow = ui::shape(root, "NewVehicleGlow", {.position = {0.f, -10.f}, .size = {560.f, 300.f}},
                                       look::rgb(0xFFC928, 0.16f), 150.f);
  // The glow spans 560 by 300 around the middle of the page, so it is kept from catching presses.
  glow.raycastTarget = false;
  // CheckVehicleWatch shows these together, and HideDataaa hides them.
  page.UnlockWatcObj = {&fresh.object(), &glow.object()};

  // Browsing: a round arrow at each side of the vehicle.
  const float s = look::kRoundButtonSize;
  auto& prev = ui::roundButton(root, "Prevbtn", Icon::ArrowLeft, {.anchorMin = {0.f, 0.5f}, .anchorMax = {0.f, 0.5f},
                                                                   .pivot = {0.f, 0.5f}, .position = {look::kMargin, 20.f},
                                                                   .size = {s, s}},
                               STUNT_OPERATION(&page, Upgradepage, Prevclicked));
  auto& next = ui::roundButton(root, "Nextbtn", Icon::ArrowRight, {.anchorMin = {1.f, 0.5f}, .anchorMax = {1.f, 0.5f},
                                                                    .pivot = {1.f, 0.5f}, .position = {-look::kMargin, 20.f},
                                                                    .size = {s, s}},
                               STUNT_OPERATION(&page, Upgradepage, Nextclicked));
  // The ButtonLook is kept instead of the button, since CheckVehicle dims the arrow through it; it
  // is looked up on the button's own object.
  page.Prevbtn = prev.object().get<ButtonLook>();
  page.Nextbtn = next.object().get<ButtonLook>();

  // The stats at the bottom left.
  auto& stats = ui::panel(root, {.anchorMin = {0.f, 0.f}, .anchorMax = {0.f, 0.f}, .pivot = {0.f, 0.f},
                                 .position = {look::kMargin, look::kMargin}, .size = {380.f, 180.f}},
                          "Stats");
  motion.fromLeft_obj.push_back(&stats);
  const char* names[] = {"SPEED", "ACCELERATION", "BRAKING"};
  // Pointers to the page's own members, so the loop below fills those. The order has to match the
  // names here and the values in CheckVehicle.
  engine::Ref<engine::TextLabel>* percents[] = {&page.SpeedPercentage, &page.AccelPercentage, &page.BrakingPercentage};
  const glm::vec4 colours[] = {look::kOrange, look::kGold, look::kCyan};
  for (int i = 0; i < 3; ++i) {
    // Gives rows at 52, 2 and -48; the texts sit 12 above each and the meter 10 below.
    const float y = 52.f - 50.f * float(i);
    ui::text(stats, names[i], names[i], {.position = {-60.f, y + 12.f}, .size = {220.f, 26.f}}, 20.f,
             engine::TextAlignment::MiddleLeft, look::kMutedText)
        .bold = true;
    *percents[i] = &ui::text(stats, std::string(names[i]) + "Value", "", {.position = {120.f, y + 12.f}, .size = {100.f, 26.f}},
                             22.f, engine::TextAlignment::MiddleRight, look::kWhite);
    (*percents[i])->bold = true;
    page.StatBars[std::size_t(i)] = &ui::meter(stats, std::string(names[i]) + "Meter",
                                               {.position = {0.f, y - 10.f}, .size = {340.f, 14.f}}, colours[i]);
  }

  // Play an owned vehicle, or buy a locked one: its price on a dark pill above the buy button.
  const ui::Placement bottom{.anchorMin = {0.5f, 0.f}, .anchorMax = {0.5f, 0.f}, .pivot = {0.5f, 0.f},
                             .position = {0.f, look::kMargin}, .size = {340.f, 96.f}};
  // Play and buy share one placement, so they must not be shown together; CheckVehicle offers one
  // or the other.
  page.Playbtn = &ui::primaryButton(root, "Playbtn", "PLAY", bottom, STUNT_OPERATION(&page, Upgradepage, Playbuttonclicked),
                                    {}, Icon::Play);
  page.Buybtn = &ui::primaryButton(root, "Buybtn", "BUY", bottom,
                                   STUNT_OPERATION(&page, Upgradepage, Purchasebuttonclicked), {}, Icon::Plus);
  page.Buybtn->object().setShown(false);
  engine::SceneObject& price = ui::panel(root, {.anchorMin = {0.5f, 0.f}, .anchorMax = {0.5f, 0.f}, .pivot = {0.5f, 0.f},
                                                .position = {0.f, look::kMargin + 110.f}, .size = {240.f, 58.f}},
                                         "Lockbackgrounimg");
  ui::coin(price, {.anchorMin = {0.f, 0.5f}, .anchorMax = {0.f, 0.5f}, .position = {32.f, 0.f}, .size = {40.f, 40.f}});
  page.Costtext = &ui::text(price, "Costtext", "", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f},
                                                    .position = {26.f, 0.f}, .size = {-76.f, 0.f}},
                            32.f, engine::TextAlignment::MiddleCenter, look::kGold);
  page.Costtext->bold = true;
  // The pill is the parent of the coin and the price, so hiding it for an owned vehicle takes both
  // away.
  page.Lockbackgrounimg = &price;

  // The free-vehicle offer's button at the bottom right; the offer is reached through its
  // live static when pressed.
  const engine::Operation openOffer{"WatchVehicle.Open", [](const engine::OperationArg&) {
                                      // Fetched at the press and not bound to an object, so the
                                      // offer need not exist yet when this page is built.
                                      if (WatchVehicle* offer = WatchVehicle::mee.get()) offer->Open();
                                    }};
  auto& free = ui::secondaryButton(root, "FreeVehicleBtn", "FREE RIDE", {.anchorMin = {1.f, 0.f}, .anchorMax = {1.f, 0.f},
                                                                         .pivot = {1.f, 0.f},
                                                                         .position = {-look::kMargin, look::kMargin},
                                                                         .size = {300.f, 0.f}},
                                   openOffer, {}, Icon::Play);
  page.FreeVehicleBtn = &free.object();
  motion.fromRight_obj.push_back(&free.object());
  return page;
}

}  // namespace game
