/*
 * Splits an exit into two halves joined by quitting_: Quit raises it once the trigger is accepted,
 * ActionEnd lowers it and hands the object over. Kill skips both and destroys the object. The
 * timed variant calls the same Quit from its update.
 */
#include "game/resources/VelaAnimateDespawn.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/resources/PoolUtility.h"

namespace game {

void VelaAnimateDespawn::onCreate() {
    if (!anim) anim = GetComponent<eng::Animator>();
}

void VelaAnimateDespawn::Startup() {
    // A quit cut off halfway would otherwise leave the flag up and make the next Quit return
    // early.
    quitting_ = false;
    gameObject().SetActive(true);
}

void VelaAnimateDespawn::Startup(const eng::Value&) {
    Startup();
}

void VelaAnimateDespawn::Kill() {
    eng::Destroy(gameObject());
}

void VelaAnimateDespawn::Quit() {
    if (quitting_) return;
    if (!anim || !anim->SetTrigger("exitTrigger")) {
        QuitEnd();
        return;
    }
    quitting_ = true;
}

void VelaAnimateDespawn::ActionEnd() {
    // Ignores an end event that no quit is waiting for, such as a second one.
    if (!quitting_) return;
    quitting_ = false;
    QuitEnd();
}

void VelaAnimateDespawn::QuitEnd() {
    ObjectPool* pool = PoolUtility::Find(poolName);
    if (pool && pool->Despawn(gameObject())) return;
    gameObject().SetActive(false);
}

void VelaSimpleAnimateDespawn::onEnable() {
    // For 0 the timer counts as already spent. Enabled at 10 with destroyTime 2, the object quits
    // on the first update past 12.
    isQuit_ = destroyTime == 0;
    endTime_ = eng::Engine::current().time().time() + destroyTime;
}

void VelaSimpleAnimateDespawn::onUpdate() {
    if (isQuit_ || !(eng::Engine::current().time().time() > endTime_)) return;
    isQuit_ = true;
    Quit();
}

void describe(eng::TypeBuilder<VelaAnimateDespawn>& t) {
    t.name("VelaAnimateDespawn");
    t.field("anim", &VelaAnimateDespawn::anim);
    t.field("poolName", &VelaAnimateDespawn::poolName);
    t.method("Quit", static_cast<void (VelaAnimateDespawn::*)()>(&VelaAnimateDespawn::Quit));
    t.method("ActionEnd", &VelaAnimateDespawn::ActionEnd);
}

void describe(eng::TypeBuilder<VelaSimpleAnimateDespawn>& t) {
    t.name("VelaSimpleAnimateDespawn").base<VelaAnimateDespawn>();
    t.field("destroyTime", &VelaSimpleAnimateDespawn::destroyTime);
}

}  // namespace game
