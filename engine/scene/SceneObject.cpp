/*
 * Keeps an object's place in the tree, its shown state and its components' hooks in step. A change
 * to its own flag or its parent goes through refreshHierarchy, which works out the effective state
 * and passes it down the subtree; syncComponent then turns that state into created, shown and
 * hidden hooks. While the runtime is building, the object is queued there instead, and destroy
 * only marks and queues, leaving removal to the runtime.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Installed.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

SceneObject& SceneObject::create(std::string name, SceneObject* parent) {
  // A child joins its parent's scene; a root the current one.
  SceneRuntime& runtime = parent ? parent->runtime() : installed(SceneRuntime::current(), "the scene (SceneObject::create)");
  return runtime.create(std::move(name), parent);
}

SceneObject::SceneObject(SceneRuntime& runtime, std::string name, std::uint64_t id)
    : runtime_(runtime), name_(std::move(name)), id_(id) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::parent() const {
  return transform_.parent_ ? &transform_.parent_->owner_ : nullptr;
}

std::vector<SceneObject*> SceneObject::children() const {
  std::vector<SceneObject*> out;
  out.reserve(transform_.children_.size());
  for (Transform* t : transform_.children_) out.push_back(&t->owner_);
  return out;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPose) {
  transform_.setParent(parent ? &parent->transform_ : nullptr, keepWorldPose);
}

// Matches one name per level: for "Body/Wheel" it looks for a child Body, then asks that child for
// Wheel. If two children are named Body and the first has no Wheel, the search goes on to the
// second.
SceneObject* SceneObject::findChild(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Transform* t : transform_.children_) {
    if (t->owner_.name_ != first) continue;
    if (slash == std::string_view::npos) return &t->owner_;
    if (SceneObject* found = t->owner_.findChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void SceneObject::setShown(bool shown) {
  if (shownSelf_ == shown) return;
  shownSelf_ = shown;
  refreshHierarchy();
}

void SceneObject::parentChanged() { refreshHierarchy(); }

void SceneObject::refreshHierarchy() {
  const bool want = shownSelf_ && (!transform_.parent_ || transform_.parent_->owner_.shownInHierarchy_);
  // An unchanged result ends the walk, since nothing below depends on anything else: showing a
  // child of a hidden parent stops here.
  if (want == shownInHierarchy_) return;
  shownInHierarchy_ = want;
  if (runtime_.building())
    runtime_.queueActivation(*this);
  else
    syncComponents();
  // Hooks may have reparented things; walk a copy.
  const std::vector<Transform*> kids = transform_.children_;
  for (Transform* child : kids)
    if (child->parent_ == &transform_) child->owner_.refreshHierarchy();
}

void SceneObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  components_.push_back(std::move(component));
  if (runtime_.building())
    runtime_.queueActivation(*this);
  else
    syncComponent(c);
}

void SceneObject::syncComponents() {
  // Indexes afresh at each step because a hook may add a component and reallocate the vector.
  for (std::size_t i = 0; i < components_.size(); ++i) syncComponent(*components_[i]);
}

void SceneObject::syncComponent(Component& c) {
  // A dying object gets no new hooks from here; the runtime's teardown sends the last ones.
  if (destroyPending_ || torndown_) return;
  if (shownInHierarchy_ && !c.created_) {
    // Set before the hook, so a nested sync from inside onCreated does not run it twice.
    c.created_ = true;
    if (c.bindLive_) c.bindLive_(c);  // its live-instance static, before its own hook runs
    c.onCreated();  // may hide this object or disable the component: look again below
  }
  const bool want = shownInHierarchy_ && c.enabled_ && !destroyPending_ && c.created_;
  if (want && !c.active_)
    runtime_.activate(c);
  else if (!want && c.active_)
    runtime_.deactivate(c);
}

void SceneObject::destroy() {
  if (destroyPending_) return;
  destroyPending_ = true;
  // Descendants are going too; mark them so callers see it at once.
  std::vector<Transform*> stack(transform_.children_.begin(), transform_.children_.end());
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->owner_.destroyPending_ = true;
    stack.insert(stack.end(), t->children_.begin(), t->children_.end());
  }
  // Only the top object is queued; teardown reaches the descendants through it.
  runtime_.queueDestroy(*this);
}

}  // namespace engine
