/*
 * Runs the main menu: it builds the page, starts the music, shows the stored cash and sends the
 * player on to the other pages. Cash changes go through one clamped write to the stored key, and
 * the label is a copy that CheckCash refreshes. Static operations that touch the live page reach
 * it through Obj and skip that part when there is none. The page buttons hand over through
 * changePage with this page as the one leaving, and the arriving page is looked up when the delay
 * ends.
 */
#include "game/menus/Menupage.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/core/EventLog.h"
#include "engine/core/EventNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/ads/AdManager.h"
#include "game/menus/Levelselection.h"
#include "game/menus/PageChange.h"
#include "game/menus/Settingspage.h"
#include "game/menus/Upgradepage.h"
#include "game/common/UiKit.h"
#include "game/menus/motion/ButtonHighLightScript.h"
#include "game/menus/motion/FadeEffectHandler.h"
#include "game/menus/motion/MenuTweener.h"

namespace game {

bool Menupage::Isfromlevelcomplete = false;
bool Menupage::Isfromelevelfail = false;

void Menupage::onPageCreated() {
  // The keys are filled in first, so CheckCash has a stored total to show on a first start.
  Initialzedata();
  CheckCash();
}

void Menupage::onFirstRun() {
  if (engine::SoundSource* music = Menuaudiosouce.get()) {
    music->setClip(Menuaudioclip);
    music->setLoop(true);
    music->play();
  }
  // Back from a level, complete or failed: the player lands in the showroom.
  if (Isfromlevelcomplete || Isfromelevelfail) {
    // Goes through Levelselection rather than Upgradepage, so Levelselection::Obj has to be set
    // before this page's first run.
    if (Levelselection* levels = Levelselection::Obj.get()) levels->ShowUpgradepagenow();
    Hidepage();
  }
  // The flags are statics and outlive the scene, so they are cleared once used; left set, a later
  // entry to the menu would skip this page again.
  Isfromlevelcomplete = false;
  Isfromelevelfail = false;
  // Sent in both cases, also when this page has just hidden itself.
  report(PageType::Menu, Levelselection::Currentlevel, 0);
  // The popups that open over the main menu (the daily gift, the offline earnings) are
  // built on the scene's popup canvas and decide on their own first run.
}

// Each key is tested by itself, so a store holding only some of them gets just the others, and a
// second call changes nothing.
void Menupage::Initialzedata() {
  // The first-start values are the keys' own defaults, the ones their readers fall back on.
  if (!isStored(Levelsunlocked)) writeStored(keys::Levelsunlocked, keys::Levelsunlocked.whenMissing);
  if (!isStored(Vehiclesunlocked)) writeStored(keys::Vehiclesunlocked, keys::Vehiclesunlocked.whenMissing);
  if (!isStored(Totalcash)) writeStored(keys::Totalcash, keys::Totalcash.whenMissing);
}

// Every cash change of this class is written here. The sum is made in 64 bits, where two 32-bit
// amounts cannot overflow, and then clamped: 2147483000 plus 1000 is 2147484000, which is stored
// as 2147483647 with a warning.
void Menupage::moveCash(long long by, std::string_view operation) {
  constexpr long long kLowest = std::numeric_limits<int>::min();
  constexpr long long kHighest = std::numeric_limits<int>::max();
  const int before = Getcash();
  const long long wanted = before + by;
  const int after = int(wanted < kLowest ? kLowest : (wanted > kHighest ? kHighest : wanted));
  if (after != wanted)
    engine::Log::report(engine::LogLevel::Warning, std::string(operation) + ": the cash " + std::to_string(before) +
                                                       " moved by " + std::to_string(by) +
                                                       " does not fit; it stays at " + std::to_string(after));
  writeStored(keys::Totalcash, after);
  // Emitted after the write, so a listener that reads the cash finds the new total. After a clamp,
  // the two values differ by less than was asked for.
  engine::emitEvent(engine::ev::Cash, {{"before", before}, {"after", after}, {"by", operation}});
}

void Menupage::Addcash(int cashtobeadded) {
  Initialzedata();
  moveCash(cashtobeadded, "Addcash");
}

void Menupage::Deductcash(int cashtobeadded) {
  // Widened before the sign is turned, because the lowest int, -2147483648, has no positive
  // counterpart in 32 bits.
  moveCash(-static_cast<long long>(cashtobeadded), "Deductcash");
  // Refreshes the menu page's label only; another page that shows the cash calls its own
  // CheckCash, as Upgradepage does after a purchase.
  if (Menupage* page = Obj.get()) page->CheckCash();
}

int Menupage::Getcash() { return readStored(keys::Totalcash); }

// A balance equal to the amount is enough: 1500 in hand covers 1500.
bool Menupage::GetAvailablecash(int Checkcash) { return Getcash() >= Checkcash; }

void Menupage::CheckCash() {
  if (engine::TextLabel* label = Cashtext.get()) label->setText(std::to_string(Getcash()));
}

void Menupage::ShowMenupagenow() {
  show();
  // The total may have changed while the page was hidden, so the label is filled afresh.
  CheckCash();
  Playmenusound();
}

void Menupage::Hidepage() { hide(); }

void Menupage::ShowFadeimage() {
  Menupage* page = Obj.get();
  engine::SceneObject* fade = page ? page->Fadeobj.get() : nullptr;
  if (!fade) return;
  // Hidden and shown again, so a second page change in a row fades again.
  fade->hide();
  fade->show();
  const FadeEffectHandler* fading = fade->get<FadeEffectHandler>();
  // A hide still waiting from an earlier change would cut this fade short: with a 0.5 s fade
  // restarted after 0.3 s, the old call would come 0.2 s into the new one.
  page->cancelCalls("HideFadeimage");
  // The overlay stays up for its own fade time, or for the page-change delay when it has no
  // FadeEffectHandler. It is looked up again when the call runs, since it may be gone by then.
  page->callLater("HideFadeimage", fading ? fading->seconds() : kPageChangeSeconds, [page] {
    if (engine::SceneObject* f = page->Fadeobj.get()) f->hide();
  });
}

void Menupage::ShowUpgradepage() {
  report(Actiontype::Menu_Play, 1, 0);
  // The showroom is fetched through Obj when the call runs, not at the press, so an absent page
  // leaves the call without effect.
  changePage(*this, "ShowUpgradepagenow", [] {
    if (Upgradepage* showroom = Upgradepage::Obj.get()) showroom->ShowUpgradepagenow();
  });
}

void Menupage::ShowLevelSelection() {
  changePage(*this, "ShowLevelselectionpagenow", [] {
    if (Levelselection* levels = Levelselection::Obj.get()) levels->ShowLevelselectionpagenow();
  });
}

void Menupage::ShowSettingspage() {
  changePage(*this, "ShowSettingsPage", [] {
    if (Settingspage* settings = Settingspage::Obj.get()) settings->ShowSettingsPage();
  });
}

void Menupage::Showachievements() {
  if (AdManager* manager = AdManager::instance.get()) manager->ShowAchievements();
}

void Menupage::ShowLeaderboard() {
  if (AdManager* manager = AdManager::instance.get()) manager->ShowLeaderBoards();
}

void Menupage::playMusic(float volume) {
  engine::SoundSource* music = Menuaudiosouce.get();
  if (!music) return;
  music->setClip(Menuaudioclip);
  music->setLoop(true);
  music->setVolume(volume);
  // The volume above is set on each call, but play is called only on a source that is not playing,
  // so a page change does not start the music over.
  if (!music->isPlaying()) music->play();
}

void Menupage::Playmenusound() { playMusic(kMenuVolume); }
void Menupage::Playupgradesound() { playMusic(kOtherPagesVolume); }
void Menupage::PlayLevelselectionsound() { playMusic(kOtherPagesVolume); }

void Menupage::Test() {
  const std::string fixed = "111010";
  StoredIndex.clear();
  // Collects the positions of the zeros; for "111010" these are 3 and 5.
  for (std::size_t i = 0; i < fixed.size(); ++i)
    if (fixed[i] == '0') StoredIndex.push_back(int(i));
  const int picked = engine::random().range(0, std::min(int(StoredIndex.size()), 10000));
  std::string changed = fixed;
  // The pick is an index into StoredIndex, not into the text: a pick of 1 leads to position 5 and
  // gives "111011".
  changed[std::size_t(StoredIndex[std::size_t(picked)])] = '1';
  engine::Log::error(std::to_string(picked) + "#### string  " + changed);
}

}  // namespace game

