/*
 * Shows the rig a shot is watched from: a randomly picked stock rig, the plain view, or the bonus
 * or rival-shot rig. Enabling the control hides them all, and the TurnOn methods hide nothing, so
 * changing from one rig to another needs TurnOffFlyAnim in between. Two smaller components place
 * an anchor at the target's centre when enabled and shake a rig on a hit.
 */
#include "game/shooting/ArrowFlyAnimControl.h"

#include "engine/base/Log.h"
#include "engine/base/Rng.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/profile/SettingData.h"
#include "game/shooting/CamRigParts.h"
#include "game/shooting/MatchLink.h"
#include "game/shooting/TargetCenter.h"
#include "game/ui/UiParts.h"

namespace game {

bool ArrowFlyAnimControl::ArrowCameraOn() {
    const SettingData* settings = SettingData::Instance();
    // Without settings the arrow camera counts as on; with them, a flyAnimDisplay of 0 or less
    // turns it off.
    return !settings || settings->flyAnimDisplay > 0;
}

void ArrowFlyAnimControl::onEnable() {
    TurnOffFlyAnim();
}

void ArrowFlyAnimControl::TurnOffFlyAnim() {
    for (const auto& rig : animStock)
        ShowObject(rig, false);
    ShowObject(animBonus, false);
    ShowObject(animRivalShotAnim, false);
    ShowObject(nonAnim, false);
}

void ArrowFlyAnimControl::TurnOnFlyAnim() {
    if (!ArrowCameraOn() || animStock.empty()) {
        // Without stock rigs the shot is still seen, from the plain view.
        if (ArrowCameraOn()) eng::log::warning("ArrowFlyAnimControl: no arrow-chasing rigs; the plain view shows");
        ShowObject(nonAnim, true);
        return;
    }
    // At least one rig is left after the check above. With three rigs the index must be 0, 1 or 2,
    // so this relies on range excluding its upper bound.
    const int pick = eng::Rng::shared().range(0, static_cast<int>(animStock.size()));
    ShowObject(animStock[static_cast<std::size_t>(pick)], true);
}

void ArrowFlyAnimControl::TurnOnBonusAnim() {
    ShowObject(animBonus, true);
}

void ArrowFlyAnimControl::TurnOnRivalShotAnim() {
    ShowObject(animRivalShotAnim, true);
}

void AttachToTargetCenter::onEnable() {
    // Without match data the anchor keeps its place, and the centre is not even looked up.
    if (!HasMatchData()) return;
    eng::Transform* anchor = attachAnchor.get();
    // The centre is read once per enabling; this component does not follow a target that moves
    // afterwards.
    if (const eng::Transform* centre = TargetCenter::GetTargetCenter(); anchor && centre)
        anchor->setPosition(centre->position());
}

void AttachToTargetRival::ArrowHitTarget() {
    PlayRigAnimation(gameObject(), "shake");
}

void describe(eng::TypeBuilder<ArrowFlyAnimControl>& t) {
    t.name("ArrowFlyAnimControl");
    t.field("animStock", &ArrowFlyAnimControl::animStock);
    t.field("animBonus", &ArrowFlyAnimControl::animBonus);
    t.field("animRivalShotAnim", &ArrowFlyAnimControl::animRivalShotAnim);
    t.field("nonAnim", &ArrowFlyAnimControl::nonAnim);
    t.method("TurnOffFlyAnim", &ArrowFlyAnimControl::TurnOffFlyAnim);
    t.method("TurnOnFlyAnim", &ArrowFlyAnimControl::TurnOnFlyAnim);
    t.method("TurnOnBonusAnim", &ArrowFlyAnimControl::TurnOnBonusAnim);
    t.method("TurnOnRivalShotAnim", &ArrowFlyAnimControl::TurnOnRivalShotAnim);
}

void describe(eng::TypeBuilder<AttachToTargetCenter>& t) {
    t.name("AttachToTargetCenter");
    t.field("attachAnchor", &AttachToTargetCenter::attachAnchor);
}

void describe(eng::TypeBuilder<AttachToTargetRival>& t) {
    t.name("AttachToTargetRival").base<AttachToTargetCenter>();
    t.method("ArrowHitTarget", &AttachToTargetRival::ArrowHitTarget);
}

}  // namespace game
