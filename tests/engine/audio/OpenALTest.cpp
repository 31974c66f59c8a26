/*
 * Runs the OpenAL backend without a sound card, first directly, following one voice from play to
 * stop, and then underneath a whole AudioSystem with a looping source and a music track.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "AudioTestSupport.h"
#include "engine/audio/OpenALAudio.h"

namespace audio_test {
namespace {

// OpenAL-soft's null driver: a real device with no sound card behind it.
class OpenALTest : public ::testing::Test {
protected:
    // OpenAL Soft reads the variable when it loads its drivers, so it must be set before a device
    // is opened. The final 1 replaces a value already in the environment.
    void SetUp() override { setenv("ALSOFT_DRIVERS", "null", 1); }
};

TEST_F(OpenALTest, PlaysStopsAndFreesOnTheNullDriver) {
    std::string why;
    auto al = eng::OpenALAudio::open(why);
    ASSERT_TRUE(al) << why;
    auto tone = clip("tone", 0.5f, 2);
    eng::VoiceParams p;
    p.spatial = true;
    p.position = {1, 0, 3};
    al->setListener({});
    auto voice = al->play(tone, p, 0);
    // Zero stands for no voice, so a failed start ends the test here.
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(al->isPlaying(voice));
    p.gain = 0.5f;
    al->update(voice, p);
    al->advance(0.1f);
    al->stop(voice);
    EXPECT_FALSE(al->isPlaying(voice));
    al->stop(voice);  // twice is harmless
    tone.reset();
    al->advance(0.1f);  // the clip's buffer goes with the clip
}

TEST_F(OpenALTest, AudioSystemRunsOverTheDefaultBackend) {
    eng::Engine engine;
    eng::AudioSystem audio(engine);
    auto& o = eng::GameObject::Create("Speaker");
    auto& s = o.AddComponent<eng::AudioSource>();
    s.setClip(clip("loop", 1.0f));
    s.setLoop(true);
    s.Play();
    audio.music().PlayTrack(clip("bgm", 1.0f), 0, 0.2f);
    for (int i = 0; i < 5; ++i)
        engine.tick(0.02f);
    // Only 0.1 s has passed on a looping clip, so the source must still be playing.
    EXPECT_TRUE(s.isPlaying());
    s.Stop();
}

}  // namespace
}  // namespace audio_test
