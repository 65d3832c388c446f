// Scripts from random bytes: split into lines and words, then every line checked by the
// runner's commands, as a run does before it starts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Engine* engine = [] {
    engine::Log::setStderr(false);
    return new engine::Engine(0);
  }();
  static engine::ScriptRunner runner(*engine);
  auto script = engine::Script::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt");
  if (script) (void)runner.load(std::move(script.value()));
  return 0;
}
