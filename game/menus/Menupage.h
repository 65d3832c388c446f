#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/common/Page.h"
#include "game/common/PersistedKeys.h"

namespace engine {
class SoundClip;
class SoundSource;
}  // namespace engine

namespace game {

// The main menu page, the hub of the menu scene: it starts the menu music, shows the cash,
// decides where the player lands when the menu scene comes in (here after launch, in the
// showroom after a level), reports the menu to the ad manager and leads to the showroom,
// the level selection and the settings. It owns the scene's fade overlay and the one music
// source the showroom and the level selection play at their own volume.
//
// It also owns the names of the three core keys, their first-start values and the cash
// operations, which are statics callable from either scene; only Deductcash and CheckCash
// touch the live page.
//
// A page change of the menu scene: the leaving page hides itself 0.5 s later, the fade
// overlay shows at once, and the arriving page's show operation runs 0.5 s later, so both
// pages are on screen for a moment under the fade.
class Menupage : public Page<Menupage> {
 public:
  // The page on `screen`: the game's name, the cash, play, levels and settings.
  static Menupage& build(engine::SceneObject& screen);

  static inline engine::Ref<Menupage> Obj;

  static constexpr int TotalLevels = kTotalLevels;
  static constexpr int TotalUpgrades = kTotalUpgrades;
  // Every access to the core keys goes through these names.
  static constexpr std::string_view Levelsunlocked = keys::Levelsunlocked.name;
  static constexpr std::string_view Vehiclesunlocked = keys::Vehiclesunlocked.name;
  static constexpr std::string_view Totalcash = keys::Totalcash.name;

  // The page-change delay, and the music's volume on this page and on the others.
  static constexpr float kPageChangeSeconds = 0.5f;
  static constexpr float kMenuVolume = 1.f;
  static constexpr float kOtherPagesVolume = 0.6f;

  // Set by the level scene; read and cleared by the menu's start-up.
  static bool Isfromlevelcomplete;
  static bool Isfromelevelfail;

  // Set on the scene object; each may be absent.
  engine::Ref<engine::SceneObject> Fadeobj;           // the fade overlay, shown on every page change
  engine::Ref<engine::SoundSource> Menuaudiosouce;    // the menu music source, shared
  std::shared_ptr<const engine::SoundClip> Menuaudioclip;
  engine::Ref<engine::TextLabel> Cashtext;

  std::vector<int> StoredIndex;  // used by Test only

  // Writes the first-start value of each core key that is missing; present keys stay.
  static void Initialzedata();
  // Adds to the cash (after Initialzedata). The total saturates at the 32-bit limits
  // instead of wrapping round.
  static void Addcash(int cashtobeadded);
  // Takes from the cash without testing the balance (callers ask GetAvailablecash
  // first), then refreshes the live page's cash display.
  static void Deductcash(int cashtobeadded);
  static int Getcash();
  static bool GetAvailablecash(int Checkcash);

  // Shows the cash on this page's display.
  void CheckCash();

  void ShowMenupagenow();
  void Hidepage();
  // Shows the live menu page's fade overlay (the fade starts again when it is on already);
  // the overlay hides itself once its fade is over.
  static void ShowFadeimage();

  // The main menu's buttons.
  void ShowUpgradepage();  // play: reports Menu_Play, then the showroom
  void ShowLevelSelection();
  void ShowSettingspage();
  void Showachievements();  // no effect in this game
  void ShowLeaderboard();   // no effect in this game

  // The music at the page's volume, started only when it is not playing already, so it
  // carries on without a restart from page to page.
  void Playmenusound();
  void Playupgradesound();
  void PlayLevelselectionsound();

  // A development check of the random pick the free-vehicle offer uses, on a fixed text;
  // it logs what it picked and changes nothing.
  void Test();

  void onPageCreated() override;
  void onFirstRun() override;

 private:
  static void moveCash(long long by, std::string_view operation);
  void playMusic(float volume);
};

}  // namespace game
