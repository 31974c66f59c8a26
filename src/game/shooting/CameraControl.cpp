/*
 * Switches the main camera between normal and turbo, moving the animator and the particle-rate tab
 * together. Enabling publishes the component in a slot that Instance reads.
 */
#include "game/shooting/CameraControl.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/shooting/CamRigParts.h"
#include "game/shooting/MatchLink.h"
#include "game/ui/VelaTab.h"

namespace game {

CameraControl* CameraControl::Instance() {
    return InstanceSlot<CameraControl>().get();
}

void CameraControl::onEnable() {
    // Without match data the component stays unpublished and its tab untouched.
    if (!HasMatchData()) return;
    InstanceSlot<CameraControl>() = this;
    if (VelaTab* tab = turboPtcRateTab.get()) tab->TabSelect(0);
}

void CameraControl::onDestroy() {
    // Another camera enabled later may hold the slot by now, so this one clears it only while it
    // is still the holder.
    if (Instance() == this) InstanceSlot<CameraControl>() = nullptr;
}

void CameraControl::TurboMode(bool on) {
    if (eng::Animator* animator = anim.get()) animator->SetTrigger(on ? "turboEnterTrigger" : "turboExitTrigger");
    if (VelaTab* tab = turboPtcRateTab.get()) tab->TabSelect(on ? 1 : 0);
}

void describe(eng::TypeBuilder<CameraControl>& t) {
    t.name("CameraControl");
    t.field("turboPtcRateTab", &CameraControl::turboPtcRateTab);
    t.field("anim", &CameraControl::anim);
    t.method("Instance", &CameraControl::Instance);
    t.method("TurboMode", &CameraControl::TurboMode);
}

}  // namespace game
