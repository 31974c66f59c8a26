/*
 * Poses the main camera in front of the target's centre marker and changes its field of view for
 * the mode. Enabling goes through Refresh, which fetches the camera and then calls Show only while
 * the component is active. Disabling returns the lens through the held camera reference.
 */
#include "game/shooting/ObjToTarget.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/shooting/MatchLink.h"
#include "game/shooting/TargetCenter.h"

namespace game {

float ObjToTarget::ViewFov(VelaGameMode mode, bool enlargerRunning) {
    switch (mode) {
        case VelaGameMode::single:
        case VelaGameMode::dual:
        case VelaGameMode::hunting:
            return enlargerRunning ? kEnlargedFov : kSeasonFov;
        default:
            return kOpenFov;
    }
}

eng::Camera* ObjToTarget::camera() const {
    return camera_.get();
}

void ObjToTarget::onEnable() {
    Refresh();
}

void ObjToTarget::Refresh() {
    camera_ = eng::Camera::main();
    if (isActiveAndEnabled()) Show();
}

void ObjToTarget::Show() {
    eng::Camera* cam = camera_.get();
    const eng::Transform* centre = TargetCenter::GetTargetCenter();
    // Without a target there is nothing to look at: the camera stays where it is.
    if (!cam || !centre) return;
    cam->transform().setPosition(centre->position() + offset);
    // glm::quat takes w first, so this is the identity rotation.
    cam->transform().setRotation(glm::quat(1, 0, 0, 0));
    DataClass* data = DataClass::Instance();
    // Without a DataClass the enlarger counts as off, so hunting gets 25, not 45.
    setFov(ViewFov(MatchData().gameMode, data && data->IsEnlargerBonusTime()));
}

void ObjToTarget::setFov(float fov) {
    // Take comes before SetLens, since afterwards the camera would already carry the view's angle.
    lens_.Take(camera_.get());
    SetLens(camera_.get(), fov);
}

void ObjToTarget::onDisable() {
    lens_.GiveBack(camera_.get());
}

void describe(eng::TypeBuilder<ObjToTarget>& t) {
    t.name("ObjToTarget");
    t.field("offset", &ObjToTarget::offset);
    t.method("Refresh", &ObjToTarget::Refresh);
}

}  // namespace game
