/*
 * Builds a CourseFile from JSON, read from a path or given as text; both ways meet in
 * CourseFile::read. That function takes the top-level fields, the spawn, the environment and the
 * bot, then sends each entry of "pieces" through readPiece, which checks it and lays out its
 * repeats. Problems come in two weights: most are reported and cost a field or a piece, while a
 * missing or malformed spawn or list of pieces ends the reading with an error value. checkWhole
 * runs last, because it counts the finished pieces.
 */
#include "game/level/CourseFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "game/common/ContentFields.h"
#include "game/common/ContentFile.h"
#include "game/common/ContentFolder.h"
#include "game/level/CourseFields.h"
#include "game/level/CourseTags.h"

namespace game {

namespace {

using glm::vec3;
using nlohmann::json;
using Course = engine::Result<CourseFile>;

bool has(const json& record, std::string_view name) { return record.contains(name); }

void report(const std::string& file, const std::string& where, std::string_view problem) {
  engine::Log::report(engine::LogLevel::Error, file + ": " + where + ": " + std::string(problem));
}

// A field that may be left out but, when there, must be right: false only when it is wrong.
bool readOptionalVec3(ContentFields& f, const json& record, std::string_view name, vec3& out) {
  // An absent field counts as good and leaves `out` alone, so the default the caller put there
  // stands.
  return !has(record, name) || readVec3(f, name, out);
}

bool readOptionalSize(ContentFields& f, const json& record, std::string_view name, vec3& out) {
  // Read into a copy, so that a well-formed but unusable size such as [4, 0, 1] does not overwrite
  // the default in `out`.
  vec3 size = out;
  if (!readOptionalVec3(f, record, name, size)) return false;
  if (!(size.x > 0.f && size.y > 0.f && size.z > 0.f)) {
    f.error(name, "must be above 0 on every axis");
    return false;
  }
  out = size;
  return true;
}

// `body` arrives holding the defaults of the piece's kind, so a record that gives only "mass"
// changes only the mass, and a rejected mass or drag leaves the kind's value.
void readBody(ContentFields& f, const json& record, PieceBody& body) {
  ContentFields b(record, f.file(), f.fieldPath("body"), ContentFields::Missing::Allowed);
  b.readEnum("type", body.type);
  readChecked(b, "mass", body.mass, [](float m) { return m > 0.f; }, "must be above 0");
  b.read("gravity", body.gravity);
  readChecked(b, "drag", body.drag, [](float d) { return d >= 0.f; }, "must not be below 0");
  b.reportUnknownFields();
}

void readVolume(ContentFields& f, const json& record, CoursePiece& piece) {
  ContentFields t(record, f.file(), f.fieldPath("trigger"), ContentFields::Missing::Allowed);
  vec3 offset(0.f), size(1.f);
  if (has(record, "offset") && readVec3(t, "offset", offset)) piece.triggerOffset = offset;
  // The test for presence is needed here: readOptionalSize also returns true for an absent field,
  // and the placeholder size of 1 would then be stored as if the file had given it.
  if (has(record, "size") && readOptionalSize(t, record, "size", size)) piece.triggerSize = size;
  t.reportUnknownFields();
}

void readProps(ContentFields& f, const json& record, CoursePiece& piece) {
  // The json object is walked in key order, so the props end up sorted by name, not in the order
  // they were written. Names are not checked here.
  for (const auto& [name, settings] : record.items()) {
    const std::string at = f.fieldPath("props") + "." + name;
    if (!settings.is_object()) {
      f.error("props." + name, "not an object");
      continue;
    }
    piece.props.push_back({name, PieceSettings(settings, f.file(), at)});
  }
}

// `count` includes the piece itself, so 1 adds no copy, and `offset` is the step from one copy to
// the next.
struct Repeat {
  int count = 1;
  vec3 offset{0.f};
};

// The repeats of a piece; nothing when one of them is wrong (reported).
std::optional<std::vector<Repeat>> readRepeats(ContentFields& f, const json& list) {
  std::vector<Repeat> repeats;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string at = "repeat[" + std::to_string(i) + "]";
    if (!list[i].is_object()) {
      f.error(at, "not an object");
      return std::nullopt;
    }
    ContentFields r(list[i], f.file(), f.fieldPath(at), ContentFields::Missing::Error);
    Repeat repeat;
    // Both fields are required. One bad entry gives up the whole list, and readPiece then skips
    // the piece rather than lay out part of a pattern.
    if (!r.read("count", repeat.count) || !readVec3(r, "offset", repeat.offset)) return std::nullopt;
    if (repeat.count < 1 || repeat.count > CourseFile::kMaxPieces) {
      r.error("count", "must be from 1 to " + std::to_string(CourseFile::kMaxPieces));
      return std::nullopt;
    }
    r.reportUnknownFields();
    repeats.push_back(repeat);
  }
  return repeats;
}

// The trigger kind's volume must be one course logic can hear.
bool checkTrigger(ContentFields& f, const CoursePiece& piece, bool named) {
  // A name containing the wall word is enough for the trigger to be heard, so it also spares an
  // unfamiliar tag the report below.
  const bool wallByName = piece.name.find(tags::kWalltrigger) != std::string::npos;
  // `named` is needed because piece.name already holds the kind's default, "Trigger", and so
  // cannot tell whether the file gave a name.
  if (piece.tag.empty() && !named) {
    f.error("tag", "a trigger needs a tag or a name");
    return false;
  }
  if (!piece.tag.empty() && !tags::isTriggerTag(piece.tag) &&
      piece.tag.find(tags::kWalltrigger) == std::string::npos && !wallByName)
    f.error("tag", "\"" + piece.tag + "\" is not a tag the course reacts to");  // kept: it may be meant
  return true;
}

// One entry of "pieces": its copies, or nothing when it is skipped (reported).
std::optional<std::vector<CoursePiece>> readPiece(const json& item, const std::string& file, const std::string& where,
                                                  std::size_t room) {
  if (!item.is_object()) {
    report(file, where, "not an object; the piece is skipped");
    return std::nullopt;
  }
  ContentFields f(item, file, where, ContentFields::Missing::Allowed);
  CoursePiece piece;
  piece.where = where;
  if (!has(item, "kind")) f.error("kind", "missing");
  if (!f.readEnum("kind", piece.kind)) {
    report(file, where, "the piece is skipped");
    return std::nullopt;
  }
  const PieceKindDefaults& d = defaultsOf(piece.kind);
  // The kind's defaults go in before the other fields are read, so whatever the file leaves out
  // keeps them. This is why "kind" has to be read first.
  piece.name = d.objectName;
  piece.size = d.size;
  piece.material = d.material;
  piece.body = d.body;

  const bool named = f.read("name", piece.name);
  if (d.takesTag) f.read("tag", piece.tag);
  bool placed = readOptionalVec3(f, item, "position", piece.pose.position);
  // The read stands left of && so that it runs even when `placed` is already false; the other way
  // round, a bad position would hide a bad rotation or size. The lines below keep the same order.
  placed = readOptionalVec3(f, item, "rotation", piece.pose.rotation) && placed;
  placed = readOptionalSize(f, item, "size", piece.size) && placed;
  if (!d.material.empty()) f.read("material", piece.material);
  if (d.takesBody)
    if (const json* body = f.object("body")) readBody(f, *body, piece.body);
  if (d.hasOwnVolume)
    if (const json* volume = f.object("trigger")) readVolume(f, *volume, piece);
  if (const json* settings = f.object("settings")) piece.settings = PieceSettings(*settings, file, f.fieldPath("settings"));
  if (const json* props = f.object("props")) readProps(f, *props, piece);
  std::vector<Repeat> repeats;
  if (const json* list = f.array("repeat")) {
    auto read = readRepeats(f, *list);
    placed = placed && read.has_value();
    if (read) repeats = std::move(*read);
  }
  if (piece.kind == PieceKind::trigger) placed = checkTrigger(f, piece, named) && placed;
  f.reportUnknownFields();
  // Only now is the piece given up, after all its fields were read, so one load reports everything
  // wrong with it.
  if (!placed) {
    report(file, where, "the piece is skipped");
    return std::nullopt;
  }

  std::size_t copies = 1;
  for (const Repeat& r : repeats) {
    copies *= std::size_t(r.count);  // both at most kMaxPieces: no overflow before the test
    // `room` is what the course has left, not the full limit: with 19990 pieces laid out, a grid
    // of 4 by 3 makes 12, more than the 10 that remain, and the whole piece is skipped.
    if (copies > room) {
      f.error("repeat", "makes more pieces than the " + std::to_string(CourseFile::kMaxPieces) +
                            " a course may hold; the piece is skipped");
      return std::nullopt;
    }
  }
  std::vector<CoursePiece> out;
  out.reserve(copies);
  for (std::size_t n = 0; n < copies; ++n) {
    CoursePiece copy = piece;
    // Splits n into one step number per repeat, the first repeat running fastest. With counts 3
    // and 2 there are 6 copies; n = 4 gives 4 % 3 = 1 step of the first offset, then 4 / 3 = 1 and
    // 1 % 2 = 1 step of the second. n = 0 takes no steps and stays at the piece's own position.
    std::size_t rest = n;
    for (const Repeat& r : repeats) {
      copy.pose.position += float(rest % std::size_t(r.count)) * r.offset;
      rest /= std::size_t(r.count);
    }
    // Reports can then tell copies apart: the first keeps "pieces[3]", the second is
    // "pieces[3]#2".
    if (n > 0) copy.where = where + "#" + std::to_string(n + 1);
    out.push_back(std::move(copy));
  }
  return out;
}

// Puts the same problem in the log and in the error value, for the caller to return at once.
Course refuse(ContentFields& f, std::string_view field, std::string_view problem) {
  f.error(field, problem);
  return Course::failure(f.file() + ": " + f.fieldPath(field) + ": " + std::string(problem));
}

void readEnvironment(ContentFields& f, const json& record, CourseEnvironment& env) {
  ContentFields e(record, f.file(), "environment", ContentFields::Missing::Allowed);
  e.readEnum("light", env.light);
  const auto notNegative = [](float m) { return m >= 0.f; };
  readChecked(e, "fogStart", env.fogStart, notNegative, "must not be below 0");
  readChecked(e, "fogEnd", env.fogEnd, notNegative, "must not be below 0");
  // Tested after both reads, since one value alone can clash with the other's default: a fogStart
  // of 500 without a fogEnd meets 400, and both go back to 60 and 400.
  if (!(env.fogEnd > env.fogStart)) {
    e.error("fogEnd", "must be beyond fogStart; both keep their defaults");
    env.fogStart = CourseEnvironment{}.fogStart;
    env.fogEnd = CourseEnvironment{}.fogEnd;
  }
  e.reportUnknownFields();
}

// The pieces' checks that need them all: the star count and a way to finish.
void checkWhole(ContentFields& f, CourseFile& c) {
  const auto count = [&](PieceKind k) {
    return int(std::count_if(c.pieces.begin(), c.pieces.end(), [k](const CoursePiece& p) { return p.kind == k; }));
  };
  // Copies made by "repeat" count and skipped pieces do not. The pieces win over the number in the
  // file, so that the total matches the stars that are really there: 5 written and 4 laid out
  // become 4.
  if (const int stars = count(PieceKind::star); stars != c.stars) {
    f.error("stars", std::to_string(c.stars) + " but the course has " + std::to_string(stars) + " star pieces; " +
                         std::to_string(stars) + " it is");
    c.stars = stars;
  }
  // Reported only; the course still loads.
  if (count(PieceKind::finish) == 0) f.error("pieces", "no finish: the level cannot be completed");
}

}  // namespace

