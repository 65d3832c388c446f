#pragma once

#include <memory>

namespace engine {

class SoundClip;

// Music and ambience, composed in code as seamless loops of whole bars: the menus' tune
// (shared by the menu, showroom and level selection pages), the courses' tune, and the
// outdoor ambience under it.
std::shared_ptr<const SoundClip> makeMenuMusic();
std::shared_ptr<const SoundClip> makeLevelMusic();
std::shared_ptr<const SoundClip> makeAmbienceLoop();

}  // namespace engine
