/*
 * Hands the object's position, forward and up directions to the current audio system, if there is
 * one.
 */
#include "engine/audio/SoundListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Transform.h"

namespace engine {

void SoundListener::apply() {
  if (AudioSystem* audio = AudioSystem::current()) {
    const Transform& t = transform();
    audio->setListenerPose(t.position(), t.forward(), t.up());
  }
}

}  // namespace engine
