#pragma once

#include <string>
#include <string_view>

#include "game/ads/Ad_Configs.h"

namespace game {

// Reads the values stored in the ad configuration asset, the content file
// content/ads/Ad_Configs.json: one JSON object whose fields are the asset's, by name, with
// the two tables as lists of {"CurrentAction"/"CurrentPage": label, "IsActive": flag} in
// enumeration order. Every field must be there. A problem is reported naming the file and
// the field, and that field keeps the value of a freshly created asset; a file that cannot
// be read or parsed gives a fresh asset.
class AdConfigsFile {
 public:
  // Where the asset sits under the content folder.
  static constexpr std::string_view kContentPath = "ads/Ad_Configs.json";

  static Ad_Configs load(const std::string& path);
  // `file` names the source in reports.
  static Ad_Configs parse(std::string_view text, const std::string& file);
};

}  // namespace game
