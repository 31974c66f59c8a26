/*
 * Makes the field's component types known to the reflection registry and gives its physics layers
 * their names. One call runs it all: engine types first, then the field's own, the camera and HUD
 * types, and last the layers.
 */
#include "game/shooting/ShootingTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/GameObject.h"
#include "game/shooting/AnimalGait.h"
#include "game/shooting/ArrowHitAndAnim.h"
#include "game/shooting/ArrowMove.h"
#include "game/shooting/BowMoveControl.h"
#include "game/shooting/CameraTypes.h"
#include "game/shooting/CanPile.h"
#include "game/shooting/FieldNames.h"
#include "game/shooting/FieldWind.h"
#include "game/shooting/HudTypes.h"
#include "game/shooting/TargetAnimalControl.h"
#include "game/shooting/TargetCenter.h"
#include "game/shooting/TargetMover.h"
#include "game/shooting/TargetProvider.h"
#include "game/shooting/TargetScales.h"

namespace game {

namespace {

// A negative NameToLayer means the name is unknown. A name already bound to some layer keeps that
// number, so a second call changes nothing.
void nameLayer(int layer, const char* name) {
    if (eng::LayerMask::NameToLayer(name) < 0) eng::LayerMask::SetLayerName(layer, name);
}

}  // namespace

// The target and scoring code looks layers up by these names and gives up on a negative result, so
// the names must be set before a target is enabled or scored.
void NameFieldLayers() {
    nameLayer(kTargetBodyLayerNumber, kTargetBodyLayer);
    nameLayer(kGroundLayerNumber, kGroundLayer);
    nameLayer(kTargetPartLayerNumber, kTargetPartLayer);
}

void registerShootingTypes() {
    eng::registerPhysicsTypes();
    eng::registerRenderTypes();
    eng::registerAnimTypes();
    eng::registerTypes<ArrowMove, ArrowHitAndAnim, TargetControl, TargetAnimalControl, TargetParyProperty,
                       TargetMover, TargetAnimalMover, TargetMoverScale, TargetScalePerDist,
                       TargetScalePerShotCount, TargetScaleInFriendGame, TargetProvider, TargetAnimalProvider,
                       TargetFriendProvider, TargetPosition, CanBehaviour, DetectStable, FlagWindMove,
                       SkyWindSpin, BowMoveControl, AnimalGait>();
    registerCameraTypes();
    registerHudTypes();
    NameFieldLayers();
}

}  // namespace game
