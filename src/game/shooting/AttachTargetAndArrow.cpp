/*
 * Drives the chase rig through four states. The physics step serves the two that ride the arrow,
 * the frame update serves the two that stand on the target, and the hit event forces "shake" from
 * any state. The lens is borrowed on the cut to the target and settled either by the full shot or
 * by onDisable.
 */
#include "game/shooting/AttachTargetAndArrow.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GameClock.h"
#include "game/shooting/CamControl.h"
#include "game/shooting/CamRigParts.h"
#include "game/shooting/TargetCenter.h"

namespace game {

void AttachTargetAndArrow::onEnable() {
    myTrans = &transform();
    if (!HasMatchData()) return;
    arrow = FiredArrow();
    target = TargetCenter::GetTargetCenter();
    // The state of the previous shot has to go, or a rig left in fullShot would never cut to the
    // target.
    animState = ChaseAnimState::flyAnim;
    hitTime = 0;
    hit_.Link(&GameData::OnArrowHitTarget, {this, &AttachTargetAndArrow::ArrowHitTarget});
}

void AttachTargetAndArrow::onDisable() {
    hit_.Unlink();
    // Covers a rig switched off after the wide shot but before the full shot.
    lens_.GiveBack(nullptr);
}

void AttachTargetAndArrow::ArrowHitTarget() {
    PlayRigAnimation(gameObject(), "shake");
    animState = ChaseAnimState::shake;
    hitTime = gameNow();
}

void AttachTargetAndArrow::onFixedUpdate() {
    if (animState != ChaseAnimState::flyAnim && animState != ChaseAnimState::fullShot) return;
    eng::Transform* self = myTrans.get();
    if (!self) return;
    if (const eng::Transform* flying = arrow.get()) TakePose(*self, *flying);
    // The full shot keeps riding the arrow but must not cut to the target a second time.
    if (animState != ChaseAnimState::flyAnim) return;
    const eng::Transform* centre = target.get();
    // Uses the pose just copied from the arrow: with the centre at z = 70 and detachDist 10, the
    // cut comes once z passes 60.
    if (centre && centre->position().z - self->position().z < detachDist) {
        animState = ChaseAnimState::atTarget;
        PlayRigAnimation(gameObject(), "atTarget");
        // Taken before WideShot() so that the loan precedes the change.
        lens_.Take(nullptr);
        if (CamControl* director = CamControl::Instance()) director->WideShot();
    }
}

void AttachTargetAndArrow::onUpdate() {
    if (animState != ChaseAnimState::atTarget && animState != ChaseAnimState::shake) return;
    eng::Transform* self = myTrans.get();
    if (const eng::Transform* centre = target.get(); self && centre) self->setPosition(centre->position());
    // A hit at 12.0 s brings the full shot on the first frame after 13.5 s; another hit in between
    // restarts the wait.
    if (animState != ChaseAnimState::shake || gameNow() <= hitTime + kFullShotDelay) return;
    if (eng::GameObject* fired = MatchData().currentFiredArrowModel.get()) fired->BroadcastMessage("MatAnimRestart");
    animState = ChaseAnimState::fullShot;
    PlayRigAnimation(gameObject(), "fullShot");
    if (CamControl* director = CamControl::Instance()) director->CamNormal();
    // The normal view is set by now, so onDisable should have no older lens to put back.
    lens_.Forget();
}

void describe(eng::TypeBuilder<AttachTargetAndArrow>& t) {
    t.name("AttachTargetAndArrow");
    t.field("detachDist", &AttachTargetAndArrow::detachDist);
    t.field("arrow", &AttachTargetAndArrow::arrow).notStored();
    t.field("target", &AttachTargetAndArrow::target).notStored();
    t.field("myTrans", &AttachTargetAndArrow::myTrans).notStored();
    t.field("hitTime", &AttachTargetAndArrow::hitTime).notStored();
    t.property(
         "animState", [](const AttachTargetAndArrow& a) { return static_cast<int>(a.animState); })
        .notStored();
    t.method("ArrowHitTarget", &AttachTargetAndArrow::ArrowHitTarget);
}

}  // namespace game
