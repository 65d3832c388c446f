#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectLayout.h"

namespace engine {
class RawPicture;
class SceneObject;
}  // namespace engine

namespace game {

// A more-games button: each time it is shown it moves on to the next of the feed's
// more-games entries (wrapping to the first, across runs, through "LastShownMGIndex") and
// shows that entry's picture, growing in; with no list, or that entry's picture not
// downloaded, it hides itself (the entry still counts as shown). A tap opens the entry's
// address and hides the button. It is a part of the page it is placed on, not a page.
class OtherGameController : public engine::Component {
 public:
  static constexpr float kGrowDelaySeconds = 0.3f;
  static constexpr float kGrowSeconds = 1.f;
  static constexpr std::string_view kClickLine = "MGBtnClick url=";

  engine::Ref<engine::RawPicture> OtherGameImage;
  int OtherGameIndex = 0;  // the entry shown

  // The button on `parent` at `place`.
  static OtherGameController& build(engine::SceneObject& parent, const engine::RectLayout::Placement& place);

  // Bound to the button.
  void MGBtnClick();
  void Close();

  // The entry after the one stored last (`lastShown`), for `count` entries: 0 after the
  // last, and 0 for a stored value that is no entry (absent is -1).
  static int nextEntry(int lastShown, int count);

  void onShown() override;
};

}  // namespace game
