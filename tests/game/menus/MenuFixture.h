#pragma once

#include <string>
#include <vector>

#include "engine/core/EventNames.h"
#include "game/common/ButtonLook.h"
#include "game/menus/Levelselection.h"
#include "game/menus/Menupage.h"
#include "game/menus/Upgradepage.h"
#include "tests/game/ads/AdFixture.h"

namespace menus_testing {

// The menu scene as the game builds it, over the launch scene's ad manager with its
// recording stand-ins, with tweens and a silent sound system, on a store in a temporary
// folder. The shared statics are put back to their launch values for every test.
class MenuFixture : public ads_testing::AdFixture {
 protected:
  MenuFixture();
  ~MenuFixture() override;

  // Launches (without the launch sequence) and opens the menu scene; returns its page.
  game::Menupage& openMenu();
  // Loads the menu scene again, as coming back from a level does.
  game::Menupage& reloadMenu();
  // Runs frames of 1/60 s for `seconds` of game time.
  void pass(double seconds) { runSeconds(seconds, kFrame); }

  // The pages' names in the order they came on screen (or left it), since clearEvents().
  std::vector<std::string> shown() const { return reported(engine::ev::PageShown, "page"); }
  std::vector<std::string> hidden() const { return reported(engine::ev::PageHidden, "page"); }
  // The reports as "page Menu 0" or "action Menu_Play 1", in order, since clearEvents().
  std::vector<std::string> reports() const;

  static bool isShown(const engine::Component* page) { return page && page->isActive(); }
};

}  // namespace menus_testing
