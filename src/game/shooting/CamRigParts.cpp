/*
 * Small helpers shared by the shot-camera pieces, which reach the lens through CamControl when
 * there is one so that its easing does not work against them.
 */
#include "game/shooting/CamRigParts.h"

#include "engine/fsm/FsmHosts.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/shooting/CamControl.h"
#include "game/shooting/MatchLink.h"

namespace game {

eng::Transform* FiredArrow() {
    eng::GameObject* arrow = MatchData().currentFiredArrowModel.get();
    return arrow ? &arrow->transform() : nullptr;
}

void TakePose(eng::Transform& to, const eng::Transform& from) {
    to.setPosition(from.position());
    to.setRotation(from.rotation());
}

void PlayRigAnimation(eng::GameObject& rig, const std::string& state) {
    if (eng::AnimationHost* host = eng::AnimationHost::current()) host->play(rig, state);
}

void SetLens(eng::Camera* cam, float fov) {
    // Setting the camera alone would not last, since the director eases it back to its own target
    // every frame.
    if (CamControl* director = CamControl::Instance())
        director->ForceFov(fov);
    else if (cam)
        cam->setFieldOfView(fov);
}

void LensLoan::Take(eng::Camera* cam) {
    if (out_) return;
    if (const CamControl* director = CamControl::Instance())
        lens_ = director->targetFOV;
    else if (cam)
        lens_ = cam->fieldOfView();
    else
        return;
    // Reached only when a lens was really read, so GiveBack never restores an unset value.
    out_ = true;
}

void LensLoan::GiveBack(eng::Camera* cam) {
    if (!out_) return;
    out_ = false;
    SetLens(cam, lens_);
}

}  // namespace game
