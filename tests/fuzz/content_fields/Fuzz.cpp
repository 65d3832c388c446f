// Content files from random bytes: the loading helper, every kind of field read, and the
// game's content readers. Nothing may crash; every fault is a report.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/ads/AdConfigsFile.h"
#include "game/ads/AdEnums.h"
#include "game/ads/AdManagerSettings.h"
#include "game/common/ContentFile.h"
#include "game/level/CourseFile.h"
#include "game/vehicles/BikeTuning.h"

namespace {

// Reads every field of `object` as every kind, and walks into nested objects and lists.
void readEveryWay(const nlohmann::json& object, const std::string& path, int depth) {
  game::ContentFields fields(object, "fuzz.json", path);
  for (const auto& [key, value] : object.items()) {
    int i = 0;
    float f = 0;
    bool b = false;
    std::string s;
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> texts;
    game::e_publisher publisher{};
    fields.read(key, i);
    fields.read(key, f);
    fields.read(key, b);
    fields.read(key, s);
    fields.read(key, ints);
    fields.read(key, floats);
    fields.read(key, texts);
    fields.readEnum(key, publisher);
    if (depth > 8) continue;
    if (const nlohmann::json* inner = fields.object(key)) readEveryWay(*inner, fields.fieldPath(key), depth + 1);
    if (const nlohmann::json* list = fields.array(key))
      for (const nlohmann::json& item : *list)
        if (item.is_object()) readEveryWay(item, fields.fieldPath(key) + "[]", depth + 1);
  }
  fields.reportUnknownFields();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::setStderr(false);
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto root = game::parseContentObject(text, "fuzz.json")) readEveryWay(root.value(), {}, 0);
  game::AdConfigsFile::parse(text, "Ad_Configs.json");
  game::AdManagerSettings::parse(text, "AdManager.json");
  game::BikeTuning::parse(text, "Bike1.json");
  game::CourseFile::parse(text, "1.json");
  return 0;
}
