#include "game/menus/Levelselection.h"

namespace game {

int Levelselection::Currentlevel = 0;
int Levelselection::Levelreward = 0;

}  // namespace game
