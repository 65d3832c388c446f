#pragma once

#include <cstdint>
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

  // Whether finding a damaged or foreign file may move it aside: only for a store that
  // writes (the game, `prefs set`); a command that only reads leaves every file as it is.
  enum class Access { ReadWrite, ReadOnly };

  explicit SettingsFile(std::string path, Access access = Access::ReadWrite);
  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  const std::string& path() const { return path_; }
  bool exists() const;

  // Reads every value of an existing file. A damaged file, or one that is not ours, is
  // moved aside (reported) and an empty set of values comes back (with ReadOnly access it
  // is left where it is and is a failure). A file that can only be read, or one of a newer
  // format than this game's, is read without changing anything on disk, not even side
  // files (reported), and later writes fail. One that cannot be read for another reason
  // (permissions, I/O, not a regular file) is a failure and is left where it is.
  Result<SettingsValues> load();

  // Writes the changes in one transaction (after removing every key when `removeAll`),
  // creating the folder and the file when they are missing.
  Result<bool> apply(const std::vector<Change>& changes, bool removeAll);

  // Adds `by` to the integer under `key` in the file, in one statement, so that processes
  // counting on the same file lose no count; a missing key, or one holding a text, counts
  // from `fallback`. The sum saturates at the 32-bit limits. Gives the new value.
  Result<std::int32_t> add(const std::string& key, std::int32_t by, std::int32_t fallback);

  // Closes the connection (it is opened again when needed).
  void close();

 private:
  enum class Health { Ours, Empty, Foreign, Damaged, Newer };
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
  void noteNewerFormat(const std::string& version);
  void removeStaleSideFiles();
  std::string lastError() const;

  std::string path_;
  Access access_;
  std::string newerFormat_;  // why the file may not be written: a newer format (empty: none seen)
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* removeAll_ = nullptr;
  sqlite3_stmt* add_ = nullptr;
};

}  // namespace engine
