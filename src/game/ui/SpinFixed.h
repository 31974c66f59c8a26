#pragma once
// Spins: SpinFixed turns by rotationsPerSecond whole turns a second on each axis;
// SpinFixedInterval turns by rotationsPerSecond degrees in one tick each time `interval`
// seconds have gone by. Both step with the physics when their object has a rigid body (so the
// body and its drawing agree), otherwise every frame; on real time when ignoreTimeScale.

#include <glm/vec3.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace game {

class SpinFixed : public eng::Component {
public:
    glm::vec3 rotationsPerSecond{0, 0, 0};
    bool ignoreTimeScale = false;

protected:
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    virtual void spin(float dt);
    float stepTime() const;

    eng::Ref<eng::Rigidbody> body_;
};

class SpinFixedInterval : public SpinFixed {
public:
    float interval = 1;
    float timer = 0;

protected:
    void spin(float dt) override;
};

void describe(eng::TypeBuilder<SpinFixed>& t);
void describe(eng::TypeBuilder<SpinFixedInterval>& t);

}  // namespace game
