#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class TextLabel;
}

namespace game {

// The hint line of a loading overlay: each time the overlay is shown, one of the hints
// picked at random. With no hints the line stays as it is.
class LoadingPage : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> Hint_txt;
  std::vector<std::string> HelpText;

  void onShown() override;
};

}  // namespace game
