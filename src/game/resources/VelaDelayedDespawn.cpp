/*
 * Holds one countdown per component: Quit stores a deadline on the game clock, and onUpdate
 * compares the clock with it and hands the object to PoolUtility. The subclasses override
 * DelayedQuit to start their visible exit first and then call the shared Quit, which is not
 * virtual. Two of them also set their starting state in onEnable, so a reused object gets its
 * starting parts back.
 */
#include "game/resources/VelaDelayedDespawn.h"

#include "engine/base/Log.h"
#include "engine/fsm/FsmHosts.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/resources/PoolUtility.h"

namespace game {

namespace {

double gameNow() {
    return eng::Engine::current().time().time();
}

eng::GameObject& objectOf(eng::GameObject& obj) {
    return obj;
}
eng::GameObject& objectOf(eng::Component& part) {
    return part.gameObject();
}

// The first list's objects on and the second's off.
template <typename T>
void switchOver(const std::vector<eng::Ref<T>>& on, const std::vector<eng::Ref<T>>& off) {
    // Empty references are skipped. The on list goes first, so an object in both lists ends up
    // off.
    for (const auto& part : on)
        if (part) objectOf(*part).SetActive(true);
    for (const auto& part : off)
        if (part) objectOf(*part).SetActive(false);
}

}  // namespace

void VelaDelayedDespawn::DelayedQuit(const std::string& pool, float time) {
    Quit(pool, time);
}

void VelaDelayedDespawn::Quit(const std::string& pool, float time) {
    if (!gameObject().activeInHierarchy()) return;
    if (!pool.empty()) poolName = pool;
    // After a quit with 2, a call with -1 waits 2 seconds again, while 0 replaces the 2 and ends
    // the wait at the next update.
    if (time >= 0) delayTime = time;
    pending_ = true;
    // A second call during the wait moves the deadline instead of adding another.
    deadline_ = gameNow() + delayTime;
}

void VelaDelayedDespawn::onUpdate() {
    if (!pending_ || gameNow() < deadline_) return;
    pending_ = false;
    PoolUtility::Despawn(poolName, &transform(), false);
}

// The wait ends with the object, as a routine of it would.
void VelaDelayedDespawn::onDisable() {
    pending_ = false;
}

void VelaAnimationDelayedDespawn::DelayedQuit(const std::string& pool, float time) {
    auto* animation = eng::AnimationHost::current();
    // A failed start is logged but does not stop the quit, so the delay still runs.
    if (!animation || !animation->play(gameObject(), endAnimationName))
        eng::log::error(gameObject().name() + ": cannot play the exit animation \"" + endAnimationName +
                        "\"");
    Quit(pool, time);
}

void VelaSetActiveDelayedDespawn::onEnable() {
    switchOver(startObject, endObject);
}

void VelaSetActiveDelayedDespawn::DelayedQuit(const std::string& pool, float time) {
    // Runs before Quit checks for an inactive object, so the parts switch even then; the next
    // enable switches them back.
    switchOver(endObject, startObject);
    Quit(pool, time);
}

void VelaParticleDelayedDespawn::onEnable() {
    switchOver(startRate, quitRate);
}

void VelaParticleDelayedDespawn::DelayedQuit(const std::string& pool, float time) {
    switchOver(quitRate, startRate);
    Quit(pool, time);
}

void describe(eng::TypeBuilder<VelaDelayedDespawn>& t) {
    t.name("VelaDelayedDespawn");
    t.field("poolName", &VelaDelayedDespawn::poolName);
    t.field("delayTime", &VelaDelayedDespawn::delayTime);
    // A pointer to a virtual method calls the override, so the subclasses need not register it
    // again.
    t.method("DelayedQuit", &VelaDelayedDespawn::DelayedQuit);
    t.method("Quit", &VelaDelayedDespawn::Quit);
}

void describe(eng::TypeBuilder<VelaAnimationDelayedDespawn>& t) {
    t.name("VelaAnimationDelayedDespawn").base<VelaDelayedDespawn>();
    t.field("endAnimationName", &VelaAnimationDelayedDespawn::endAnimationName);
}

void describe(eng::TypeBuilder<VelaSetActiveDelayedDespawn>& t) {
    t.name("VelaSetActiveDelayedDespawn").base<VelaDelayedDespawn>();
    t.field("startObject", &VelaSetActiveDelayedDespawn::startObject);
    t.field("endObject", &VelaSetActiveDelayedDespawn::endObject);
}

void describe(eng::TypeBuilder<VelaParticleDelayedDespawn>& t) {
    t.name("VelaParticleDelayedDespawn").base<VelaDelayedDespawn>();
    t.field("startRate", &VelaParticleDelayedDespawn::startRate);
    t.field("quitRate", &VelaParticleDelayedDespawn::quitRate);
}

}  // namespace game
