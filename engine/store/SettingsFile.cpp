#include "engine/store/SettingsFile.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <thread>

#include <unistd.h>

#include "engine/core/FileReading.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Marks the file as ours (the header's application id), so that a database of some other
// program found at our path is recognised and set aside instead of being written into.
constexpr int kApplicationId = 0x53545244;
constexpr int kFormatVersion = 1;
// How long a write waits for another process that holds the file.
constexpr int kBusyTimeoutMs = 5000;

// One statement used once, finalised whatever happens.
class Query {
 public:
  Query(sqlite3* db, const char* sql) : prepared_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK) {
    rc_ = prepared_ ? SQLITE_OK : sqlite3_errcode(db);
  }
  ~Query() { sqlite3_finalize(stmt_); }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  bool prepared() const { return prepared_; }
  // SQLITE_ROW, SQLITE_DONE or an error code (the preparation's, when it failed).
  int step() { return prepared_ ? (rc_ = sqlite3_step(stmt_)) : rc_; }
  int code() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  bool prepared_;
  int rc_;
};

bool isDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string columnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, std::size_t(sqlite3_column_bytes(stmt, column))) : std::string();
}

// "20260101T100000Z": when a file was set aside, in UTC, safe in a file name.
std::string fileStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
  return text;
}

// A file path as the path of a "file:" address: the characters that end or escape it encoded.
std::string uriPath(const std::string& path) {
  std::string out;
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

// The files SQLite keeps next to a database while it is in use.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

}  // namespace

SettingsFile::SettingsFile(std::string path, Access access) : path_(std::move(path)), access_(access) {}

SettingsFile::~SettingsFile() { close(); }

bool SettingsFile::exists() const {
  std::error_code ec;
  return fs::exists(path_, ec);
}

