#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Owns every scene object and drives the components' hooks: creation and showing,
// first runs, physics steps, frames and after-frames, and destruction at the end of the
// frame. The frame loop calls its run* operations in the frame order.
class SceneRuntime {
 public:
  SceneRuntime();
  ~SceneRuntime();
  SceneRuntime(const SceneRuntime&) = delete;
  SceneRuntime& operator=(const SceneRuntime&) = delete;

  SceneObject& create(std::string name, SceneObject* parent = nullptr);

  // While a build scope is open, objects and components made get no hooks; when the
  // outermost scope closes, every shown one is created and shown, in the order made.
  // Scenes and templates are built inside one, so all of a scene's created hooks run
  // before any of its first runs, with every field already set.
  class BuildScope {
   public:
    explicit BuildScope(SceneRuntime& runtime);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    SceneRuntime& runtime_;
  };
  bool building() const { return buildDepth_ > 0; }

  // Frame phases.
  void runFirstRuns();
  void runPhysicsStep();
  void runFrame();
  void runAfterFrame();
  void runTimers();       // due delayed calls, then routines
  void flushDestroyed();  // the objects destroyed this frame go, with their hooks

  // Destroys, at once and with their hooks, every root object not kept across loads.
  void unloadScene();
  void keepAcrossLoads(SceneObject& object);
  // Destroys everything, kept objects too (shutdown).
  void destroyAll();

  std::vector<SceneObject*> roots() const;
  // A shown object by name, or by a path of names from a root ("Canvas/Menu").
  SceneObject* find(std::string_view nameOrPath) const;
  std::vector<SceneObject*> findWithTag(std::string_view tag) const;
  template <class T>
  T* findComponent(bool includeHidden = false) const {
    for (const auto& o : objects_) {
      if (o->destroyPending_ || (!includeHidden && !o->shownInHierarchy_)) continue;
      if (T* t = o->get<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> findComponents(bool includeHidden = false) const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
      if (o->destroyPending_ || (!includeHidden && !o->shownInHierarchy_)) continue;
      for (const auto& c : o->components())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  std::size_t objectCount() const { return objects_.size(); }
  std::size_t activeComponentCount() const;

  DelayedCalls& delayedCalls() { return delayedCalls_; }
  RoutineScheduler& routines() { return routines_; }

  static SceneRuntime* current() { return current_; }

 private:
  friend class SceneObject;
  friend class Component;
  template <class Hook>
  void forEachStarted(Hook hook);
  void queueActivation(SceneObject& object);
  void activate(Component& c);
  void deactivate(Component& c);
  void removeFromFirstRuns(Component& c);
  void teardown(SceneObject& object, std::vector<SceneObject*>& dead);
  void compactActive();
  void queueDestroy(SceneObject& object);

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> active_;
  std::vector<Component*> firstRuns_;
  std::vector<Component*> firstRunsRunning_;
  std::vector<SceneObject*> pendingActivation_;
  std::vector<SceneObject*> destroyQueue_;
  std::vector<SceneObject*> destroyBatch_;
  DelayedCalls delayedCalls_;
  RoutineScheduler routines_;
  std::uint64_t nextId_ = 1;
  int buildDepth_ = 0;
  int iterating_ = 0;
  bool activeHasGaps_ = false;
  static inline SceneRuntime* current_ = nullptr;
};

}  // namespace engine
