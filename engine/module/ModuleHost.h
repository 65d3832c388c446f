#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/module/EngineModule.h"

namespace engine {

class Device;
class EventLog;
class Input;
class SceneRuntime;
class Time;

// What a module may reach of the engine that runs it, without knowing the frame loop:
// the clocks, the event log, the input, the device, the scene's objects, the other
// modules, and the end of the run. The Engine is the host; the services (the window and
// renderer, the user interface's pointer events) are given the host, never the Engine.
class ModuleHost {
 public:
  virtual Time& time() = 0;
  virtual EventLog& events() = 0;
  virtual Input& input() = 0;
  virtual Device& device() = 0;
  virtual SceneRuntime& runtime() = 0;
  virtual void requestQuit(int exitCode) = 0;

  // Adds a module after the ones already there.
  template <class M, class... Args>
  M& addModule(Args&&... args) {
    auto m = std::make_unique<M>(std::forward<Args>(args)...);
    M& ref = *m;
    adopt(std::move(m));
    return ref;
  }
  // The first module of type M; nullptr when there is none.
  template <class M>
  M* module() const {
    for (const auto& m : modules())
      if (auto* t = dynamic_cast<M*>(m.get())) return t;
    return nullptr;
  }

 protected:
  ~ModuleHost() = default;
  virtual void adopt(std::unique_ptr<EngineModule> module) = 0;
  virtual const std::vector<std::unique_ptr<EngineModule>>& modules() const = 0;
};

}  // namespace engine
