#pragma once
// Shared by the animation tests: an engine with an animation system, a registered component
// with fields for clips to drive and operations for keyframe events to call, and small clip
// builders.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/store/LogCapture.h"

namespace anim_test {

// What keyframe events called, in order: "ActionEnd", "Say(hello)".
inline std::vector<std::string>& heard() {
    static std::vector<std::string> lines;
    return lines;
}

class Gauge : public eng::Component {
public:
    float fill = 0;
    int steps = 0;
    bool lit = false;
    glm::vec4 color{1, 1, 1, 1};

    void ActionStart() { heard().push_back("ActionStart"); }
    void ActionImpact() { heard().push_back("ActionImpact"); }
    void ActionEnd() { heard().push_back("ActionEnd"); }
    void Say(const std::string& word) { heard().push_back("Say(" + word + ")"); }
};

inline void describe(eng::TypeBuilder<Gauge>& t) {
    t.name("Gauge");
    t.field("fill", &Gauge::fill);
    t.field("steps", &Gauge::steps);
    t.field("lit", &Gauge::lit);
    t.field("color", &Gauge::color);
    t.method("ActionStart", &Gauge::ActionStart);
    t.method("ActionImpact", &Gauge::ActionImpact);
    t.method("ActionEnd", &Gauge::ActionEnd);
    t.method("Say", &Gauge::Say);
}

// A straight-line track from (t0, v0) to (t1, v1).
inline eng::PropertyTrack line(std::string component, std::string field, int index, float t0, float v0,
                               float t1, float v1, std::string path = "") {
    return {std::move(path), std::move(component), std::move(field), index,
            eng::Curve::linear(t0, v0, t1, v1)};
}

inline std::shared_ptr<const eng::AnimationClip> clip(std::string name, float length, eng::AnimWrap wrap,
                                                      std::vector<eng::PropertyTrack> tracks,
                                                      std::vector<eng::AnimationEvent> events = {}) {
    return std::make_shared<const eng::AnimationClip>(std::move(name), length, wrap, std::move(tracks),
                                                      std::move(events));
}

class AnimTest : public ::testing::Test {
protected:
    AnimTest() {
        eng::registerType<Gauge>();
        heard().clear();
    }
    // n frames of dt real seconds each.
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i)
            engine.tick(dt);
    }
    eng::GameObject& gauge(const std::string& name = "Gauge") {
        auto& o = eng::GameObject::Create(name);
        o.AddComponent<Gauge>();
        return o;
    }

    testing_store::LogCapture log;
    eng::Engine engine;
    eng::AnimationSystem animation{engine};
};

}  // namespace anim_test
