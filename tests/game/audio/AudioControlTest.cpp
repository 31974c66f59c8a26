/*
 * Takes a fading sound player through its states: ready, fading in, playing, fading out and ready
 * again. Players are built by player() around the real "bgm" clip, started with Startup and ended
 * with Quit, while the fixture's run() moves time on in frames of 0.05 s. The volume given to the
 * source beforehand is the level a fade climbs to.
 */
#include "game/audio/VelaAudioControl.h"

#include <gtest/gtest.h>

#include "GameAudioFixture.h"

namespace audio_test {
namespace {

using Stat = game::VelaAudioControl::Stat;

class AudioControl : public GameAudio {
protected:
    game::VelaAudioControl& player(float fadeTime, bool loop = true) {
        auto& o = eng::GameObject::Create("Player");
        auto& source = o.AddComponent<eng::AudioSource>();
        source.setPlayOnAwake(false);
        source.setClip(provider->GetAudioClip("bgm"));
        source.setLoop(loop);
        source.setVolume(0.8f);
        auto& control = o.AddComponent<game::VelaAudioControl>();
        control.fadeTime = fadeTime;
        return control;
    }
};

TEST_F(AudioControl, FadeStepsFollowTheFrameRateSetting) {
    auto& c = player(0.5f);
    EXPECT_EQ(c.fadeSteps(), 30);  // 60 frames a second by default
    // The setting is read at each call, so the change counts at once: 0.5 s at 30 frames a second
    // makes 15 steps.
    settings->fps = 30;
    EXPECT_EQ(c.fadeSteps(), 15);
}

TEST_F(AudioControl, FadesInToTheRememberedVolumeAndStartupDoesNotRestart) {
    auto& c = player(0.5f);
    c.init();
    EXPECT_FALSE(c.aSrc->enabled());
    c.Startup();
    EXPECT_EQ(c.stat, Stat::fadein);
    EXPECT_FLOAT_EQ(c.aSrc->volume(), 0);
    run(0.25f);
    // Half of the 0.5 s fade has passed, so the volume is near half of 0.8.
    EXPECT_NEAR(c.aSrc->volume(), 0.4f, 0.05f);
    const float before = c.aSrc->time();
    c.Startup();  // fading in: ignored
    EXPECT_FLOAT_EQ(c.aSrc->time(), before);
    run(0.35f);
    EXPECT_EQ(c.stat, Stat::play);
    EXPECT_FLOAT_EQ(c.aSrc->volume(), 0.8f);
}

TEST_F(AudioControl, QuitFadesOutAndEndsTheSound) {
    auto& c = player(0.5f);
    c.Startup();
    run(0.6f);
    c.Quit();
    EXPECT_EQ(c.stat, Stat::fadeout);
    run(0.25f);
    EXPECT_TRUE(c.aSrc->isPlaying());
    EXPECT_LT(c.aSrc->volume(), 0.5f);
    run(0.35f);
    EXPECT_EQ(c.stat, Stat::ready);
    EXPECT_FALSE(c.aSrc->isPlaying());
    EXPECT_FALSE(c.aSrc->enabled());
    c.Quit();  // ready: ignored
    EXPECT_EQ(c.stat, Stat::ready);
}

TEST_F(AudioControl, WithoutFadeItPlaysAtOnceAndGoesReadyWhenTheClipEnds) {
    auto& c = player(0, false);
    c.Startup();
    EXPECT_EQ(c.stat, Stat::play);
    EXPECT_FLOAT_EQ(c.aSrc->volume(), 0.8f);
    // The extra 0.1 s is two frames, enough for the control to notice that the clip is over.
    run(c.aSrc->clip()->length() + 0.1f);
    EXPECT_EQ(c.stat, Stat::ready);
    EXPECT_FALSE(c.aSrc->isPlaying());
}

}  // namespace
}  // namespace audio_test
