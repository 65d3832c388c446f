/*
 * Owns the objects and runs component hooks in phases, while allowing hooks to change the scene
 * during a walk. Activation puts a component in active_ and, if it has not started, in firstRuns_;
 * runFirstRuns starts it, and only then do the physics and frame passes reach it. Slots in active_
 * are nulled and closed up later, so a walk's indices hold. Destroyed objects wait in
 * destroyQueue_ until flushDestroyed runs their last hooks and deletes them together.
 */
#include "engine/scene/SceneRuntime.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

SceneRuntime::SceneRuntime() { current_ = this; }

SceneRuntime::~SceneRuntime() {
  // Hooks run by this call may still use the routines, delayed calls and current_, so those are
  // dropped afterwards.
  destroyAll();
  routines_.clear();
  delayedCalls_.clear();
  if (current_ == this) current_ = nullptr;
}

SceneObject& SceneRuntime::create(std::string name, SceneObject* parent) {
  std::unique_ptr<SceneObject> obj(new SceneObject(*this, std::move(name), nextId_++));
  SceneObject& ref = *obj;
  objects_.push_back(std::move(obj));
  if (parent) {
    ref.transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&ref.transform_);
  }
  ref.shownInHierarchy_ = ref.shownSelf_ && (!parent || parent->shownInHierarchy_);
  if (building()) queueActivation(ref);
  return ref;
}

SceneRuntime::BuildScope::BuildScope(SceneRuntime& runtime) : runtime_(runtime) { ++runtime_.buildDepth_; }

SceneRuntime::BuildScope::~BuildScope() {
  // A nested scope leaves the queue to the outermost one. Depth is already 0 when the hooks below
  // run, so a component added by a hook is synced at once unless a new scope is open.
  if (--runtime_.buildDepth_ > 0) return;
  // Hooks may open new scopes or create objects; take the list first.
  std::vector<SceneObject*> pending;
  pending.swap(runtime_.pendingActivation_);
  // All flags are cleared before the first hook, so a hook that opens another scope can queue
  // these objects again.
  for (SceneObject* o : pending) o->pendingActivation_ = false;
  for (SceneObject* o : pending)
    if (!o->destroyPending_) o->syncComponents();
}

void SceneRuntime::queueActivation(SceneObject& object) {
  if (object.pendingActivation_) return;
  object.pendingActivation_ = true;
  pendingActivation_.push_back(&object);
}

void SceneRuntime::activate(Component& c) {
  c.active_ = true;
  c.activeSlot_ = int(active_.size());
  active_.push_back(&c);
  if (!c.started_ && !c.firstRunQueued_) {
    c.firstRunQueued_ = true;
    firstRuns_.push_back(&c);
  }
  // Comes last because the hook may hide the component again, and deactivate needs its slot in
  // place.
  c.onShown();
}

void SceneRuntime::deactivate(Component& c) {
  c.active_ = false;
  if (c.activeSlot_ >= 0) {
    // Nulled, not erased: erasing would shift the components behind it, and a running pass would
    // skip one.
    active_[std::size_t(c.activeSlot_)] = nullptr;
    c.activeSlot_ = -1;
    activeHasGaps_ = true;
  }
  c.onHidden();
}

void SceneRuntime::removeFromFirstRuns(Component& c) {
  if (!c.firstRunQueued_) return;
  std::replace(firstRuns_.begin(), firstRuns_.end(), &c, static_cast<Component*>(nullptr));
  // The component may sit in the batch being run; a null keeps that loop's indices right.
  std::replace(firstRunsRunning_.begin(), firstRunsRunning_.end(), &c, static_cast<Component*>(nullptr));
  c.firstRunQueued_ = false;
}

void SceneRuntime::runFirstRuns() {
  // First runs may activate more components; they run in the same call.
  while (!firstRuns_.empty()) {
    firstRunsRunning_.swap(firstRuns_);
    for (std::size_t i = 0; i < firstRunsRunning_.size(); ++i) {
      Component* c = firstRunsRunning_[i];
      if (!c) continue;
      c->firstRunQueued_ = false;
      // A component hidden since it was queued is passed over; activate queues it again when it is
      // next shown.
      if (c->active_ && !c->started_) {
        c->started_ = true;
        c->onFirstRun();
      }
    }
    firstRunsRunning_.clear();
  }
}

template <class Hook>
void SceneRuntime::forEachStarted(Hook hook) {
  ++iterating_;
  const std::size_t n = active_.size();  // components activated during the pass wait
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = active_[i];
    if (c && c->started_) hook(*c);
  }
  --iterating_;
  compactActive();
}