// The layout.

namespace game {

Menupage& Menupage::build(engine::SceneObject& screen) {
  auto& page = ui::page<Menupage>(screen);
  engine::SceneObject& root = page.object();
  auto& motion = root.add<MenuTweener>();

  // The game's name at the top left, underlined in the stunt pieces' orange.
  engine::SceneObject& logo = ui::box(root, "Logo", {.anchorMin = {0.f, 1.f}, .anchorMax = {0.f, 1.f},
                                                     .pivot = {0.f, 1.f}, .position = {look::kMargin, -look::kMargin + 6.f},
                                                     .size = {560.f, 110.f}});
  ui::text(logo, "Name", "STUNT RIDER", {.anchorMin = {0.f, 1.f}, .anchorMax = {1.f, 1.f}, .pivot = {0.5f, 1.f},
                                          .size = {0.f, 80.f}},
           72.f, engine::TextAlignment::MiddleLeft, look::kWhite)
      .bold = true;
  ui::shape(logo, "Underline", {.anchorMin = {0.f, 0.f}, .anchorMax = {0.f, 0.f}, .pivot = {0.f, 0.f},
                                .position = {4.f, 14.f}, .size = {250.f, 9.f}},
            look::kOrange, 4.5f);
  motion.movefrom_obj.push_back(&logo);

  page.Cashtext = &ui::cashDisplay(root);
  // The tweener is given the label's parent, so what surrounds the number goes with it.
  motion.fromRight_obj.push_back(page.Cashtext->object().parent());

  // The main buttons down the left side.
  const auto left = [](float y, float height) {
    // Heights count from the middle of the left edge, upwards: 40 puts play above it, -80 and -176
    // put the other two below.
    return ui::Placement{.anchorMin = {0.f, 0.5f}, .anchorMax = {0.f, 0.5f}, .pivot = {0.f, 0.5f},
                         .position = {look::kMargin + 8.f, y}, .size = {400.f, height}};
  };
  auto& play = ui::primaryButton(root, "PlayBtn", "PLAY", left(40.f, 104.f),
                                 STUNT_OPERATION(&page, Menupage, ShowUpgradepage), {}, Icon::Play);
  play.object().add<ButtonHighLightScript>();
  auto& levels = ui::secondaryButton(root, "LevelsBtn", "LEVELS", left(-80.f, 0.f),
                                     STUNT_OPERATION(&page, Menupage, ShowLevelSelection), {}, Icon::Star);
  auto& settings = ui::secondaryButton(root, "SettingsBtn", "SETTINGS", left(-176.f, 0.f),
                                       STUNT_OPERATION(&page, Menupage, ShowSettingspage), {}, Icon::Gear);
  for (engine::Button* b : {&play, &levels, &settings}) motion.fromLeft_obj.push_back(&b->object());
  return page;
}

}  // namespace game
