/*
 * Two timers that take their own object away after it has been enabled: one hands it back to a
 * named pool, the other deactivates or kills it. onEnable arms the timer again on each enabling
 * and onUpdate compares it with the chosen clock. In the pooled one, Quit and onDisable share
 * isDespawned_, so whichever comes first does the despawn and the other leaves it alone.
 */
#include "game/resources/VelaSimpleDespawn.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/resources/PoolUtility.h"
#include "game/resources/SceneObjectProvider.h"

namespace game {

namespace {

double clockNow(bool realTime) {
    const auto& time = eng::Engine::current().time();
    return realTime ? time.realtimeSinceStartup() : time.time();
}

}  // namespace

double VelaSimpleDespawn::now() const {
    return clockNow(isRealTime);
}

void VelaSimpleDespawn::onEnable() {
    isDespawned_ = false;
    // Zero stays zero, which the `> 0` test in onUpdate reads as no deadline. Enabled at 12 s with
    // destroyTime 3, the deadline is 15 and the first update later than that calls Quit.
    disableTime_ = destroyTime == 0 ? 0 : now() + destroyTime;
}

void VelaSimpleDespawn::onUpdate() {
    if (disableTime_ > 0 && now() > disableTime_ && !isDespawned_) Quit();
}

void VelaSimpleDespawn::Quit() {
    ObjectPool* pool = PoolUtility::Find(poolName);
    if (!pool || !pool->IsSpawned(gameObject())) {
        gameObject().SetActive(false);
        return;
    }
    if (isDespawned_) return;
    // Set before Despawn: if the pool deactivates the object during that call, onDisable finds the
    // flag set and does not despawn it a second time.
    isDespawned_ = true;
    pool->Despawn(gameObject());
}

void VelaSimpleDespawn::onDisable() {
    if (!disableToDespawn || isDespawned_) return;
    ObjectPool* pool = PoolUtility::Find(poolName);
    if (!pool || !pool->IsSpawned(gameObject())) return;
    isDespawned_ = true;
    pool->Despawn(gameObject());
}

double VelaSimpleDestroy::now() const {
    return clockNow(ignoreTimeScale);
}

void VelaSimpleDestroy::onEnable() {
    isCompleted_ = false;
    startTime_ = now();
}

void VelaSimpleDestroy::onUpdate() {
    if (isCompleted_ || !(destroyTime < now() - startTime_)) return;
    // Marked before the removal, so a kill that only takes effect later is not requested again on
    // the next frame.
    isCompleted_ = true;
    if (disableObject)
        gameObject().SetActive(false);
    else
        SceneObjectProvider::KillObject(gameObject());
}

void describe(eng::TypeBuilder<VelaSimpleDespawn>& t) {
    t.name("VelaSimpleDespawn");
    t.field("destroyTime", &VelaSimpleDespawn::destroyTime);
    t.field("poolName", &VelaSimpleDespawn::poolName);
    t.field("disableToDespawn", &VelaSimpleDespawn::disableToDespawn);
    t.field("isRealTime", &VelaSimpleDespawn::isRealTime);
    t.method("Quit", &VelaSimpleDespawn::Quit);
}

void describe(eng::TypeBuilder<VelaSimpleDestroy>& t) {
    t.name("VelaSimpleDestroy");
    t.field("destroyTime", &VelaSimpleDestroy::destroyTime);
    t.field("disableObject", &VelaSimpleDestroy::disableObject);
    t.field("ignoreTimeScale", &VelaSimpleDestroy::ignoreTimeScale);
}

}  // namespace game
