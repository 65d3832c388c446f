#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/LiveInstance.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class SceneRuntime;

// A thing in the scene: a name, a tag and a layer, shown or hidden, a transform and its
// components. Showing or hiding an object shows or hides its subtree.
class SceneObject : public Tracked {
 public:
  // Creates an object in the current scene (under `parent` when given).
  static SceneObject& create(std::string name, SceneObject* parent = nullptr);

  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  // Shown by itself (its own flag) and in the hierarchy (it and every ancestor).
  bool shownSelf() const { return shownSelf_; }
  bool shownInHierarchy() const { return shownInHierarchy_; }
  void setShown(bool shown);
  void show() { setShown(true); }
  void hide() { setShown(false); }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  SceneObject* parent() const;
  std::vector<SceneObject*> children() const;
  void setParent(SceneObject* parent, bool keepWorldPose = true);
  // A descendant by path of names: "Body/Wheel".
  SceneObject* findChild(std::string_view path) const;

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    if constexpr (HasLiveStatic<T>) c->bindLive_ = [](Component& self) { bindLiveStatics(static_cast<T&>(self)); };
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // This object first, then its descendants depth-first; hidden ones only if asked.
  template <class T>
  T* getInChildren(bool includeHidden = false) const {
    if (!includeHidden && !shownInHierarchy_) return nullptr;
    if (T* t = get<T>()) return t;
    for (const Transform* child : transform_.children())
      if (T* t = child->object().getInChildren<T>(includeHidden)) return t;
    return nullptr;
  }
  template <class T>
  void getAllInChildren(std::vector<T*>& out, bool includeHidden = false) const {
    if (!includeHidden && !shownInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const Transform* child : transform_.children()) child->object().getAllInChildren<T>(out, includeHidden);
  }
  template <class T>
  T* getInParent() const {
    for (const SceneObject* o = this; o; o = o->parent())
      if (T* t = o->get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Removed with its subtree at the end of the frame; `isDestroyed` is true from now on.
  void destroy();
  bool isDestroyed() const { return destroyPending_; }

  std::uint64_t id() const { return id_; }
  SceneRuntime& runtime() const { return runtime_; }

 private:
  friend class SceneRuntime;
  friend class Transform;
  friend class Component;
  SceneObject(SceneRuntime& runtime, std::string name, std::uint64_t id);

  void attach(std::unique_ptr<Component> component);
  void parentChanged();
  // Brings shownInHierarchy_ and every component's hooks in line with the flags.
  void refreshHierarchy();
  void syncComponent(Component& c);
  void syncComponents();

  SceneRuntime& runtime_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool shownSelf_ = true;
  bool shownInHierarchy_ = false;
  bool destroyPending_ = false;
  bool keptAcrossLoads_ = false;
  bool pendingActivation_ = false;  // waiting for the end of a build scope
  bool torndown_ = false;           // its destroyed hooks have run; deleted shortly
  std::uint64_t id_ = 0;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
