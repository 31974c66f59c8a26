#pragma once
// The full chase rig: it rides the fired arrow on every physics step until the arrow is
// `detachDist` units short of the target centre along z, then cuts to the target with a wide
// shot ("atTarget"); the hit shakes it ("shake"), and 1.5 s later it restarts the arrow's flash
// and shows the whole shot at the normal field of view, riding the stuck arrow ("fullShot").
// An arrow that never hits the target leaves it flying along or watching the target; switched
// off then, it gives back the lens the wide shot took, so the next aim is not taken wide.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/shooting/CamRigParts.h"
#include "game/shooting/MatchLink.h"

namespace eng {
class Transform;
}

namespace game {

enum class ChaseAnimState { flyAnim = 0, atTarget = 1, shake = 2, fullShot = 3 };

class AttachTargetAndArrow : public eng::Component {
public:
    static constexpr float kFullShotDelay = 1.5f;  // game seconds from the hit

    eng::Ref<eng::Transform> arrow;
    eng::Ref<eng::Transform> target;
    eng::Ref<eng::Transform> myTrans;
    float detachDist = 10;
    ChaseAnimState animState = ChaseAnimState::flyAnim;
    float hitTime = 0;

    void ArrowHitTarget();

protected:
    void onEnable() override;
    void onDisable() override;
    void onFixedUpdate() override;
    void onUpdate() override;

private:
    MatchEventLink hit_;
    LensLoan lens_;
};

void describe(eng::TypeBuilder<AttachTargetAndArrow>& t);

}  // namespace game
