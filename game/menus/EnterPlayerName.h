#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Page.h"

namespace engine {
class TextInputField;
}

namespace game {

// Asks once for the player's name: a name of at least 4 characters is stored and the page
// does not come again; a shorter one shows the warning and stores nothing.
class EnterPlayerName : public Page<EnterPlayerName> {
 public:
  // The page on `screen` (a popup's canvas): the name field, its warning, OK.
  static EnterPlayerName& build(engine::SceneObject& screen);

  static inline engine::Ref<EnterPlayerName> Obj;
  static constexpr std::size_t kShortestName = 4;  // characters, not bytes

  engine::Ref<engine::TextInputField> _inputtext;
  engine::Ref<engine::SceneObject> _Minlength;  // the too-short warning

  void Okaybuttonclikced();

  void onPageCreated() override;
};

}  // namespace game