void SettingsFile::close() {
  for (sqlite3_stmt** stmt : {&upsert_, &remove_, &removeAll_, &add_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::string SettingsFile::lastError() const { return db_ ? sqlite3_errmsg(db_) : "the file is not open"; }

Result<bool> SettingsFile::fail(const std::string& what) {
  std::string why = what + ": " + lastError();
  // A writer that only waited too long keeps its connection; any other fault reopens
  // (and looks at the file again) on the next attempt.
  if (!db_ || (sqlite3_errcode(db_) & 0xff) != SQLITE_BUSY) close();
  return Result<bool>::failure(std::move(why));
}

Result<bool> SettingsFile::open(bool create) {
  if (db_) return true;
  // SQLite would open a FIFO and then wait on it for ever.
  if (const std::string what = notARegularFile(path_); !what.empty())
    return Result<bool>::failure("it is " + what + ", not a file");
  if (create) {
    const fs::path folder = fs::path(path_).parent_path();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) return Result<bool>::failure("cannot create the folder " + folder.string() + ": " + ec.message());
  }
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    close();
    return Result<bool>::failure("cannot open the file: " + why);
  }
  // SQLite falls back to reading a file it may not write without saying so; reading it
  // that way would leave its side files behind with the file's read-only mode, and every
  // later write would fail on them.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    close();
    return Result<bool>::failure("this user may not write the file");
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  return true;
}

void SettingsFile::removeStaleSideFiles() {
  // Side files an earlier reader left read-only, with no changes in them (the log is empty):
  // they hold nothing, and while they stay no write gets through.
  const std::string wal = path_ + "-wal", shm = path_ + "-shm";
  std::error_code ec;
  if (::access(path_.c_str(), W_OK) != 0 || !fs::exists(wal, ec) || fs::file_size(wal, ec) != 0 || ec) return;
  if (::access(wal.c_str(), W_OK) == 0 && (!fs::exists(shm, ec) || ::access(shm.c_str(), W_OK) == 0)) return;
  fs::remove(wal, ec);
  fs::remove(shm, ec);
  Log::report(LogLevel::Warning, "settings store: removed the empty side files of " + path_ +
                                     " that could not be written (left by an earlier read)");
}

Result<SettingsFile::Inspection> SettingsFile::inspect() {
  using R = Result<Inspection>;
  // One read transaction, so a process creating the file meanwhile is seen whole or not at all.
  if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return R::failure(lastError());
  auto finish = [this](R result) {
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    return result;
  };
  auto errorOf = [&](const Query& q) {
    if (isDamage(q.code())) return finish(Inspection{Health::Damaged, lastError()});
    return finish(R::failure("cannot read the file: " + lastError()));
  };

  Query check(db_, "PRAGMA quick_check");
  if (check.step() != SQLITE_ROW) return errorOf(check);
  if (std::string verdict = columnText(check.get(), 0); verdict != "ok")
    return finish(Inspection{Health::Damaged, verdict});

  Query appId(db_, "PRAGMA application_id");
  if (appId.step() != SQLITE_ROW) return errorOf(appId);
  const int id = sqlite3_column_int(appId.get(), 0);

  Query objects(db_, "SELECT count(*) FROM sqlite_master");
  if (objects.step() != SQLITE_ROW) return errorOf(objects);
  if (sqlite3_column_int(objects.get(), 0) == 0) return finish(Inspection{Health::Empty, {}});
  if (id != kApplicationId) return finish(Inspection{Health::Foreign, "it belongs to another program"});

  Query version(db_, "PRAGMA user_version");
  if (version.step() != SQLITE_ROW) return errorOf(version);
  if (const int v = sqlite3_column_int(version.get(), 0); v > kFormatVersion)
    return finish(Inspection{Health::Newer, "version " + std::to_string(v)});

  Query table(db_, "SELECT key, value FROM settings LIMIT 0");
  // Only a missing table or column is damage; a lock or an I/O fault says nothing about the file.
  if (!table.prepared() && (table.code() & 0xff) == SQLITE_ERROR)
    return finish(Inspection{Health::Damaged, "its table of settings is missing"});
  if (!table.prepared()) return errorOf(table);
  return finish(Inspection{Health::Ours, {}});
}

Result<bool> SettingsFile::createSchema() {
  // The write-ahead log lets one process read while another writes. Switching to it takes
  // the file for a moment and does not wait for a second process doing the same, so it is
  // tried again for as long as a write would wait.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
  int rc;
  while ((rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr)) != SQLITE_OK &&
         (rc & 0xff) == SQLITE_BUSY && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (rc != SQLITE_OK) return fail("cannot set up the file");
  const std::string sql = "BEGIN IMMEDIATE;"
                          "PRAGMA application_id=" + std::to_string(kApplicationId) + ";"
                          "PRAGMA user_version=" + std::to_string(kFormatVersion) + ";"
                          // An untyped value column keeps 42 and "42" apart.
                          "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                          "COMMIT;";
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    auto failed = fail("cannot set up the file");
    if (db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return failed;
  }
  return true;
}

Result<bool> SettingsFile::prepareWrites() {
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&upsert_, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)"},
      {&remove_, "DELETE FROM settings WHERE key = ?1"},
      {&removeAll_, "DELETE FROM settings"},
      // One statement, so two processes counting at once both count. A value that is not a
      // 32-bit integer reads as missing, as it does in memory.
      {&add_, "INSERT INTO settings(key, value) VALUES(?1, max(-2147483648, min(2147483647, ?3 + ?2))) "
              "ON CONFLICT(key) DO UPDATE SET value = max(-2147483648, min(2147483647, ?2 + "
              "CASE WHEN typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647 "
              "THEN value ELSE ?3 END)) RETURNING value"},
  };
  for (const auto& [stmt, sql] : statements)
    if (sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr) != SQLITE_OK) return fail("cannot prepare a write");
  return true;
}

