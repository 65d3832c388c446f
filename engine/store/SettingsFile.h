#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/store/SettingsValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The settings store's file: one SQLite database with one table of keys and values.
// Every write is one transaction, committed with a full sync before it returns, so a
// value written survives the process being killed right after. Keys and values only ever
// travel as bound parameters. A second process may use the same file: writers wait for
// each other (busy timeout) instead of failing at once.
class SettingsFile {
 public:
  // One key to bring in line with memory: a value to write, or nothing to remove it.
  struct Change {
    std::string key;
    std::optional<SettingsValue> value;
  };

  explicit SettingsFile(std::string path);
  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  const std::string& path() const { return path_; }
  bool exists() const;

  // Reads every value of an existing file. A damaged file, or one that is not ours, is
  // moved aside (reported) and an empty set of values comes back. A file that can only
  // be read is read as it stands on disk (reported); one that cannot be read for another
  // reason (permissions, I/O) is a failure and is left where it is.
  Result<SettingsValues> load();

  // Writes the changes in one transaction (after removing every key when `removeAll`),
  // creating the folder and the file when they are missing.
  Result<bool> apply(const std::vector<Change>& changes, bool removeAll);

  // Closes the connection (it is opened again when needed).
  void close();

 private:
  enum class Health { Ours, Empty, Foreign, Damaged };
  struct Inspection {
    Health health;
    std::string detail;  // what is wrong with a damaged or foreign file
  };
  Result<bool> open(bool create);
  Result<Inspection> inspect();
  Result<bool> connectForWrites();
  Result<SettingsValues> readAll();
  Result<SettingsValues> loadReadOnly(const std::string& whyNotWritable);
  Result<bool> createSchema();
  Result<bool> prepareWrites();
  Result<bool> setAside(const Inspection& why);
  Result<bool> fail(const std::string& what);
  std::string lastError() const;

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* removeAll_ = nullptr;
};

}  // namespace engine
