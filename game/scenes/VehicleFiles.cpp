/*
 * Lists the tuning files of one vehicle class and builds the path of a single file. The listed
 * names carry no folder or extension, so one can be passed straight to vehicleFilePath.
 */
#include "game/scenes/VehicleFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "game/common/ContentFolder.h"
#include "game/vehicles/BikeTuning.h"

namespace game {

std::vector<std::string> vehicleFileNames(bool bikes) {
  namespace fs = std::filesystem;
  const fs::path folder = contentPath(BikeTuning::kFolder);
  std::vector<std::string> names;
  std::error_code ec;
  // With an error code the constructor does not throw; on failure the loop has no entries and ec
  // is reported below.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const fs::path& file = entry.path();
    // Case counts: a stem "dirtbike" is listed with the cars.
    const bool isBike = file.stem().string().find("Bike") != std::string::npos;
    if (file.extension() == ".json" && isBike == bikes) names.push_back(file.stem().string());
  }
  if (ec) engine::Log::report(engine::LogLevel::Error, folder.string() + ": cannot be read (" + ec.message() + ")");
  // Directory iteration has no set order.
  std::sort(names.begin(), names.end());
  return names;
}

std::string vehicleFilePath(std::string_view name) {
  return contentPath(std::string(BikeTuning::kFolder) + "/" + std::string(name) + ".json");
}

}  // namespace game
