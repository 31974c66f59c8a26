#include "game/shooting/CameraControl.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/shooting/MatchLink.h"
#include "game/ui/VelaTab.h"

namespace game {

namespace {

eng::Ref<CameraControl>& cameraSlot() {
    static eng::Ref<CameraControl> slot;
    return slot;
}

eng::Ref<TitleCamControl>& titleSlot() {
    static eng::Ref<TitleCamControl> slot;
    return slot;
}

}  // namespace

CameraControl* CameraControl::Instance() {
    return cameraSlot().get();
}

void CameraControl::onEnable() {
    if (!HasMatchData()) return;
    cameraSlot() = this;
    if (VelaTab* tab = turboPtcRateTab.get()) tab->TabSelect(0);
}

void CameraControl::onDestroy() {
    if (Instance() == this) cameraSlot() = nullptr;
}

void CameraControl::TurboMode(bool on) {
    if (eng::Animator* animator = anim.get()) animator->SetTrigger(on ? "turboEnterTrigger" : "turboExitTrigger");
    if (VelaTab* tab = turboPtcRateTab.get()) tab->TabSelect(on ? 1 : 0);
}

TitleCamControl* TitleCamControl::Instance() {
    return titleSlot().get();
}

void TitleCamControl::onCreate() {
    titleSlot() = this;
}

void TitleCamControl::onDestroy() {
    if (Instance() == this) titleSlot() = nullptr;
}

void TitleCamControl::SetCameraEnabled(bool on) {
    if (eng::GameObject* o = camObject.get())
        if (eng::Camera* cam = o->GetComponent<eng::Camera>()) cam->setEnabled(on);
}

void describe(eng::TypeBuilder<CameraControl>& t) {
    t.name("CameraControl");
    t.field("turboPtcRateTab", &CameraControl::turboPtcRateTab);
    t.field("anim", &CameraControl::anim);
    t.method("Instance", &CameraControl::Instance);
    t.method("TurboMode", &CameraControl::TurboMode);
}

void describe(eng::TypeBuilder<TitleCamControl>& t) {
    t.name("TitleCamControl");
    t.field("camObject", &TitleCamControl::camObject);
    t.method("Instance", &TitleCamControl::Instance);
    t.method("SetCameraEnabled", &TitleCamControl::SetCameraEnabled);
    t.method("StartBlur", &TitleCamControl::StartBlur);
    t.method("EndBlur", &TitleCamControl::EndBlur);
}

}  // namespace game
