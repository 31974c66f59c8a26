#pragma once
// The UI test engine with the effect components registered, the animation system for the
// hovering tweens, a physics world for the nudges, and a canvas to put images on.

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiTestSupport.h"
#include "game/ui/EffectTypes.h"

namespace ui_test {

class EffectTest : public UiTest {
protected:
    EffectTest() {
        game::registerEffectTypes();
        root = &canvas();
    }

    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i)
            engine.tick(dt);
    }
    // An object switched off, so its effect starts when the case switches it on.
    eng::GameObject& idle(const std::string& name) {
        auto& o = eng::GameObject::Create(name, root->transform());
        o.SetActive(false);
        return o;
    }

    eng::AnimationSystem animation{engine};
    eng::PhysicsWorld physics{engine};
    eng::Canvas* root = nullptr;
};

}  // namespace ui_test