Result<bool> SettingsFile::setAside(const Inspection& why) {
  close();
  const bool foreign = why.health == Health::Foreign;
  const std::string what = (foreign ? "is not a settings store (" : "is damaged (") + why.detail + ")";
  const std::string base = path_ + (foreign ? ".foreign-" : ".damaged-") + fileStamp();
  std::string aside = base;
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  fs::rename(path_, aside, ec);
  if (ec) return Result<bool>::failure("the file " + what + " and cannot be moved aside: " + ec.message());
  // Its journal and log go with it: left here they would be replayed into the fresh store.
  for (const char* suffix : kCompanionSuffixes) {
    const std::string companion = path_ + suffix;
    if (!fs::exists(companion, ec)) continue;
    fs::rename(companion, aside + suffix, ec);
    if (ec && !fs::remove(companion, ec))
      return Result<bool>::failure("cannot move " + companion + " aside: " + ec.message());
  }
  Log::report(LogLevel::Error, "settings store: " + path_ + " " + what + "; moved it to " + aside +
                                   " and started a fresh store");
  return true;
}

Result<SettingsValues> SettingsFile::readAll() {
  using R = Result<SettingsValues>;
  SettingsValues values;
  Query rows(db_, "SELECT key, value FROM settings");
  int rc;
  while ((rc = rows.step()) == SQLITE_ROW) {
    std::string key = columnText(rows.get(), 0);
    const int type = sqlite3_column_type(rows.get(), 1);
    const sqlite3_int64 number = type == SQLITE_INTEGER ? sqlite3_column_int64(rows.get(), 1) : 0;
    if (type == SQLITE_TEXT) {
      values.insert_or_assign(std::move(key), columnText(rows.get(), 1));
    } else if (type == SQLITE_INTEGER && number >= std::numeric_limits<std::int32_t>::min() &&
               number <= std::numeric_limits<std::int32_t>::max()) {
      values.insert_or_assign(std::move(key), std::int32_t(number));
    } else {
      // Only an outside edit puts such a value here; its key reads as missing.
      Log::report(LogLevel::Warning, "settings store: ignored the key \"" + key + "\" in " + path_ +
                                         ": its value is neither a 32-bit integer nor a text");
    }
  }
  if (rc != SQLITE_DONE) return R::failure("cannot read the file: " + lastError());
  return values;
}

Result<SettingsValues> SettingsFile::loadReadOnly(const std::string& whyNotWritable) {
  using R = Result<SettingsValues>;
  close();
  // Read as it stands on disk: SQLite cannot make its shared-memory file next to it.
  const std::string uri = "file:" + uriPath(path_) + "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
    close();
    return R::failure(whyNotWritable);
  }
  auto inspection = inspect();
  const bool readable = inspection && (inspection->health == Health::Ours || inspection->health == Health::Newer);
  if (readable && inspection->health == Health::Newer) noteNewerFormat(inspection->detail);
  auto values = readable ? readAll() : R::failure(whyNotWritable);
  close();
  if (values)
    Log::report(LogLevel::Warning, "settings store: " + path_ + " can only be read (" + whyNotWritable +
                                       "); changes made in this run may not be saved");
  return values;
}

void SettingsFile::noteNewerFormat(const std::string& version) {
  newerFormat_ = "the file is of a newer format (" + version + ") than this game's (version " +
                 std::to_string(kFormatVersion) + ")";
  Log::report(LogLevel::Warning, "settings store: " + path_ + ": " + newerFormat_ +
                                     "; it is read but not changed");
}

