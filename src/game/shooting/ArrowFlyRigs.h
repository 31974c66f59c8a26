#pragma once
// The lighter chase rigs. ArrowFlyAnim rides the fired arrow on every physics step until it is
// `detachDist` units short of the current target along z, then stays and watches it arrive.
// ArrowFlyBonusAnim rides it for 0.3 game seconds only, then jumps to the target (a can pile)
// and plays "hit".

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace eng {
class Transform;
}

namespace game {

class ArrowFlyAnim : public eng::Component {
public:
    eng::Ref<eng::Transform> arrow;
    eng::Ref<eng::Transform> target;
    eng::Ref<eng::Transform> myTrans;
    float detachDist = 10;

protected:
    void onEnable() override;
    void onFixedUpdate() override;
};

class ArrowFlyBonusAnim : public eng::Component {
public:
    static constexpr float kFollowTime = 0.3f;  // game seconds

    eng::Ref<eng::Transform> arrow;
    eng::Ref<eng::Transform> target;
    eng::Ref<eng::Transform> myTrans;
    bool isFollowArrow = false;

protected:
    void onEnable() override;
    void onFixedUpdate() override;

private:
    eng::Routine showTarget();
};

void describe(eng::TypeBuilder<ArrowFlyAnim>& t);
void describe(eng::TypeBuilder<ArrowFlyBonusAnim>& t);

}  // namespace game