void SceneRuntime::runPhysicsStep() {
  forEachStarted([](Component& c) { c.onPhysicsStep(); });
}
void SceneRuntime::runFrame() {
  forEachStarted([](Component& c) { c.onFrame(); });
}
void SceneRuntime::runAfterFrame() {
  forEachStarted([](Component& c) { c.onAfterFrame(); });
}

void SceneRuntime::runTimers() {
  delayedCalls_.runDue(Time::current() ? Time::current()->frameTime() : 0.0);
  routines_.tick();
}

void SceneRuntime::compactActive() {
  if (!activeHasGaps_ || iterating_ > 0) return;
  // Closes gaps in place and keeps the order: [A, null, C] becomes [A, C], and C's slot goes from
  // 2 to 1.
  std::size_t w = 0;
  for (std::size_t r = 0; r < active_.size(); ++r) {
    if (!active_[r]) continue;
    active_[r]->activeSlot_ = int(w);
    active_[w++] = active_[r];
  }
  active_.resize(w);
  activeHasGaps_ = false;
}

std::size_t SceneRuntime::activeComponentCount() const {
  return std::size_t(std::count_if(active_.begin(), active_.end(), [](Component* c) { return c != nullptr; }));
}

void SceneRuntime::queueDestroy(SceneObject& object) { destroyQueue_.push_back(&object); }

void SceneRuntime::teardown(SceneObject& object, std::vector<SceneObject*>& dead) {
  // Active components are all hidden before the first onDestroyed, and this object's hooks come
  // before its children's.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.active_) deactivate(c);
  }
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    removeFromFirstRuns(c);
    if (c.created_) c.onDestroyed();
    // Follows onDestroyed, so calls or routines which that hook starts for the component are ended
    // too.
    delayedCalls_.cancelAll(c);
    routines_.stopAll(c);
    c.endLife();
  }
  const std::vector<Transform*> children = object.transform_.children_;
  for (Transform* child : children) {
    child->owner_.destroyPending_ = true;
    teardown(child->owner_, dead);
  }
  object.endLife();
  dead.push_back(&object);
}

void SceneRuntime::flushDestroyed() {
  if (destroyQueue_.empty()) return;
  std::vector<SceneObject*> dead;
  // A destroyed hook can queue more objects; they land in destroyQueue_ while destroyBatch_ is
  // walked, and the loop takes them next.
  while (!destroyQueue_.empty()) {
    destroyBatch_.swap(destroyQueue_);
    for (SceneObject* o : destroyBatch_) {
      if (o->torndown_) continue;
      // An ancestor that is also going takes this one with it.
      bool ancestorGoing = false;
      for (Transform* p = o->transform_.parent_; p; p = p->parent_)
        if (p->owner_.destroyPending_ && !p->owner_.torndown_) ancestorGoing = true;
      if (ancestorGoing) continue;
      const std::size_t first = dead.size();
      teardown(*o, dead);
      for (std::size_t i = first; i < dead.size(); ++i) dead[i]->torndown_ = true;
      if (Transform* p = o->transform_.parent_) {
        std::erase(p->children_, &o->transform_);
        o->transform_.parent_ = nullptr;
      }
    }
    destroyBatch_.clear();
  }
  // Deletion waits until the queue is empty, because batch entries and parent links can still
  // point at torn-down objects.
  std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->torndown_; });
  compactActive();
}

void SceneRuntime::unloadScene() {
  for (SceneObject* root : roots())
    if (!root->keptAcrossLoads_) root->destroy();
  flushDestroyed();
}

void SceneRuntime::keepAcrossLoads(SceneObject& object) {
  // The flag goes on the root, the only place unloadScene looks, so keeping one child keeps its
  // whole tree.
  object.transform_.root()->owner_.keptAcrossLoads_ = true;
}

void SceneRuntime::destroyAll() {
  for (SceneObject* root : roots()) root->destroy();
  flushDestroyed();
}

std::vector<SceneObject*> SceneRuntime::roots() const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_)
    if (!o->transform_.parent_ && !o->torndown_) out.push_back(o.get());
  return out;
}

SceneObject* SceneRuntime::find(std::string_view path) const {
  // A bare name matches at any depth, the earliest created first, while a path must start at a
  // root: "Menu" can find the Menu under Canvas, but "Menu/Play" cannot start from it.
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (o->destroyPending_ || !o->shownInHierarchy_) continue;
    if (slash == std::string_view::npos) {
      if (o->name_ == first) return o.get();
    } else if (!o->transform_.parent_ && o->name_ == first) {
      SceneObject* found = o->findChild(path.substr(slash + 1));
      // findChild ignores visibility, so its result is checked here.
      if (found && found->shownInHierarchy_) return found;
    }
  }
  return nullptr;
}

std::vector<SceneObject*> SceneRuntime::findWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_)
    if (!o->destroyPending_ && o->shownInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
  return out;
}

}  // namespace engine
