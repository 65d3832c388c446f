#include "game/level/LevelComplete.h"

namespace game {

bool LevelComplete::IsShownLvlCompelte = false;

}  // namespace game
