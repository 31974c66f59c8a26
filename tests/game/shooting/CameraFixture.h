#pragma once
// The field with its shot cameras: the field fixture plus the animation system, the target
// placed by the provider and the shot-camera template, whose rigs start switched off.

#include "FieldFixture.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/shooting/ArrowFlyAnimControl.h"
#include "game/shooting/BowMoveControl.h"
#include "game/shooting/CamControl.h"
#include "game/shooting/TargetCenter.h"
#include "game/shooting/TargetProvider.h"

namespace shooting_test {

class CameraTest : public FieldTest {
protected:
    CameraTest()
        : cams(*make("shotCameras", {0, 0, 0}).GetComponent<game::CamControl>()),
          rigs(*cams.gameObject().GetComponent<game::ArrowFlyAnimControl>()),
          bow(*eng::GameObject::Find("Bow")->GetComponent<game::BowMoveControl>()),
          camera(*eng::Camera::main()) {
        cams.bmc = &bow;
        game::TargetProvider::Instance()->TargetReset();
        run(0.04f);
    }

    // A rig of the template (switched off ones too).
    eng::GameObject& rig(const std::string& name) { return cams.transform().Find(name)->gameObject(); }
    const eng::Transform& centre() const { return *game::TargetCenter::GetTargetCenter(); }
    // Releases a shot that flies at the target centre; the arrow launches at the next frame.
    eng::GameObject& release() {
        option(game::ItemOptionType::BullsShot, 1);
        eng::StateMachineComponent::sendEvent("storyboard", "AIMSTART");
        bow.Fire();
        return *g->currentFiredArrowModel;
    }
    // Where the camera is in the world.
    glm::vec3 eye() const { return camera.transform().position(); }

    eng::AnimationSystem animation{engine};
    game::CamControl& cams;
    game::ArrowFlyAnimControl& rigs;
    game::BowMoveControl& bow;
    eng::Camera& camera;
};

}  // namespace shooting_test
