#pragma once

#include <memory>

namespace engine {

// Something whose death others can notice: scene objects and components.
class Tracked {
 public:
  Tracked() : life_(std::make_shared<char>(0)) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() = default;

  std::weak_ptr<const void> lifeToken() const { return life_; }

 protected:
  // Called when the object is being torn down, so refs read empty even during the
  // destroyed hooks of its neighbours.
  void endLife() { life_.reset(); }

 private:
  std::shared_ptr<const void> life_;
};

// A reference that reads as empty once its target is destroyed. Live-instance statics
// (`UIcontrols::Obj`, `AdManager::instance`) are Refs, so after a scene change they
// never point at a destroyed page; callers test them before use.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { *this = target; }

  Ref& operator=(T* target) {
    ptr_ = target;
    life_ = target ? static_cast<const Tracked*>(target)->lifeToken() : std::weak_ptr<const void>{};
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    ptr_ = nullptr;
    life_.reset();
    return *this;
  }

  T* get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
