/*
 * Turns the showroom's JSON list into VehicleEntry values. Both load and parse hand their result,
 * with the file name for messages, to readCatalogue, so a file and a text in memory follow the
 * same rules. A document that failed to load or has no "Vehicles" array gives an empty list;
 * faults inside the list cost a single field or entry and reading goes on.
 */
#include "game/menus/VehicleCatalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/common/ContentFile.h"

namespace game {

namespace {

bool safeName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

// Leaves `out` untouched when the field can't be read or is out of range, so the caller's default
// of 0 stays.
void readStat(ContentFields& f, std::string_view name, float& out) {
  float value = 0.f;
  if (!f.read(name, value)) return;
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
  if (!(value >= 0.f && value <= 1.f)) return f.error(name, "must be from 0 to 1");
  out = value;
}

}  // namespace

namespace {

std::vector<VehicleEntry> readCatalogue(const engine::Result<nlohmann::json>& root, const std::string& file) {
  std::vector<VehicleEntry> out;
  if (!root) return out;
  ContentFields top(root.value(), file);
  const nlohmann::json* list = top.array("Vehicles");
  top.reportUnknownFields();
  if (!list) return out;
  for (std::size_t i = 0; i < list->size(); ++i) {
    // Messages use the position in the source list, which can differ from the index in the result:
    // when entry 1 of 3 is left out, "Vehicles[2]" becomes vehicle 1.
    const std::string at = "Vehicles[" + std::to_string(i) + "]";
    if (!(*list)[i].is_object()) {
      top.error(at, "not an object");
      continue;
    }
    ContentFields f((*list)[i], file, at);
    VehicleEntry v;
    f.read("name", v.name);
    f.read("display", v.displayName);
    if (f.read("price", v.price) && v.price < 0) {
      f.error("price", "must not be below 0");
      v.price = 0;
    }
    readStat(f, "speed", v.stats.speed);
    readStat(f, "acceleration", v.stats.acceleration);
    readStat(f, "handling", v.stats.handling);
    readStat(f, "braking", v.stats.braking);
    f.reportUnknownFields();
    // Tested after the other fields are read, so the faults of an entry that is about to be left
    // out are still reported.
    if (!safeName(v.name)) {
      f.error("name", "\"" + v.name + "\" is not a vehicle name (empty, or with / or ..); the entry is left out");
      continue;
    }
    if (std::any_of(out.begin(), out.end(), [&](const VehicleEntry& e) { return e.name == v.name; })) {
      f.error("name", "\"" + v.name + "\" is listed twice; the second is left out");
      continue;
    }
    out.push_back(std::move(v));
  }
  return out;
}

}  // namespace

std::vector<VehicleEntry> VehicleCatalogue::load(const std::string& path) {
  return readCatalogue(loadContentObject(path), path);
}

std::vector<VehicleEntry> VehicleCatalogue::parse(std::string_view text, const std::string& file) {
  return readCatalogue(parseContentObject(text, file), file);
}

}  // namespace game
