/*
 * Enters the shot cameras' components in the type registry through a single call, after the UI
 * types they rest on.
 */
#include "game/shooting/CameraTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/shooting/ArrowFlyAnimControl.h"
#include "game/shooting/ArrowFlyRigs.h"
#include "game/shooting/BowHandBinds.h"
#include "game/shooting/AttachTargetAndArrow.h"
#include "game/shooting/CamControl.h"
#include "game/shooting/CamPosRotBind.h"
#include "game/shooting/CamScreenMarkers.h"
#include "game/shooting/CameraControl.h"
#include "game/shooting/InGameCamOption.h"
#include "game/shooting/ObjToTarget.h"
#include "game/shooting/TitleCamControl.h"
#include "game/shooting/ZoomInGame.h"
#include "game/ui/UiObjectTypes.h"
#include "game/ui/WidgetTypes.h"

namespace game {

void registerCameraTypes() {
    registerUiObjectTypes();
    registerWidgetTypes();
    // ScreenMarker stands in the same list as TrailBow and TrailTarget, which derive from it. A
    // component added here needs its header included above, since the template takes the type
    // itself and not a name.
    eng::registerTypes<CamControl, CamPosRotBind, CameraControl, TitleCamControl, ArrowFlyAnimControl,
                       AttachTargetAndArrow, ArrowFlyAnim, ArrowFlyBonusAnim, AttachToTargetCenter,
                       AttachToTargetRival, ScreenMarker, TrailBow, TrailTarget, ZoomInGame, InGameCamOption,
                       ArrowBind, BowStringBind, ObjToTarget>();
}

}  // namespace game
