// A settings file from random bytes: opening the store, reading it and writing to it. A
// damaged or foreign file is set aside; nothing may crash or hang.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // In memory where there is a memory file system: every write syncs.
  static const std::string dir = [] {
    engine::Log::setStderr(false);
    const std::string base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string();
    return base + "/stunt-fuzz-settings-" + std::to_string(getpid());
  }();
  // Registered once the folder's name is made, so it runs before the name is destroyed.
  static const bool cleanedUpAtExit = [] {
    return std::atexit([] {
      std::error_code ignored;
      fs::remove_all(dir, ignored);
    }) == 0;
  }();
  (void)cleanedUpAtExit;
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  std::ofstream(dir + "/settings.db", std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  {
    engine::SettingsStore store(dir);
    for (const auto& [key, value] : store.values()) (void)store.getString(key, store.getInt(key) ? "x" : "");
    // A write into what was read (a file set aside leaves only a fresh store to write: the
    // same every time, and slow).
    if (fs::exists(dir + "/settings.db", ec)) store.raiseInt("SessionCount");
  }
  return 0;
}
