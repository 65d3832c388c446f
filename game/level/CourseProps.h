#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/ContentFields.h"
#include "game/level/CoursePiece.h"

namespace engine {
class SceneObject;
}

namespace game {

// What the course builder made of one piece, handed to the prop hooks.
struct BuiltPiece {
  const CoursePiece& piece;
  engine::SceneObject& root;                // at the piece's pose, named after it
  engine::SceneObject* volume = nullptr;    // its trigger volume, when the kind has one
  std::vector<engine::SceneObject*> parts;  // the kind's moving parts: bricks, the ball, the weight
};

// Where the level's prop components come from: hooks by piece kind (a wall gets its
// `Wallsetup`, a ring its `RotateAngle`) and by prop name (a piece's "props": {"RotateScript":
// {...}}). Each hook reads its settings through the ContentFields it is given, so its
// reports name the file and the field; what it leaves unread is reported as unknown.
class CourseProps {
 public:
  using Hook = std::function<void(BuiltPiece& built, ContentFields& settings)>;

  // Runs after a piece of this kind is built, with the piece's "settings".
  void onKind(PieceKind kind, Hook hook);
  // Builds the prop of this name for a piece that asks for it, with that prop's settings.
  void onProp(std::string name, Hook hook);

  const std::vector<Hook>& kindHooks(PieceKind kind) const;
  // Null for a name no hook was given for.
  const Hook* propHook(std::string_view name) const;

 private:
  std::map<PieceKind, std::vector<Hook>> byKind_;
  std::map<std::string, Hook, std::less<>> byName_;
};

}  // namespace game
