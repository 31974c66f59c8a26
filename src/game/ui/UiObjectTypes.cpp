/*
 * Makes the UI object classes known to the type registry in one call, after the animation and
 * audio types. A class with a describe function still has to be listed here to be registered by
 * this call.
 */
#include "game/ui/UiObjectTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/audio/VelaSoundPop.h"
#include "game/ui/VelaActionInAnim.h"
#include "game/ui/VelaAddAnimOption.h"
#include "game/ui/VelaAnimateClose.h"
#include "game/ui/VelaAnimation.h"
#include "game/ui/VelaObject.h"
#include "game/ui/VelaSimpleObject.h"

namespace game {

void registerUiObjectTypes() {
    eng::registerAnimTypes();
    registerAudioTypes();
    eng::registerTypes<VelaObject, VelaAnimateClose, VelaSimpleObject, VelaObjectWithID, VelaObjectTurn,
                       VelaAnimation, VelaActionInAnim, VelaAnimToSound, VelaAddAnimOption>();
}

}  // namespace game
