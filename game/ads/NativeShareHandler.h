#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// Shares the game through the platform's share sheet: the product name as the title and
// "All New Exciting Game" with the store's web page of the game. A desktop has no share
// sheet: the text goes on the clipboard, and a toast says so.
class NativeShareHandler : public engine::Component {
 public:
  static inline engine::Ref<NativeShareHandler> Instance;

  static constexpr std::string_view kShareText = "All New Exciting Game";
  static constexpr std::string_view kCopiedToast = "Link copied to the clipboard: paste it to share";
  static constexpr std::string_view kNotSharedToast = "Sharing is not available here";

  std::string appUrl;  // the store address last shared

  void NativeShareLink();
};

}  // namespace game
