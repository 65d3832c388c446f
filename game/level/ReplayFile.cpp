/*
 * Turns a recorded run into JSON and back, and tells whether the content it was recorded on is
 * still the same. The 64-bit hashes travel as hex text, the seed and the other figures as JSON
 * numbers. load() checks only the form of the file; comparing the fingerprints is left to
 * whyNotPlayable(), which hashes the course and tuning files afresh.
 */
#include "game/level/ReplayFile.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/FileReading.h"
#include "game/common/ContentFile.h"
#include "game/common/ContentFolder.h"
#include "game/level/ContentHash.h"
#include "game/level/WorldHash.h"

namespace game {

namespace {

using nlohmann::json;
using Loaded = engine::Result<ReplayFile>;

// Throws when the text does not start with a hex number or the number is too large; load() calls
// it inside its try, so both end as a failed result.
std::uint64_t fromHex(const std::string& text) { return std::stoull(text, nullptr, 16); }

}  // namespace

std::uint64_t ReplayFile::hashOf(const std::string& contentFile) {
  auto bytes = engine::readRegularFile(contentPath(contentFile), kMaxContentBytes);
  // A file that has vanished since the recording hashes to 0, so whyNotPlayable() counts it as
  // changed, provided its recorded hash was not 0.
  if (!bytes) return 0;
  ContentHash h;
  h.add(bytes.value());
  return h.value();
}

std::string ReplayFile::tuningOf(const std::string& vehicle) { return "vehicles/" + vehicle + ".json"; }

std::string ReplayFile::whyNotPlayable() const {
  if (hashOf(course) != courseHash)
    return "the course " + course + " has changed since the run was recorded (its hash is " +
           WorldHash::hex(hashOf(course)) + ", the replay's " + WorldHash::hex(courseHash) + ")";
  if (hashOf(tuningOf(vehicle)) != tuningHash)
    return "the tuning of " + vehicle + " (" + tuningOf(vehicle) + ") has changed since the run was recorded";
  return {};
}

engine::Result<bool> ReplayFile::save(const std::string& path) const {
  json tape = json::array();
  // A step is stored by position, without names, so this order must match the indexes load()
  // reads: full gas with boost becomes [1.0,0.0,0.0,0.0,1].
  for (const TapeStep& s : steps) tape.push_back({s.forward, s.back, s.steer, s.handbrake, s.boost ? 1 : 0});
  const json file = {{"level", level},
                     {"vehicle", vehicle},
                     {"course", course},
                     {"courseHash", WorldHash::hex(courseHash)},
                     {"tuningHash", WorldHash::hex(tuningHash)},
                     {"seed", seed},
                     {"frameTime", frameTime},
                     {"end", {{"seconds", seconds}, {"stars", stars}, {"crashes", crashes}, {"worldHash", WorldHash::hex(worldHash)}}},
                     {"steps", tape}};
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << file.dump() << '\n';
  // Flushed before the test, because a short file may sit in the stream's buffer until then and a
  // full disk would go unnoticed.
  out.flush();
  if (!out) return engine::Result<bool>::failure("--record: cannot write " + path);
  return true;
}

Loaded ReplayFile::load(const std::string& path) {
  auto content = loadContentObject(path);  // reports what is wrong with the file itself
  if (!content) return Loaded::failure(content.error());
  const json& f = content.value();
  try {
    ReplayFile r;
    r.level = f.at("level").get<int>();
    r.vehicle = f.at("vehicle").get<std::string>();
    r.course = f.at("course").get<std::string>();
    r.courseHash = fromHex(f.at("courseHash").get<std::string>());
    r.tuningHash = fromHex(f.at("tuningHash").get<std::string>());
    r.seed = f.at("seed").get<std::uint64_t>();
    r.frameTime = f.at("frameTime").get<float>();
    const json& end = f.at("end");
    r.seconds = end.at("seconds").get<double>();
    r.stars = end.at("stars").get<int>();
    r.crashes = end.at("crashes").get<int>();
    r.worldHash = fromHex(end.at("worldHash").get<std::string>());
    for (const json& s : f.at("steps")) {
      // The size is tested first because indexing a const JSON array does not check its bounds.
      if (!s.is_array() || s.size() != 5) return Loaded::failure(path + ": steps: each step is 5 numbers");
      r.steps.push_back({s[0].get<float>(), s[1].get<float>(), s[2].get<float>(), s[3].get<float>(), s[4].get<int>() != 0});
    }
    // Put as "not inside the range" so that a NaN would be refused too; 0.02 passes, 0.3 does not.
    if (!(r.frameTime >= 0.001f && r.frameTime <= 0.25f)) return Loaded::failure(path + ": frameTime: not 0.001 to 0.25");
    return r;
  } catch (const std::exception& e) {  // a missing field, one of the wrong kind, a hash that is not hex
    return Loaded::failure(path + ": not a replay: " + e.what());
  }
}

}  // namespace game
