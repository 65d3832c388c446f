#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace game {

// A text a page shows, such as a cash display. Pages hold their labels through this
// until the UI toolkit draws them; then the toolkit's label takes its place.
class TextLabel : public engine::Component {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string_view text) { text_ = text; }

 private:
  std::string text_;
};

}  // namespace game
