/*
 * Sets a random hint on each showing, after checking that the list has an entry to pick.
 */
#include "game/menus/LoadingPage.h"

#include "engine/core/Random.h"
#include "engine/ui/TextLabel.h"

namespace game {

void LoadingPage::onShown() {
  engine::TextLabel* hint = Hint_txt.get();
  if (!hint || HelpText.empty()) return;
  hint->setText(HelpText[std::size_t(engine::random().range(0, int(HelpText.size())))]);
}

}  // namespace game
