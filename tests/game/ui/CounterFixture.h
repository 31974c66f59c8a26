#pragma once
// The UI test engine (null renderer) with the counter types registered, a canvas to put them
// on, frames of a chosen real length, and a probe that counts how often an effect object was
// switched on.

#include <string>

#include "engine/ui/UiTestSupport.h"
#include "game/ui/CounterTypes.h"

namespace ui_test {

// Counts the times its object was switched on.
class EnableProbe : public eng::Component {
public:
    int enables = 0;

protected:
    void onEnable() override { ++enables; }
};

class CounterTest : public UiTest {
protected:
    CounterTest() {
        game::registerCounterTypes();
        root = &canvas();
    }

    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i)
            engine.tick(dt);
    }
    // An effect object under the canvas, with its probe.
    EnableProbe& effect(const std::string& name) {
        auto& o = eng::GameObject::Create(name, root->transform());
        return o.AddComponent<EnableProbe>();
    }

    eng::Canvas* root = nullptr;
};

}  // namespace ui_test