Result<SettingsValues> SettingsFile::load() {
  using R = Result<SettingsValues>;
  if (!exists()) return SettingsValues{};
  if (const std::string what = notARegularFile(path_); !what.empty())
    return R::failure("it is " + what + ", not a file; left as it is");
  if (access_ == Access::ReadWrite) removeStaleSideFiles();
  if (auto opened = open(false); !opened) return loadReadOnly(opened.error());
  auto inspection = inspect();
  if (!inspection) return loadReadOnly(inspection.error());
  switch (inspection->health) {
    case Health::Empty: return SettingsValues{};
    case Health::Newer: noteNewerFormat(inspection->detail); [[fallthrough]];
    case Health::Ours: {
      auto values = readAll();
      if (!values || inspection->health == Health::Newer) close();
      return values;
    }
    case Health::Foreign:
    case Health::Damaged:
      if (access_ == Access::ReadOnly) {
        close();
        return R::failure(std::string(inspection->health == Health::Foreign ? "it is not a settings store ("
                                                                            : "it is damaged (") +
                          inspection->detail + "); left as it is");
      }
      if (auto aside = setAside(*inspection); !aside) return R::failure(aside.error());
      return SettingsValues{};
  }
  return SettingsValues{};
}

Result<bool> SettingsFile::connectForWrites() {
  if (access_ == Access::ReadOnly) return Result<bool>::failure("the store was opened for reading only");
  if (!newerFormat_.empty()) return Result<bool>::failure(newerFormat_);
  if (db_ && upsert_) return true;
  removeStaleSideFiles();
  // A second pass only after a damaged file found here was moved aside.
  for (int pass = 0; pass < 2; ++pass) {
    if (auto opened = open(true); !opened) return opened;
    auto inspection = inspect();
    if (!inspection) {
      close();
      return Result<bool>::failure(inspection.error());
    }
    switch (inspection->health) {
      case Health::Empty:
      case Health::Ours:
        // Each commit reaches the disk before the write returns.
        if (sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK)
          return fail("cannot set up the file");
        if (inspection->health == Health::Empty)
          if (auto created = createSchema(); !created) return created;
        return prepareWrites();
      case Health::Newer:
        close();
        noteNewerFormat(inspection->detail);
        return Result<bool>::failure(newerFormat_);
      case Health::Foreign:
      case Health::Damaged:
        if (auto aside = setAside(*inspection); !aside) return aside;
        break;
    }
  }
  return Result<bool>::failure("the file keeps turning out damaged");
}

Result<bool> SettingsFile::apply(const std::vector<Change>& changes, bool removeAll) {
  if (auto connected = connectForWrites(); !connected) return connected;
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("cannot write");
  auto run = [this](sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
  };
  bool ok = !removeAll || run(removeAll_);
  for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
    const std::string& key = it->key;
    sqlite3_stmt* stmt = it->value ? upsert_ : remove_;
    sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (const auto* number = it->value ? std::get_if<std::int32_t>(&*it->value) : nullptr)
      sqlite3_bind_int(stmt, 2, *number);
    else if (const auto* text = it->value ? std::get_if<std::string>(&*it->value) : nullptr)
      sqlite3_bind_text(stmt, 2, text->data(), int(text->size()), SQLITE_STATIC);
    ok = run(stmt);
  }
  if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  // The fault that stopped the write is taken before the rollback clears it.
  auto failed = fail("cannot write");
  if (db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return failed;
}

}  // namespace engine

namespace engine {

Result<std::int32_t> SettingsFile::add(const std::string& key, std::int32_t by, std::int32_t fallback) {
  using R = Result<std::int32_t>;
  if (auto connected = connectForWrites(); !connected) return R::failure(connected.error());
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return R::failure(fail("cannot write").error());
  sqlite3_bind_text(add_, 1, key.data(), int(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(add_, 2, by);
  sqlite3_bind_int(add_, 3, fallback);
  const bool row = sqlite3_step(add_) == SQLITE_ROW;
  const std::int32_t value = row ? std::int32_t(sqlite3_column_int64(add_, 0)) : 0;
  const bool done = row && sqlite3_step(add_) == SQLITE_DONE;
  sqlite3_reset(add_);
  sqlite3_clear_bindings(add_);
  if (done && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return value;
  auto failed = fail("cannot write");
  if (db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return R::failure(failed.error());
}

}  // namespace engine
