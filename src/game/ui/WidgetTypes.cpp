/*
 * Puts the widget classes into the type registry in a single call, in groups: the engine's scroll
 * view, the buttons, the switches, and the selectors with the small widgets. A new widget needs
 * its header included above and its name in one of the lists.
 */
#include "game/ui/WidgetTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/CanvasSetupByScroll.h"
#include "game/ui/DotNaviagtor.h"
#include "game/ui/VelaButtonToAction.h"
#include "game/ui/VelaButtonToClose.h"
#include "game/ui/VelaButtonToEvent.h"
#include "game/ui/VelaButtonToInstance.h"
#include "game/ui/VelaButtonToMessage.h"
#include "game/ui/VelaButtonToOpenURL.h"
#include "game/ui/VelaButtonToSoundPop.h"
#include "game/ui/VelaButtonToTabSelect.h"
#include "game/ui/VelaButtonToToggle.h"
#include "game/ui/VelaSelect.h"
#include "game/ui/VelaTab.h"
#include "game/ui/VelaTabMoveSelect.h"
#include "game/ui/VelaTabVariants.h"

namespace game {

void registerWidgetTypes() {
    eng::registerTypes<eng::ScrollRect>();
    // VelaButtonToSpawn and a few others have no header of their own name; they come in with a
    // related class.
    eng::registerTypes<VelaButtonToAction, VelaButtonToClose, VelaButtonToEvent, VelaButtonToInstance,
                       VelaButtonToSpawn, VelaButtonToMessage, VelaButtonToOpenURL,
                       VelaButtonToOpenURLToLocal, VelaButtonToToggleObject, VelaButtonToRadioToggle,
                       VelaButtonToSoundPop, VelaButtonToTabSelect>();
    // The colour, text colour, image and sprite switches share VelaTabVariants.h.
    eng::registerTypes<VelaTab, VelaTabSelect, VelaTabColorSelect, VelaTabTextColorSelect, VelaTabImageSelect,
                       VelaTabSpriteSelect, VelaTabPosSelect, VelaTabScaleSelect>();
    eng::registerTypes<VelaSelect, VelaSelectToMarks, VelaSelectPosition, VelaSelectRotate, BackEventAct,
                       DotNaviagtor, CanvasSetupByScroll>();
}

}  // namespace game
