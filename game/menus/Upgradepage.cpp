#include "game/menus/Upgradepage.h"

namespace game {

int Upgradepage::playingCarNum = 0;

}  // namespace game
