/*
 * Registers the providers, despawn helpers and other resource components with the engine in a
 * single call. VelaDelayedDespawn is among them, the component PoolUtility::DelayedDespawn looks
 * for on an object; the pools themselves are plain classes and have no entry.
 */
#include "game/resources/ResourceTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/resources/SceneObjectGroup.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/resources/SpawnInterval.h"
#include "game/resources/SpriteProvider.h"
#include "game/resources/TemplateProvider.h"
#include "game/resources/VelaAnimateDespawn.h"
#include "game/resources/VelaDelayedDespawn.h"
#include "game/resources/VelaResourceAsync.h"
#include "game/resources/VelaResourceProvider.h"
#include "game/resources/VelaSimpleDespawn.h"
#include "game/resources/VelaSimpleEnable.h"

namespace game {

// The classes are template arguments, so a header included above has to declare each one.
void registerResourceTypes() {
    eng::registerTypes<SceneObjectProvider, TemplateProvider, SpriteProvider, VelaDelayedDespawn,
                       VelaAnimationDelayedDespawn, VelaSetActiveDelayedDespawn, VelaParticleDelayedDespawn,
                       VelaSimpleDespawn, VelaSimpleDestroy, VelaSimpleEnable, VelaAnimateDespawn,
                       VelaSimpleAnimateDespawn, VelaResourceProvider, VelaResourceAsync, SpawnInterval,
                       SceneObjectGroup>();
}

}  // namespace game
