/*
 * Moves two chase rigs by copying poses onto their own transforms during physics steps. Both look
 * up the fired arrow and the current target in onEnable, so a rig has to be switched on after the
 * shot has set those. One rig decides afresh on each step from its z gap to the target. The other
 * follows a flag that a timed coroutine clears.
 */
#include "game/shooting/ArrowFlyRigs.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/shooting/CamRigParts.h"
#include "game/shooting/MatchLink.h"

namespace game {

void ArrowFlyAnim::onEnable() {
    myTrans = &transform();
    arrow = FiredArrow();
    target = MatchData().currentTarget.get();
}

void ArrowFlyAnim::onFixedUpdate() {
    eng::Transform* self = myTrans.get();
    const eng::Transform* flying = arrow.get();
    if (!self || !flying) return;
    const eng::Transform* aim = target.get();
    // Flight runs towards +z: with the target at z = 70 and detachDist 10, poses are copied up to
    // z = 60 and the last one is then kept. Without a target the rig follows all the way.
    if (!aim || flying->position().z <= aim->position().z - detachDist) TakePose(*self, *flying);
}

void ArrowFlyBonusAnim::onEnable() {
    myTrans = &transform();
    if (!HasMatchData()) return;
    // A showTarget still waiting from an earlier enabling would cut this follow short.
    StopAllCoroutines();
    isFollowArrow = true;
    target = MatchData().currentTarget.get();
    arrow = FiredArrow();
    StartCoroutine(showTarget());
}

eng::Routine ArrowFlyBonusAnim::showTarget() {
    co_await eng::WaitForSeconds(kFollowTime);
    // Cleared before the jump, or the next physics step would pull the rig back to the arrow.
    isFollowArrow = false;
    if (eng::Transform* self = myTrans.get())
        if (const eng::Transform* pile = target.get()) TakePose(*self, *pile);
    PlayRigAnimation(gameObject(), "hit");
}

void ArrowFlyBonusAnim::onFixedUpdate() {
    if (!isFollowArrow) return;
    if (eng::Transform* self = myTrans.get())
        if (const eng::Transform* flying = arrow.get()) TakePose(*self, *flying);
}

void describe(eng::TypeBuilder<ArrowFlyAnim>& t) {
    t.name("ArrowFlyAnim");
    t.field("detachDist", &ArrowFlyAnim::detachDist);
    t.field("arrow", &ArrowFlyAnim::arrow).notStored();
    t.field("target", &ArrowFlyAnim::target).notStored();
    t.field("myTrans", &ArrowFlyAnim::myTrans).notStored();
}

void describe(eng::TypeBuilder<ArrowFlyBonusAnim>& t) {
    t.name("ArrowFlyBonusAnim");
    t.field("arrow", &ArrowFlyBonusAnim::arrow).notStored();
    t.field("target", &ArrowFlyBonusAnim::target).notStored();
    t.field("myTrans", &ArrowFlyBonusAnim::myTrans).notStored();
    t.field("isFollowArrow", &ArrowFlyBonusAnim::isFollowArrow).notStored();
}

}  // namespace game
