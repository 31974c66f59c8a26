/*
 * A press hands soundName as it stands to the shared sound helper; an empty name is not filtered
 * out here.
 */
#include "game/ui/VelaButtonToSoundPop.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/audio/VelaUtilitySound.h"

namespace game {

void VelaButtonToSoundPop::ButtonAct() {
    VelaUtilitySound::soundPopAtOrigin(soundName, false);
}

void describe(eng::TypeBuilder<VelaButtonToSoundPop>& t) {
    t.name("VelaButtonToSoundPop").base<VelaButtonToAction>();
    t.field("soundName", &VelaButtonToSoundPop::soundName);
}

}  // namespace game
