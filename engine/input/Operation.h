#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/scene/Ref.h"

namespace engine {

// The argument a button passes to its operation: none, an int, a float, a bool or text.
using OperationArg = std::variant<std::monostate, int, float, bool, std::string>;

std::string operationArgText(const OperationArg& arg);
// Whether script text names this argument ("3" matches int 3 and float 3.0).
bool operationArgMatches(const OperationArg& arg, std::string_view text);

// A public operation of a page or component, by its name "Class.Operation", bound to
// one live target. Calling it after the target is destroyed does nothing.
struct Operation {
  std::string name;
  std::function<void(const OperationArg&)> call;
};

namespace detail {
template <class P>
std::decay_t<P> argAs(const OperationArg& arg) {
  using T = std::decay_t<P>;
  if constexpr (std::is_same_v<T, std::string>) {
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    return operationArgText(arg);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (auto* b = std::get_if<bool>(&arg)) return *b;
    if (auto* i = std::get_if<int>(&arg)) return *i != 0;
    if (auto* f = std::get_if<float>(&arg)) return *f != 0.f;
    return false;
  } else {
    static_assert(std::is_arithmetic_v<T>, "operations take int, float, bool or std::string");
    if (auto* i = std::get_if<int>(&arg)) return T(*i);
    if (auto* f = std::get_if<float>(&arg)) return T(*f);
    if (auto* b = std::get_if<bool>(&arg)) return T(*b ? 1 : 0);
    return T{};
  }
}
}  // namespace detail

template <class C>
Operation makeOperation(std::string name, C* target, void (C::*fn)()) {
  Ref<C> ref(target);
  return {std::move(name), [ref, fn](const OperationArg&) {
            if (C* t = ref.get()) (t->*fn)();
          }};
}

template <class C, class P>
Operation makeOperation(std::string name, C* target, void (C::*fn)(P)) {
  Ref<C> ref(target);
  return {std::move(name), [ref, fn](const OperationArg& arg) {
            if (C* t = ref.get()) (t->*fn)(detail::argAs<P>(arg));
          }};
}

}  // namespace engine

// The operation `Class::Method` of `target`, named "Class.Method" as scripts address it.
#define STUNT_OPERATION(target, Class, Method) ::engine::makeOperation(#Class "." #Method, target, &Class::Method)
