#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/TextLabel.h"
#include "game/common/Page.h"
#include "game/common/PersistedKeys.h"

namespace game {

// The main menu page. It owns the names of the three core keys, their first-start values
// and the cash operations, which are statics callable from either scene; only Deductcash
// and CheckCash touch the live page.
class Menupage : public Page<Menupage> {
 public:
  static inline engine::Ref<Menupage> Obj;

  static constexpr int TotalLevels = kTotalLevels;
  static constexpr int TotalUpgrades = kTotalUpgrades;
  // Every access to the core keys goes through these names.
  static constexpr std::string_view Levelsunlocked = keys::Levelsunlocked.name;
  static constexpr std::string_view Vehiclesunlocked = keys::Vehiclesunlocked.name;
  static constexpr std::string_view Totalcash = keys::Totalcash.name;

  // Set by the level scene; read and cleared by the menu's start-up.
  static bool Isfromlevelcomplete;
  static bool Isfromelevelfail;

  // The page's cash display; may be absent.
  engine::Ref<engine::TextLabel> Cashtext;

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

  void onPageCreated() override;

 private:
  static void moveCash(long long by, std::string_view operation);
};

}  // namespace game
