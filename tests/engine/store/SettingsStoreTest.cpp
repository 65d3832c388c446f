/*
 * Tests the settings store against real files: values are written through one store object and
 * read back through another, as after a restart of the game. The fixture gives each test its own
 * directory and captures the log, so a test can also check that trouble is reported once and that
 * healthy use is silent. Cases that need another user, a file size limit, a kill or several
 * writers run in forked children, which answer through an exit code. A store keeps its values in
 * memory and in settings.db, so many tests check the two separately.
 */
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/core/EventLog.h"
#include "tests/support/AtOnce.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempSettingsStore.h"
#include "engine/core/EventNames.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using engine::SettingsValue;
using testing_support::LogCapture;
using testing_support::TempSettingsStore;

// Binary mode keeps the bytes exact for comparing files. A file that cannot be opened gives an
// empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // bytes are there for whoever opens the file next.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Files in `dir` whose names start with `prefix`.
std::vector<fs::path> filesStartingWith(const std::string& dir, const std::string& prefix) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) out.push_back(entry.path());
  // The order is whatever the directory gives, so callers check the count before using an element.
  return out;
}

// Runs `body` in a child process and returns its exit code (or -signal).
int inChild(const std::function<int()>& body) {
  const pid_t pid = fork();
  // _exit ends the child without running the destructors of objects copied from the parent, such
  // as the fixture, or its exit handlers. Objects local to the body are still destroyed when it
  // returns.
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by SIGALRM gives -14 on Linux, which cannot be mistaken for an exit code, as
  // those are 0 to 255.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

class Store : public ::testing::Test {
 protected:
  // Declared before the store, so it is constructed first and destroyed last and also hears what
  // the store reports on opening and closing.
  LogCapture log;
  TempSettingsStore temp;
  std::string dir() const { return temp.directory(); }
  std::string file() const { return dir() + "/settings.db"; }
};

TEST_F(Store, ValuesComeBackAfterARelaunchWithTheirTypes) {
  // Keys and values that would break pasted SQL, edge integers, and texts that look like numbers.
  const std::vector<std::pair<std::string, SettingsValue>> cases = {
      {"zero", 0},
      {"lowest", INT_MIN},
      {"highest", INT_MAX},
      {"answer as number", 42},
      {"answer as text", std::string("42")},
      {"empty text", std::string()},
      {"non-ASCII", std::string("Grüße aus 東京")},
      {"quote'); DROP TABLE settings; --", std::string("'); DELETE FROM settings; --")},
      {"", std::string("the empty key")},
      {"long", std::string(100000, 'x')},
  };
  for (const auto& [key, value] : cases) {
    // The variant's type picks the setter, so 42 and "42" go in as different kinds of value.
    if (const auto* n = std::get_if<std::int32_t>(&value))
      EXPECT_TRUE(temp->setInt(key, *n)) << key;
    else
      EXPECT_TRUE(temp->setString(key, std::get<std::string>(value))) << key;
  }
  // The first pass reads the object that did the writing; the relaunch at its end makes the second
  // pass read from the file.
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch == 0 ? "in memory" : "after a relaunch");
    EXPECT_EQ(temp->values().size(), cases.size());
    for (const auto& [key, value] : cases) {
      const SettingsValue* stored = temp->find(key);
      ASSERT_NE(stored, nullptr) << key;
      // Comparing the variants checks type as well as content: a 42 that came back as "42" would
      // fail.
      EXPECT_EQ(*stored, value) << key;
    }
    temp.relaunch();
  }
  EXPECT_TRUE(log.lines().empty()) << log.all();
}

