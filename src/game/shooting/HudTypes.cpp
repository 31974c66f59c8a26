/*
 * Enters the in-match HUD and its touch input in the type registry, after the UI, language,
 * resource, widget and effect types.
 */
#include "game/shooting/HudTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/UiTypes.h"
#include "game/resources/ResourceTypes.h"
#include "game/shooting/HudLabels.h"
#include "game/shooting/HudPops.h"
#include "game/shooting/HudUI.h"
#include "game/shooting/RivalShot.h"
#include "game/shooting/TimeGaugeControl.h"
#include "game/shooting/TouchHandler.h"
#include "game/shooting/WindIndigator.h"
#include "game/ui/EffectTypes.h"
#include "game/ui/LanguageTypes.h"
#include "game/ui/UiObjectTypes.h"
#include "game/ui/WidgetTypes.h"

namespace game {

void registerHudTypes() {
    eng::registerUiTypes();
    registerUiObjectTypes();
    registerLanguageTypes();
    registerResourceTypes();
    registerWidgetTypes();
    registerEffectTypes();
    // The framework's and shared types go in above, because components such as ScorePop and HudUI
    // name VelaObject as their base and refer to UI types in their fields.
    eng::registerTypes<TouchHandler, HudUI, TimeGaugeControl, DistHUDUI, RoundNum, BullsEyeBonusInfo,
                       ScorePop, AddArrowPop, DragToAimUI, WindIndigator, RivalShot>();
}

}  // namespace game
