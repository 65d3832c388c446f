#include "game/vehicles/Instantiateplayervehilce.h"

namespace game {

std::string Instantiateplayervehilce::Selectedvehiclename = "Car1";

}  // namespace game