TEST_F(Store, ReadsGiveTheDefaultForMissingKeysOrTheOtherTypeAndNeverCreateAKey) {
  temp->setInt("number", 5);
  temp->setString("text", "five");
  EXPECT_EQ(temp->getInt("missing"), 0);
  EXPECT_EQ(temp->getInt("missing", 7), 7);
  EXPECT_EQ(temp->getString("missing"), "");
  EXPECT_EQ(temp->getString("missing", "none"), "none");
  EXPECT_EQ(temp->getString("number", "other type"), "other type");
  // No conversion is tried between the types: a text read as a number gives the caller's default,
  // as a missing key does.
  EXPECT_EQ(temp->getInt("text", -3), -3);
  EXPECT_EQ(temp->getInt("number", 9), 5);
  EXPECT_EQ(temp->getString("text"), "five");
  EXPECT_FALSE(temp->hasKey("missing"));
  EXPECT_TRUE(temp->hasKey("number"));
  EXPECT_TRUE(temp->hasKey("text"));
  temp.relaunch();
  // Still two values after the relaunch, so the reads of "missing" with their defaults stored
  // nothing.
  EXPECT_EQ(temp->values().size(), 2u);
}

TEST_F(Store, AWriteOfTheOtherTypeReplacesTheValueAndDeletesLast) {
  temp->setInt("flag", 1);
  temp->setString("flag", "true");
  temp->setInt("gone", 3);
  temp->setInt("kept", 4);
  EXPECT_TRUE(temp->deleteKey("gone"));
  temp.relaunch();
  // The key now holds a text, so the integer read falls back to -1: one key has one value, not one
  // for each type.
  EXPECT_EQ(temp->getInt("flag", -1), -1);
  EXPECT_EQ(temp->getString("flag"), "true");
  EXPECT_FALSE(temp->hasKey("gone"));
  EXPECT_EQ(temp->getInt("kept"), 4);

  EXPECT_TRUE(temp->deleteAll());
  EXPECT_TRUE(temp->values().empty());
  // A write after deleteAll has to work and be the only thing left in the file.
  temp->setInt("after reset", 1);
  temp.relaunch();
  EXPECT_EQ(temp->values().size(), 1u);
  EXPECT_TRUE(temp->hasKey("after reset"));
}

TEST_F(Store, EachWriteGoesToTheEventLog) {
  engine::EventLog events;
  engine::EventLog::install(&events);
  std::vector<engine::Event> seen;
  events.addListener([&](const engine::Event& e) { seen.push_back(e); });
  temp->setInt("Totalcash", 500);
  temp->setString("myName", "Ann");
  temp->deleteKey("myName");
  // The installed log is a local object, so it is uninstalled before it goes out of scope and
  // before the checks run.
  engine::EventLog::install(nullptr);

  // Three calls but two events: deleting a key does not count as a write here.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].ev, engine::ev::StoreWrite);
  EXPECT_EQ(seen[0].text("key"), "Totalcash");
  EXPECT_EQ(seen[0].integer("value"), 500);
  EXPECT_EQ(seen[1].text("key"), "myName");
  EXPECT_EQ(seen[1].text("value"), "Ann");
}

TEST_F(Store, TheFolderAndTheFileAreMadeByTheFirstWrite) {
  const std::string folder = dir() + "/not/yet/there";
  // Three levels of the path are missing, so the first write has to make the parents too.
  SettingsStore store(folder);
  EXPECT_EQ(store.getInt("anything", 1), 1);
  EXPECT_FALSE(fs::exists(folder)) << "opening and reading leave the disk alone";
  EXPECT_TRUE(store.setInt("first", 1));
  EXPECT_TRUE(fs::exists(folder + "/settings.db"));
}

TEST_F(Store, AWriteHasReachedTheFileWhenItReturnsEvenIfTheProcessIsKilledRightAfter) {
  // The child reports finished writes through this pipe, so the parent knows which values must be
  // in the file after the kill.
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    // Each side closes the end it does not use. If the parent kept the write end open, its last
    // read loop would never see the end of the pipe.
    close(pipeFds[0]);
    SettingsStore store(dir());
    for (int i = 0; i < 100000; ++i) {
      store.setInt("n" + std::to_string(i), i * 7);
      store.setString("s" + std::to_string(i), "value " + std::to_string(i));
      // Only what has returned is announced.
      if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(1);
    }
    // Reached only if the child got through the whole loop without being killed; the parent checks
    // for SIGKILL, so this fails the test.
    _exit(1);
  }
  close(pipeFds[1]);
  int done = -1, i = 0;
  while (done < 50 && read(pipeFds[0], &i, sizeof i) == sizeof i) done = i;
  // By now pairs 0 to 50 have been announced, and the child is most likely in the middle of a
  // later write.
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  while (read(pipeFds[0], &i, sizeof i) == sizeof i) done = i;  // announced before it died
  close(pipeFds[0]);
  // Makes sure the child really died by the kill, otherwise the test would prove nothing about an
  // abrupt end.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  ASSERT_GE(done, 50);

  temp.relaunch();
  // The last announced number is included, since it was sent after both of its writes had
  // returned. Anything newer may or may not be there and is not checked.
  for (int n = 0; n <= done; ++n) {
    ASSERT_EQ(temp->getInt("n" + std::to_string(n), -1), n * 7) << "write " << n << " of " << done;
    ASSERT_EQ(temp->getString("s" + std::to_string(n)), "value " + std::to_string(n));
  }
}

