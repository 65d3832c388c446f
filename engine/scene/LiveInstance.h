#pragma once

#include <type_traits>

#include "engine/scene/Ref.h"

namespace engine {

// Live-instance statics. A class that others reach through its one live instance declares
// it under one of the four names the game uses, as a Ref to itself:
//
//   class RatePage : public game::Page<RatePage> {
//    public:
//     static inline engine::Ref<RatePage> instance;
//
// and that is all: when a component of the class is created (just before its onCreated
// hook) the scene sets the static to it, and the Ref reads empty once that component is
// destroyed. A class derived from one with such a static (a test's stand-in) fills its
// base's static. Nothing needs to remember to set it, or to clear it.
namespace live_detail {

template <class P>
inline constexpr bool isRefPointer = false;
template <class U>
inline constexpr bool isRefPointer<Ref<U>*> = true;

// `&T::Name` of a static data member is a plain pointer; of a member function, or of a
// non-static member, it is not one of these, so those names are left alone.
template <class P>
inline constexpr bool isStaticData = std::is_pointer_v<P> && !std::is_function_v<std::remove_pointer_t<P>>;

template <class P>
constexpr void requireRef() {
  static_assert(isRefPointer<P>, "a live-instance static (Obj, instance, Instance, mee) must be an engine::Ref, "
                                 "so that it reads empty once its instance is destroyed");
}

}  // namespace live_detail

template <class T>
concept HasLiveObj = requires { &T::Obj; } && live_detail::isStaticData<decltype(&T::Obj)>;
template <class T>
concept HasLiveinstance = requires { &T::instance; } && live_detail::isStaticData<decltype(&T::instance)>;
template <class T>
concept HasLiveInstance = requires { &T::Instance; } && live_detail::isStaticData<decltype(&T::Instance)>;
template <class T>
concept HasLivemee = requires { &T::mee; } && live_detail::isStaticData<decltype(&T::mee)>;

template <class T>
concept HasLiveStatic = HasLiveObj<T> || HasLiveinstance<T> || HasLiveInstance<T> || HasLivemee<T>;

// Points every live-instance static that T declares (or inherits) at `live`.
template <class T>
void bindLiveStatics(T& live) {
  using live_detail::requireRef;
  if constexpr (HasLiveObj<T>) {
    requireRef<decltype(&T::Obj)>();
    T::Obj = &live;
  }
  if constexpr (HasLiveinstance<T>) {
    requireRef<decltype(&T::instance)>();
    T::instance = &live;
  }
  if constexpr (HasLiveInstance<T>) {
    requireRef<decltype(&T::Instance)>();
    T::Instance = &live;
  }
  if constexpr (HasLivemee<T>) {
    requireRef<decltype(&T::mee)>();
    T::mee = &live;
  }
}

}  // namespace engine
