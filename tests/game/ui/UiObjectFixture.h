#pragma once
// The audio tests' start scene (settings, the real sound table, a silent backend that tells
// what plays) with the animation system running and the UI object types registered.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../audio/GameAudioFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/store/LogCapture.h"
#include "game/ui/UiObjectTypes.h"

namespace ui_test {

using Lines = std::vector<std::string>;

class UiObjects : public audio_test::GameAudio {
protected:
    UiObjects() { game::registerUiObjectTypes(); }

    // Frames of dt real seconds each.
    void frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i)
            engine.tick(dt);
    }
    double now() { return engine.time().time(); }

    // A clip with no tracks: only its length and its keyframe events.
    static std::shared_ptr<const eng::AnimationClip> clip(std::string name, float length,
                                                          std::vector<eng::AnimationEvent> events = {},
                                                          eng::AnimWrap wrap = eng::AnimWrap::Once) {
        return std::make_shared<const eng::AnimationClip>(
            std::move(name), length, wrap, std::vector<eng::PropertyTrack>{}, std::move(events));
    }

    testing_store::LogCapture log;
    eng::AnimationSystem animation{engine};
};

}  // namespace ui_test
