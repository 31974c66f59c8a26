#pragma once
// The animation targets play what they read on a small tree, "Root" with "Panel" and
// "Panel/Icon" under it, so that tracks reach children by path and keyframe events reach the
// components of the root (the player itself among them).

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fuzz_anim {

struct Stage {
    eng::Engine engine;
    eng::AnimationSystem animation{engine};
    eng::GameObject& root = eng::GameObject::Create("Root");

    Stage() {
        auto& panel = eng::GameObject::Create("Panel", root.transform());
        eng::GameObject::Create("Icon", panel.transform());
    }
    // Frames of different lengths: a still one, short ones and one that jumps past most clips.
    void frames() {
        for (float dt : {0.0f, 0.02f, 0.1f, 0.35f, 3.0f, 0.02f})
            engine.tick(dt);
    }
};

// The input as JSON; discarded when it is none (JSON syntax is the parser's matter, not ours).
inline nlohmann::json parse(const std::uint8_t* data, std::size_t size) {
    return nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
}

}  // namespace fuzz_anim