TEST_F(Store, TwoProcessesWritingAtOnceLoseNothing) {
  constexpr int kWrites = 150;
  // A starting gate: each child blocks on reading one byte until the parent writes two.
  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  auto writer = [&](const std::string& prefix) {
    const pid_t pid = fork();
    if (pid == 0) {
      // With its copy of the write end closed, a waiting child gets end of file and exits with 2
      // if the parent goes away without opening the gate.
      close(gate[1]);
      char go;
      if (read(gate[0], &go, 1) != 1) _exit(2);
      SettingsStore store(dir());
      bool allSaved = true;
      for (int i = 0; i < kWrites; ++i) {
        // The call stands before the && so that it still runs after an earlier failure; the other
        // way round the loop would stop writing.
        allSaved = store.setInt(prefix + std::to_string(i), i) && allSaved;
        allSaved = store.setString("shared", prefix) && allSaved;
      }
      _exit(allSaved ? 0 : 1);
    }
    return pid;
  };
  const pid_t a = writer("a"), b = writer("b");
  close(gate[0]);
  ASSERT_EQ(write(gate[1], "gg", 2), 2);  // both start together, on a file neither has made yet
  close(gate[1]);
  for (pid_t pid : {a, b}) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed to save";
  }

  temp.relaunch();
  // 150 keys from each writer plus the one they share make 301.
  EXPECT_EQ(temp->values().size(), std::size_t(2 * kWrites + 1));
  for (int i = 0; i < kWrites; ++i) {
    EXPECT_EQ(temp->getInt("a" + std::to_string(i), -1), i);
    EXPECT_EQ(temp->getInt("b" + std::to_string(i), -1), i);
  }
  // Which process writes last is a matter of timing, so either value is right, but a mix or a
  // missing value is not.
  const std::string last = temp->getString("shared");
  EXPECT_TRUE(last == "a" || last == "b") << last;
  EXPECT_TRUE(log.lines().empty()) << log.all();
}

// Ways a file that is not a usable store of ours ends up where the store lives.
std::string randomBytes() {
  // The fixed seed gives the same 8192 bytes in every run, so a failure can be repeated.
  std::mt19937 rng(1234);
  std::string bytes(8192, '\0');
  for (char& c : bytes) c = char(rng() & 0xff);
  return bytes;
}

// Gives the bytes of a valid SQLite database that has some other table, so what is refused is the
// content and not the file format.
std::string anotherProgramsDatabase(const std::string& scratch) {
  sqlite3* db = nullptr;
  sqlite3_open(scratch.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 3);", nullptr,
               nullptr, nullptr);
  sqlite3_close(db);
  return readFile(scratch);
}

std::string aStoreWithAScrambledPage(const std::string& scratchDir) {
  {
    // The inner scope closes the store before its file is read, so the bytes are those of a store
    // at rest.
    SettingsStore store(scratchDir);
    for (int i = 0; i < 200; ++i) store.setString("key" + std::to_string(i), std::string(100, char('a' + i % 26)));
  }
  std::string bytes = readFile(scratchDir + "/settings.db");
  // Changes bytes 4104 to 5119. The first 4096, which include the SQLite header, stay intact, so
  // the file still looks like a database and the damage lies further in.
  for (std::size_t i = 4096 + 8; i < 4096 + 1024 && i < bytes.size(); ++i) bytes[i] = char(0xA5);
  return bytes;
}

