/*
 * Enters the listener in the current audio system while it is enabled; without a system it does
 * nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace eng {

void AudioListener::onEnable() {
    if (AudioSystem::exists()) AudioSystem::current().addListener(*this);
}

void AudioListener::onDisable() {
    if (AudioSystem::exists()) AudioSystem::current().removeListener(*this);
}

}  // namespace eng
