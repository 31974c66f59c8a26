#pragma once
// The arrow-chasing rigs of the field and which one shows a shot: one of the stock rigs at
// random, the plain view when the player switched the arrow camera off, the bonus rig or the
// rival's. Every rig is off between shots. The match controller's arrow operations call it.

#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Transform;
}

namespace game {

class ArrowFlyAnimControl : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> animStock;
    eng::Ref<eng::GameObject> animBonus;
    eng::Ref<eng::GameObject> animRivalShotAnim;
    eng::Ref<eng::GameObject> nonAnim;

    void TurnOffFlyAnim();
    void TurnOnFlyAnim();
    void TurnOnBonusAnim();
    void TurnOnRivalShotAnim();
    // Whether the player wants the arrow camera (the setting; on without the settings).
    static bool ArrowCameraOn();

protected:
    void onEnable() override;
};

// The part of a rig (attachAnchor) placed on the target centre marker when it is switched on.
class AttachToTargetCenter : public eng::Component {
public:
    eng::Ref<eng::Transform> attachAnchor;

protected:
    void onEnable() override;
};

// The same for the rival's shots, which shakes on the rival's hit.
class AttachToTargetRival : public AttachToTargetCenter {
public:
    void ArrowHitTarget();
};

void describe(eng::TypeBuilder<ArrowFlyAnimControl>& t);
void describe(eng::TypeBuilder<AttachToTargetCenter>& t);
void describe(eng::TypeBuilder<AttachToTargetRival>& t);

}  // namespace game
