#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "game/common/ContentFields.h"

namespace game {

// The largest content file the game reads: anything bigger is a mistake, not content.
inline constexpr std::size_t kMaxContentBytes = std::size_t{4} << 20;

// The top-level JSON object of a content file. Every way this can fail is the content
// reader's ordinary error, reported with Log::report and returned as the error value, naming
// the file and what is wrong: something other than a regular file there ("x.json: is a
// directory, not a file"), a file larger than kMaxContentBytes, one that cannot be read,
// text that is not JSON ("x.json: line 3, column 14: number overflow parsing '1e400'", a
// number beyond a double's range included), JSON that is not an object.
engine::Result<nlohmann::json> loadContentObject(const std::string& path);
// The same for text already in memory; `file` names it in reports.
engine::Result<nlohmann::json> parseContentObject(std::string_view text, const std::string& file);

// The skeleton every content record shares: the record starts from its defaults, `read`
// fills it from the fields of the file's top-level object (a ContentFields over it, with
// `missing` saying whether a field left out is a mistake), then the fields nothing asked for
// are reported. A file that could not be read or parsed gives the defaults.
//   Tuning t = readContentRecord<Tuning>(loadContentObject(path), path, Missing::Allowed,
//                                        [](ContentFields& f, Tuning& t) { f.read("mass", t.mass); });
template <class Record, class Read>
Record readContentRecord(const engine::Result<nlohmann::json>& root, const std::string& file,
                         ContentFields::Missing missing, Read read) {
  Record record{};
  if (!root) return record;
  ContentFields fields(root.value(), file, {}, missing);
  read(fields, record);
  fields.reportUnknownFields();
  return record;
}

}  // namespace game
