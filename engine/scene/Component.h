#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class SceneObject;
class SceneRuntime;
class Transform;
class Collider;   // defined by the physics layer
struct Collision; // defined by the physics layer

// A piece of behaviour attached to one scene object. The loop calls its hooks:
//   onCreated     once, when its object is first shown in the hierarchy (for a loaded
//                 scene or a template: after the whole thing is built)
//   onShown       each time it becomes shown and enabled
//   onFirstRun    once, before its first physics step or frame
//   onPhysicsStep each fixed step of 0.02 s game time
//   onFrame       each frame;  onAfterFrame after every component's onFrame (cameras)
//   onHidden      each time it stops being shown and enabled
//   onDestroyed   once, when it goes, if onCreated ran
// A class's live-instance static (`Obj`, `instance`, `Instance`, `mee`: LiveInstance.h) is
// set just before its onCreated.
// Hidden objects and disabled components get no step or frame calls; disabled components
// of a shown object still get the trigger and collision calls. Delayed calls and routines
// keep running while hidden and end when the component is destroyed.
class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;

  SceneObject& object() const { return *object_; }
  // False only before the component is added to an object.
  bool hasObject() const { return object_ != nullptr; }
  Transform& transform() const;
  // The scene runtime its object lives in (its delayed calls and routines are there).
  SceneRuntime& runtime() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Shown in the hierarchy, enabled and not destroyed: what gets frame calls.
  bool isActive() const { return active_; }
  // Created, not destroyed and shown in the hierarchy, enabled or not: what hears of
  // triggers and collisions (a parked bike, its controller disabled, still sounds its crash).
  bool hearsContacts() const;
  bool hasRunFirst() const { return started_; }

  // Delayed calls by name, in game time (they stand still at time scale 0).
  void callLater(std::string name, float delaySeconds, std::function<void()> fn);
  void cancelCalls(std::string_view name);
  void cancelAllCalls();
  bool isCallPending(std::string_view name) const;

  // Routines owned by this component: started at once, resumed by the loop.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle& handle);
  void stopAllRoutines();

  virtual void onCreated() {}
  virtual void onShown() {}
  virtual void onHidden() {}
  virtual void onFirstRun() {}
  virtual void onPhysicsStep() {}
  virtual void onFrame() {}
  virtual void onAfterFrame() {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onDestroyed() {}

 private:
  friend class SceneObject;
  friend class SceneRuntime;
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool active_ = false;
  bool started_ = false;
  bool firstRunQueued_ = false;
  int activeSlot_ = -1;  // index in the runtime's active list
  void (*bindLive_)(Component&) = nullptr;  // sets its class's live-instance static (LiveInstance.h)
};

}  // namespace engine
