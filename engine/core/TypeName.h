#pragma once

#include <string_view>

namespace engine {

namespace type_name_detail {

template <class T>
constexpr std::string_view qualifiedName() {
  // The compiler spells the function's signature with T written out:
  //   g++:   "... qualifiedName() [with T = game::RatePage; std::string_view = ...]"
  //   clang: "... qualifiedName() [T = game::RatePage]"
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr std::string_view marker = "T = ";
  constexpr std::size_t start = signature.find(marker) + marker.size();
  constexpr std::size_t end = signature.find_first_of(";]", start);
  return signature.substr(start, end - start);
}

}  // namespace type_name_detail

// The name of class T as written in the code, without its namespaces ("RatePage" for
// game::RatePage), known at compile time: what the event log calls a page, so a page's
// name can never differ from its class.
template <class T>
constexpr std::string_view typeName() {
  constexpr std::string_view qualified = type_name_detail::qualifiedName<T>();
  // The last "::" outside template arguments ends the namespaces.
  constexpr std::size_t args = qualified.find('<');
  constexpr std::size_t cut = qualified.substr(0, args).rfind("::");
  return cut == std::string_view::npos ? qualified : qualified.substr(cut + 2);
}

}  // namespace engine
