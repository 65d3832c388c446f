#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The names of the vehicle tuning files (content/vehicles/<name>.json) in name order:
// the motorbikes' (names containing "Bike") or the cars' (every other name). A folder
// that cannot be read is reported and gives none.
std::vector<std::string> vehicleFileNames(bool bikes);
// The path of a vehicle's tuning file.
std::string vehicleFilePath(std::string_view name);

}  // namespace game
