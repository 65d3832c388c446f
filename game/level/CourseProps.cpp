/*
 * Keeps hooks by piece kind, where they pile up in registration order, and by prop name, where a
 * later one replaces the earlier.
 */
#include "game/level/CourseProps.h"

namespace game {

void CourseProps::onKind(PieceKind kind, Hook hook) { byKind_[kind].push_back(std::move(hook)); }

void CourseProps::onProp(std::string name, Hook hook) { byName_[std::move(name)] = std::move(hook); }

const std::vector<CourseProps::Hook>& CourseProps::kindHooks(PieceKind kind) const {
  // Static, so the reference returned for a kind without hooks stays valid.
  static const std::vector<Hook> none;
  const auto it = byKind_.find(kind);
  return it == byKind_.end() ? none : it->second;
}

const CourseProps::Hook* CourseProps::propHook(std::string_view name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &it->second;
}

}  // namespace game
