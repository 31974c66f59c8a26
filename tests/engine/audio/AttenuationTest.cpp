#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "AudioTestSupport.h"
#include "engine/audio/Attenuation.h"
#include "engine/audio/AudioListener.h"

namespace audio_test {
namespace {

TEST(Attenuation, InverseDistanceClampedToNearAndFar) {
    struct Case {
        float distance, gain;
    };
    // Near 5, far 10: full inside 5, 5/d between, held at 0.5 beyond 10.
    const Case cases[] = {{0, 1}, {5, 1}, {7.5f, 5 / 7.5f}, {10, 0.5f}, {100, 0.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(eng::distanceGain(c.distance, 5, 10), c.gain) << c.distance;
}

TEST(Attenuation, PanFollowsTheListenersFacingAndSpreadWidensIt) {
    const glm::quat ahead{1, 0, 0, 0};
    EXPECT_FLOAT_EQ(eng::stereoPan({3, 0, 0}, {0, 0, 0}, ahead, 0), 1);
    EXPECT_FLOAT_EQ(eng::stereoPan({-3, 0, 0}, {0, 0, 0}, ahead, 0), -1);
    EXPECT_NEAR(eng::stereoPan({0, 0, 4}, {0, 0, 0}, ahead, 0), 0, 1e-6f);
    EXPECT_FLOAT_EQ(eng::stereoPan({3, 0, 0}, {0, 0, 0}, ahead, 180), 0.5f);
    EXPECT_FLOAT_EQ(eng::stereoPan({3, 0, 0}, {0, 0, 0}, ahead, 360), 0);
    // Turned 90 degrees to the right (+x ahead), a sound at +x is straight ahead, one at +z
    // on the left.
    glm::quat right = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    EXPECT_NEAR(eng::stereoPan({3, 0, 0}, {0, 0, 0}, right, 0), 0, 1e-6f);
    EXPECT_NEAR(eng::stereoPan({0, 0, 3}, {0, 0, 0}, right, 0), -1, 1e-6f);
}

TEST_F(AudioTest, ThreeDSourceIsHeardFromTheListenersPlace) {
    auto& ears = eng::GameObject::Create("Camera");
    ears.AddComponent<eng::AudioListener>();
    ears.transform().setPosition({0, 0, -10});
    auto& s = source(clip("thud", 5.0f), {0, 0, 10});
    s.setSpatial(true);
    s.setMinDistance(5);
    s.setMaxDistance(40);
    s.Play();
    run(0.1f);
    EXPECT_FLOAT_EQ(null->heardGain(s.voice()), 5.0f / 20);
    ears.transform().setPosition({0, 0, 8});  // moves close: full gain
    s.transform().setPosition({4, 0, 8});
    run(0.1f);
    EXPECT_FLOAT_EQ(null->heardGain(s.voice()), 1);
    EXPECT_FLOAT_EQ(null->heardPan(s.voice()), 1);
    s.setSpatial(false);  // 2D: the same everywhere
    run(0.1f);
    EXPECT_FLOAT_EQ(null->heardPan(s.voice()), 0);
}

}  // namespace
}  // namespace audio_test