// Level 7 asks contentPath for "courses/7.json".
std::string CourseFile::pathOf(int level) {
  return contentPath(std::string(kFolder) + "/" + std::to_string(level) + ".json");
}

Course CourseFile::load(const std::string& path) { return read(loadContentObject(path), path); }

Course CourseFile::parse(std::string_view text, const std::string& file) {
  return read(parseContentObject(text, file), file);
}

Course CourseFile::read(const engine::Result<nlohmann::json>& content, const std::string& file) {
  // A file that could not be loaded or parsed arrives here as an error, which is passed on
  // unchanged.
  if (!content) return Course::failure(content.error());
  const json& root = content.value();
  ContentFields f(root, file, {}, ContentFields::Missing::Allowed);
  CourseFile c;
  c.file = file;

  f.read("name", c.name);
  // Missing fields are allowed for this record as a whole, so the ones a course ought to have are
  // tested by hand. Without a reward the course still loads and pays the default of 0.
  if (!has(root, "reward")) f.error("reward", "missing");
  readChecked(f, "reward", c.reward, [](int r) { return r >= 0; }, "must not be below 0");
  if (!has(root, "stars")) f.error("stars", "missing");
  readChecked(f, "stars", c.stars, [](int s) { return s >= 0; }, "must not be below 0");
  f.read("targetCount", c.targetCount);

  if (!has(root, "spawn")) return refuse(f, "spawn", "missing: the course has no start");
  const json* spawn = f.object("spawn");
  if (!spawn) return Course::failure(file + ": spawn: not an object");
  ContentFields s(*spawn, file, "spawn", ContentFields::Missing::Allowed);
  if (!has(*spawn, "position")) return refuse(s, "position", "missing: the course has no start");
  // The rotation may be left out, but a malformed one refuses the level just as a bad position
  // does, since there is no other start to fall back on.
  if (!readVec3(s, "position", c.spawn.position) || !readOptionalVec3(s, *spawn, "rotation", c.spawn.rotation))
    return Course::failure(file + ": spawn: not a pose");
  s.read("onFoot", c.spawnOnFoot);
  s.reportUnknownFields();

  if (const json* env = f.object("environment")) readEnvironment(f, *env, c.environment);
  if (const json* bot = f.object("bot")) c.bot = BotRoute::read(f, *bot);

  if (!has(root, "pieces")) return refuse(f, "pieces", "missing: the course has nothing in it");
  const json* pieces = f.array("pieces");
  if (!pieces) return Course::failure(file + ": pieces: not a list");
  for (std::size_t i = 0; i < pieces->size(); ++i) {
    const std::size_t room = std::size_t(kMaxPieces) - c.pieces.size();
    auto piece = readPiece((*pieces)[i], file, "pieces[" + std::to_string(i) + "]", room);
    // A skipped piece adds nothing and does not stop the loop. Even a list whose entries are all
    // skipped gives a course, one with no pieces.
    if (piece) std::move(piece->begin(), piece->end(), std::back_inserter(c.pieces));
  }
  f.reportUnknownFields();
  checkWhole(f, c);
  return c;
}

}  // namespace game
