#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks that listeners join through a Subscription; dropping the
// Subscription (for example with the component that holds it) leaves the list.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  class Subscription {
   public:
    Subscription() = default;
    Subscription(std::weak_ptr<std::vector<std::pair<int, Callback>>> list, int id) : list_(std::move(list)), id_(id) {}
    Subscription(Subscription&& o) noexcept : list_(std::move(o.list_)), id_(std::exchange(o.id_, 0)) {}
    Subscription& operator=(Subscription&& o) noexcept {
      if (this != &o) {
        reset();
        list_ = std::move(o.list_);
        id_ = std::exchange(o.id_, 0);
      }
      return *this;
    }
    ~Subscription() { reset(); }
    void reset() {
      if (auto l = list_.lock()) std::erase_if(*l, [this](const auto& p) { return p.first == id_; });
      list_.reset();
      id_ = 0;
    }
    explicit operator bool() const { return id_ != 0 && !list_.expired(); }

   private:
    std::weak_ptr<std::vector<std::pair<int, Callback>>> list_;
    int id_ = 0;
  };

  [[nodiscard]] Subscription subscribe(Callback cb) {
    const int id = nextId_++;
    list_->emplace_back(id, std::move(cb));
    return Subscription(list_, id);
  }

  void emit(Args... args) {
    // Listeners may join or leave while we call them; call the ones present now.
    const auto snapshot = *list_;
    for (const auto& [id, cb] : snapshot) {
      const bool stillThere =
          std::any_of(list_->begin(), list_->end(), [id = id](const auto& p) { return p.first == id; });
      if (stillThere) cb(args...);
    }
  }

  std::size_t size() const { return list_->size(); }

 private:
  std::shared_ptr<std::vector<std::pair<int, Callback>>> list_ =
      std::make_shared<std::vector<std::pair<int, Callback>>>();
  int nextId_ = 1;
};

}  // namespace engine
