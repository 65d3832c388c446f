#pragma once

#include <cstdint>

namespace game {

// The kind of a vehicle, as its record says.
enum class Vehicletype : std::int32_t { Car = 0, Bike = 1 };

}  // namespace game
