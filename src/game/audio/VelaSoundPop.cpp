/*
 * Pops the named sound at the origin each time the component is enabled, and registers the
 * component types of the game's audio.
 */
#include "game/audio/VelaSoundPop.h"

#include "engine/audio/AudioTypes.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/audio/AudioProvider.h"
#include "game/audio/VelaAudioControl.h"
#include "game/audio/VelaUtilitySound.h"

namespace game {

void VelaSoundPop::onEnable() {
    VelaUtilitySound::soundPopAtOrigin(soundName, false);
}

void describe(eng::TypeBuilder<VelaSoundPop>& t) {
    t.name("VelaSoundPop").base<eng::Component>();
    t.field("soundName", &VelaSoundPop::soundName);
}

void registerAudioTypes() {
    // The eng:: prefix is needed: without it this function would call itself.
    eng::registerAudioTypes();
    eng::registerTypes<AudioProvider, VelaAudioControl, VelaSoundPop>();
}

}  // namespace game
