#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

// A value or the reason there is none. Used where a caller's mistake or outside data
// can fail (a missing template, an unknown scene) so that nothing has to throw.
template <class T>
class Result {
 public:
  Result(T value) : v_(std::move(value)) {}
  static Result failure(std::string why) { return Result(Error{std::move(why)}); }

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(v_); }
  const T& value() const { return std::get<0>(v_); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  const std::string& error() const {
    static const std::string none;
    return ok() ? none : std::get<1>(v_).why;
  }

 private:
  struct Error {
    std::string why;
  };
  explicit Result(Error e) : v_(std::move(e)) {}
  std::variant<T, Error> v_;
};

}  // namespace engine
