/*
 * Publishes the live component through a shared slot, filled on creation and emptied on
 * destruction, so Instance returns null outside that span. The switch acts on the camera
 * component, not on its object, and does nothing when camObject is unset or carries no camera.
 */
#include "game/shooting/TitleCamControl.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/shooting/CamRigParts.h"

namespace game {

TitleCamControl* TitleCamControl::Instance() {
    return InstanceSlot<TitleCamControl>().get();
}

void TitleCamControl::onCreate() {
    InstanceSlot<TitleCamControl>() = this;
}

void TitleCamControl::onDestroy() {
    // A newer instance may already hold the slot, and it must not be emptied by the old one's end.
    if (Instance() == this) InstanceSlot<TitleCamControl>() = nullptr;
}

void TitleCamControl::SetCameraEnabled(bool on) {
    if (eng::GameObject* o = camObject.get())
        if (eng::Camera* cam = o->GetComponent<eng::Camera>()) cam->setEnabled(on);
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
