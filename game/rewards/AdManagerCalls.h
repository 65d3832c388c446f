#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Tracked;
}

// What the reward popups ask of the ad manager, each skipped when there is none (a scene
// started without the launch scene).
namespace game {

struct AdManagerSettings;

// The ad manager's reward amounts, or their defaults without an ad manager.
const AdManagerSettings& rewardSettings();

// Shows a toast.
void showToast(std::string_view text);

// Asks for a rewarded video; `then` hears the answer (true once the reward is earned and the
// video closed) as long as `owner` lives. Without an ad manager nothing happens.
void watchVideoThen(const engine::Tracked& owner, std::function<void(bool rewarded)> then);

}  // namespace game