TEST_F(Store, ADamagedOrForeignFileIsSetAsideAndAFreshStoreWorks) {
  struct Case {
    const char* what;
    // A function and not a string, so the bytes are made only when their case runs.
    std::function<std::string()> contents;
    const char* asidePrefix;  // the set-aside file's name starts so
    const char* report;       // and the report says so
  };
  const std::string scratch = dir() + "/scratch";
  fs::create_directories(scratch);
  const std::vector<Case> cases = {
      {"random bytes", randomBytes, "settings.db.damaged-", "is damaged"},
      {"a store with a scrambled page", [&] { return aStoreWithAScrambledPage(scratch); }, "settings.db.damaged-",
       "is damaged"},
      {"another program's database", [&] { return anotherProgramsDatabase(scratch + "/other.db"); },
       "settings.db.foreign-", "is not a settings store"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a directory of its own, so files set aside by an earlier case cannot be
    // counted again.
    TempSettingsStore place;
    const std::string bytes = c.contents();
    writeFile(place.directory() + "/settings.db", bytes);
    // The log is shared by the cases and two of them report "is damaged", so the test checks the
    // increase and not the total.
    const int reportsBefore = log.count(c.report);
    place.relaunch();

    EXPECT_TRUE(place->values().empty());
    EXPECT_EQ(log.count(c.report), reportsBefore + 1) << log.all();
    const auto aside = filesStartingWith(place.directory(), c.asidePrefix);
    // Must hold before aside[0] is read below.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), bytes) << "the set-aside file is kept as it was";

    EXPECT_TRUE(place->setInt("Totalcash", 250));
    place.relaunch();
    EXPECT_EQ(place->getInt("Totalcash"), 250);
    // The prefix ends in a dot, so it matches files that were set aside but not settings.db
    // itself. One match means the second opening accepted the fresh file.
    EXPECT_EQ(filesStartingWith(place.directory(), "settings.db.").size(), 1u) << "the fresh store is not set aside";
  }
}

TEST_F(Store, AnEmptyFileIsTakenAsAFreshStore) {
  writeFile(file(), "");
  temp.relaunch();
  EXPECT_TRUE(temp->setInt("Levelsunlocked", 1));
  temp.relaunch();
  EXPECT_EQ(temp->getInt("Levelsunlocked"), 1);
  // A file of zero bytes is neither damaged nor foreign: nothing is set aside and nothing is
  // logged.
  EXPECT_TRUE(filesStartingWith(dir(), "settings.db.").empty());
  EXPECT_TRUE(log.lines().empty()) << log.all();
}

TEST_F(Store, ValuesAnOutsideEditLeftInAnUnusableFormReadAsMissing) {
  temp->setInt("good", 1);
  temp.relaunch();  // the file exists and is ours; now edit it as a tool would
  {
    sqlite3* db = nullptr;
    sqlite3_open(file().c_str(), &db);
    // 4294967296 is 2 to the power 32, too large for a 32-bit integer; the other two are a
    // fraction and a blob, which are neither of the two types the store gives out.
    sqlite3_exec(db, "INSERT INTO settings VALUES('too big', 4294967296), ('real', 0.5), ('blob', x'00ff')", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
  }
  temp.relaunch();
  EXPECT_EQ(temp->getInt("good"), 1);
  for (const char* key : {"too big", "real", "blob"}) {
    EXPECT_FALSE(temp->hasKey(key)) << key;
    // Each skipped value is reported once by its key, and the good value beside them still loads.
    EXPECT_EQ(log.count(std::string("\"") + key + "\""), 1) << log.all();
  }
}

TEST_F(Store, WhenTheFolderCannotBeMadeTheGameGoesOnWithTheValuesInMemory) {
  writeFile(dir() + "/a-file", "not a folder");
  SettingsStore store(dir() + "/a-file/store");  // cannot be made, even by root
  // False means "not saved", not "not set": the reads below still find both values.
  EXPECT_FALSE(store.setInt("Totalcash", 100));
  EXPECT_FALSE(store.setString("myName", "Ann"));
  EXPECT_EQ(store.getInt("Totalcash"), 100);
  EXPECT_EQ(store.getString("myName"), "Ann");
  EXPECT_FALSE(store.allSaved());
  EXPECT_EQ(log.count("cannot save"), 1) << "one report per outage, not per write\n" << log.all();
}

TEST_F(Store, AStoreThatCanOnlyBeReadIsReadAndItsChangesStayInMemory) {
  const std::string folder = dir() + "/read-only";
  {
    SettingsStore store(folder);
    store.setInt("Totalcash", 5);
    store.setString("myName", "Ann");
  }
  // Others may read and enter the parent folder, since the child has to reach the store after it
  // gives up root.
  fs::permissions(dir(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(folder + "/settings.db", fs::perms::owner_read | fs::perms::others_read);
  // Lies outside the codes 10 to 13 used below, so a skip cannot be confused with a failed check.
  constexpr int kCannotDropRoot = 77;
  const int code = inChild([&]() -> int {
    // Root may write anywhere: the child becomes an ordinary user first.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return kCannotDropRoot;
    // The child needs a capture of its own, because what it logs after the fork does not reach the
    // parent's memory.
    LogCapture childLog;
    SettingsStore store(folder);
    if (store.getInt("Totalcash") != 5 || store.getString("myName") != "Ann") return 10;
    if (store.setInt("Totalcash", 9)) return 11;
    if (store.getInt("Totalcash") != 9) return 12;
    if (childLog.count("can only be read") != 1 || childLog.count("cannot save") != 1) return 13;
    return 0;
  });
  // Write permission comes back before the skip or an assertion can leave the test, so the folder
  // can be cleaned up either way.
  fs::permissions(folder, fs::perms::owner_all);
  if (code == kCannotDropRoot) GTEST_SKIP() << "no ordinary user to run as";
  ASSERT_EQ(code, 0);
  // The child's 9 lived only in its memory; a store opened afresh still reads 5.
  EXPECT_EQ(SettingsStore(folder).getInt("Totalcash"), 5) << "the file was left as it was";
}

TEST_F(Store, AFullDiskKeepsTheValuesInMemoryAndTheNextWriteThatFitsSavesThemAll) {
  // The child's file size limit stands in for a full disk.
  const int code = inChild([&]() -> int {
    LogCapture childLog;
    SettingsStore store(dir());
    if (!store.setInt("before", 1)) return 10;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 0. The hard limit stays as it was, because an ordinary process
    // could not raise it again afterwards.
    const rlimit full{0, limit.rlim_max};
    // By default the signal for exceeding the limit ends the process; once it is ignored, the
    // write fails with an error the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    if (store.setString("big", std::string(200000, 'b'))) return 11;
    // Even a small value cannot be saved while the limit is 0, so both "big" and "during" are
    // still waiting in memory.
    if (store.setInt("during", 2)) return 12;
    if (store.getInt("during") != 2 || store.getString("big").size() != 200000) return 13;
    setrlimit(RLIMIT_FSIZE, &limit);
    // Writing "after" has to carry the two waiting values with it, or allSaved would stay false.
    if (!store.setInt("after", 3) || !store.allSaved()) return 14;
    // Two writes failed, but the outage gives one report and the recovery one more.
    if (childLog.count("cannot save") != 1 || childLog.count("works again") != 1) return 15;
    return 0;
  });
  ASSERT_EQ(code, 0);
  // The fixture's store was opened before the child wrote, so it has to open the file again to see
  // the values.
  temp.relaunch();
  EXPECT_EQ(temp->getInt("before"), 1);
  EXPECT_EQ(temp->getString("big"), std::string(200000, 'b'));
  EXPECT_EQ(temp->getInt("during"), 2);
  EXPECT_EQ(temp->getInt("after"), 3);
}

TEST_F(Store, TheCurrentStoreIsTheOneInstalledUntilItGoes) {
  auto other = std::make_unique<SettingsStore>(dir() + "/other");
  // install borrows the pointer: the unique_ptr still owns the store, and destroying it is what
  // clears the current one below.
  SettingsStore::install(other.get());
  EXPECT_EQ(SettingsStore::current(), other.get());
  EXPECT_EQ(&engine::settings(), other.get());
  other.reset();
  EXPECT_EQ(SettingsStore::current(), nullptr);
}

// As an ordinary user, a folder the user may write holding a store file it may only read.
// Returns the child's exit code, or kCannotDropRoot.
constexpr int kCannotDropRoot = 77;
// The parent folder is opened to other users first, as the body could not reach its files after
// the change of user.
int asOrdinaryUser(const std::string& parent, const std::function<int()>& body) {
  fs::permissions(parent, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  return inChild([&]() -> int {
    // The group is changed before the user, since a process that has given up root may no longer
    // change its group.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return kCannotDropRoot;
    return body();
  });
}

// Reading a store the user may not write used to leave its -wal and -shm behind with the
// file's read-only mode; once the mode was restored every write failed on them, and the
// game played on with its progress in memory only.
TEST_F(Store, AFileThatCanOnlyBeReadLeavesNoSideFilesAndWritesGetThroughOnceItIsWritable) {
  const std::string folder = dir() + "/game";
  {
    SettingsStore store(folder);
    store.setInt("Totalcash", 5);
  }
  // The folder itself is writable by everyone, so side files could be created there; only the
  // database file is read-only.
  fs::permissions(folder, fs::perms::all);
  const std::string db = folder + "/settings.db";
  // The child needs to own the file to change its mode later, because only the owner or root may
  // do that.
  ASSERT_EQ(chown(db.c_str(), 65534, 65534), 0);
  fs::permissions(db, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const int code = asOrdinaryUser(dir(), [&]() -> int {
    LogCapture childLog;
    SettingsStore store(folder);
    if (store.getInt("Totalcash") != 5) return 10;
    // Checked once after reading and again after the refused write, as each of them opens the
    // database in its own way.
    if (fs::exists(db + "-wal") || fs::exists(db + "-shm")) return 11;
    if (store.setInt("Totalcash", 7)) return 12;
    if (fs::exists(db + "-wal") || fs::exists(db + "-shm")) return 13;
    // The player gives the file its mode back: the next write saves everything.
    fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write);
    // The write of myCoins also has to bring the earlier 7 to the file, which the parent confirms
    // at the end.
    if (!store.setInt("myCoins", 1) || !store.allSaved()) return 14;
    if (childLog.count("works again") != 1) return 15;
    return 0;
  });
  if (code == kCannotDropRoot) GTEST_SKIP() << "no ordinary user to run as";
  ASSERT_EQ(code, 0);
  SettingsStore after(folder);
  // The 7 was refused when it was set, so finding it here shows that the later write saved it.
  EXPECT_EQ(after.getInt("Totalcash"), 7);
  EXPECT_EQ(after.getInt("myCoins"), 1);
}

// A command that only reads used to set another program's file aside as a writer does.
TEST_F(Store, AStoreOpenedToReadLeavesADamagedOrForeignFileWhereItIs) {
  const std::string bytes = anotherProgramsDatabase(dir() + "/other.db");
  // One content is a valid database of another program, the other is no database at all; both must
  // stay where they are.
  for (const std::string& contents : {bytes, std::string(5000, 'x')}) {
    writeFile(file(), contents);
    // With reporting off the reason is kept in loadError instead of the log, so the count of
    // "cannot" below stays 0.
    SettingsStore reader(dir(), {.readOnly = true, .reportFailures = false});
    EXPECT_TRUE(reader.values().empty());
    EXPECT_NE(reader.loadError().find("left as it is"), std::string::npos) << reader.loadError();
    EXPECT_FALSE(reader.setInt("Totalcash", 1)) << "a store opened to read does not write";
    // Checked after the refused setInt, so it covers both the opening and the attempt to write.
    EXPECT_EQ(readFile(file()), contents);
    EXPECT_TRUE(filesStartingWith(dir(), "settings.db.").empty());
    EXPECT_EQ(log.count("cannot"), 0) << "its owner reports: " << log.all();
  }
}

// Ten games started at once on one data directory used to leave the count at 1: each read
// 0 at start and wrote back 1.
TEST_F(Store, CountsRaisedByProcessesAtOnceAreAllKept) {
  temp.store().setString("SessionCount", "not a number");  // a text counts from the fallback
  const std::vector<int> codes = testing_support::runAtOnce(10, [&] {
    SettingsStore store(dir());
    // Each raise adds one to what the file holds at that moment, starting from the fallback 3 in
    // place of the text, so every process must see at least 4.
    return store.raiseInt("SessionCount", 3) > 3 ? 0 : 21;
  });
  EXPECT_EQ(codes, std::vector<int>(10, 0));
  temp.relaunch();
  // 3 plus ten raises is 13. A lower number would mean that two processes had read the same count.
  EXPECT_EQ(temp->getInt("SessionCount"), 13);
  // The number in the file now wins over the fallback: 13 becomes 14.
  EXPECT_EQ(temp->raiseInt("SessionCount"), 14);
  EXPECT_EQ(temp->getInt("SessionCount"), 14) << "memory follows the file";
  temp->setInt("top", INT_MAX);
  // At INT_MAX one more would overflow, so the count stays where it is.
  EXPECT_EQ(temp->raiseInt("top"), INT_MAX) << "saturates";
}

TEST_F(Store, AStoreInMemoryRaisesCountsToo) {
  SettingsStore memory;  // what the engine installs when no file store is given
  // A missing key counts from 0, so the first raise gives 1.
  EXPECT_EQ(memory.raiseInt("SessionCount"), 1);
  EXPECT_EQ(memory.raiseInt("SessionCount"), 2);
  EXPECT_EQ(memory.getInt("SessionCount"), 2);
}

// A store written by a newer game is read, but not changed (its format may mean more than
// this game knows), and it says so; it used to be used without a word.
TEST_F(Store, AFileOfANewerFormatIsReadButNotChanged) {
  temp.store().setInt("Totalcash", 40);
  // The relaunch closes and reopens the store, so the file exists with its table before the
  // version is changed from outside.
  temp.relaunch();
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    // user_version is an integer SQLite keeps in the database for the application's own use; the
    // store takes it as its format number.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version=2", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  temp.relaunch();
  EXPECT_EQ(temp->getInt("Totalcash"), 40);
  EXPECT_EQ(log.count("is of a newer format (version 2) than this game's (version 1); it is read but not changed"), 1)
      << log.all();
  // The change is refused for the file but kept in memory, which is why the next read gives 41 and
  // the one after the relaunch 40.
  EXPECT_FALSE(temp->setInt("Totalcash", 41));
  EXPECT_EQ(temp->getInt("Totalcash"), 41) << "the game goes on with the value in memory";
  temp.relaunch();
  EXPECT_EQ(temp->getInt("Totalcash"), 40) << "the file was not changed";
}

// A failed save is one line, even when the store closes with the change still unsaved.
TEST_F(Store, AFailedSaveIsReportedInOneLine) {
  writeFile(dir() + "/a-file", "not a folder");
  {
    // The inner scope makes the store close while 2 is still unsaved; that last moment must not
    // add a second line.
    SettingsStore store(dir() + "/a-file/store");
    store.setInt("Totalcash", 1);
    store.setInt("Totalcash", 2);
  }
  // Counts every captured line, so a differently worded message would fail here too, not only a
  // repeated "cannot save".
  EXPECT_EQ(log.lines().size(), 1u) << log.all();
  EXPECT_EQ(log.count("cannot save"), 1) << log.all();
}

// A FIFO where the file should be used to hang the game: it is named, never opened.
TEST_F(Store, AFifoAsTheFileIsRefusedWithoutWaiting) {
  ASSERT_EQ(mkfifo(file().c_str(), 0600), 0);
  const int code = inChild([&]() -> int {
    alarm(20);  // a hang ends the child instead of the test run
    LogCapture childLog;
    SettingsStore store(dir());
    // The reason is there right after construction, before anything is read or written.
    if (store.loadError() != "it is a FIFO, not a file; left as it is") return 10;
    if (store.setInt("Totalcash", 1)) return 11;
    // By now the opening and a write have both failed, and the reason stands in the log twice.
    if (childLog.count("it is a FIFO, not a file") != 2) return 12;
    return 0;
  });
  // A store that waited on the FIFO would be ended by the alarm and give -14 here instead of 0.
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(fs::is_fifo(file())) << "left where it is";
}

}  // namespace
