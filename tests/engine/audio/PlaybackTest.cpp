/*
 * Follows sources and music through time on the silent backend. Each test starts a sound, lets
 * run() tick the engine in steps of 0.1 s, and then compares the source's own state with the
 * voices the backend reports. The two are checked separately because a source could call itself
 * stopped while its voice still sounds.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Time.h"

namespace audio_test {
namespace {

TEST_F(AudioTest, OneShotPlaysForItsClipLengthThenStops) {
    auto& s = source(clip("hit", 1.0f));
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    run(0.5f);
    EXPECT_NEAR(s.time(), 0.5f, 1e-4f);
    EXPECT_EQ(null->playing(), std::vector<std::string>{"hit"});
    // 1.1 s in all, just past the clip's 1 s. Stopping by itself also rewinds the time to 0.
    run(0.6f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0);
    EXPECT_TRUE(null->playing().empty());
}

TEST_F(AudioTest, LoopWrapsAndPitchSpeedsTheClock) {
    auto& s = source(clip("music", 1.0f));
    s.setLoop(true);
    s.setPitch(2);
    s.Play();
    run(1.2f);  // 2.4 clip seconds
    EXPECT_TRUE(s.isPlaying());
    // Time is counted in clip seconds: 1.2 s at pitch 2 is 2.4, which is two full loops and 0.4.
    EXPECT_NEAR(s.time(), 0.4f, 1e-3f);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, PlayAgainRestartsAndANewClipStops) {
    auto& s = source(clip("a", 1.0f));
    s.Play();
    run(0.5f);
    // Play on a source already playing starts over instead of being ignored.
    s.Play();
    EXPECT_FLOAT_EQ(s.time(), 0);
    s.setClip(clip("b", 1.0f));
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, SoundKeepsRealTimeWhenTheGameIsFrozen) {
    auto& s = source(clip("a", 1.0f));
    s.Play();
    // Stops game time after the sound has begun; the clip must still move on by the full 0.5 s.
    engine.time().setTimeScale(0);
    run(0.5f);
    EXPECT_NEAR(s.time(), 0.5f, 1e-4f);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    auto& o = eng::GameObject::Create("Awake");
    // Inactive before the source is added, so that the clip can be set before the source is first
    // enabled. Play on awake is left at its default, which is on.
    o.SetActive(false);
    auto& s = o.AddComponent<eng::AudioSource>();
    s.setClip(clip("pop", 1.0f));
    EXPECT_FALSE(s.isPlaying());
    o.SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    o.SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(null->playing().empty());
}

TEST_F(AudioTest, DestroyedSourceLeavesNothingPlaying) {
    auto& s = source(clip("a", 5.0f));
    s.setLoop(true);
    s.Play();
    eng::Destroy(&s.gameObject());
    // Destroying the object must also end its voice; a looping one would never run out by itself.
    run(0.2f);
    EXPECT_TRUE(null->playing().empty());
}

TEST_F(AudioTest, MixerGroupsScaleWhatIsHeard) {
    auto& fx = source(clip("fx", 5.0f));
    auto& bgm = source(clip("bgm", 5.0f));
    fx.setVolume(0.5f);
    bgm.setGroup(eng::AudioGroup::Music);
    fx.Play();
    bgm.Play();
    audio->mixer().setMasterVolume(0.8f);
    audio->mixer().setEffectsVolume(0.5f);
    audio->mixer().setMusicVolume(0);
    run(0.1f);
    // The gains multiply: the source's volume, then the master, then its group, which gives 0.2.
    // Music at 0 silences only the other source.
    EXPECT_FLOAT_EQ(null->heardGain(fx.voice()), 0.5f * 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(null->heardGain(bgm.voice()), 0);
    EXPECT_THROW(audio->mixer().setMusicVolume(1.5f), std::invalid_argument);
    EXPECT_THROW(fx.setPitch(0), std::invalid_argument);
    EXPECT_THROW(fx.setSpread(361), std::invalid_argument);
}

TEST_F(AudioTest, NoAudioSystemPlaysNothing) {
    auto& s = source(clip("a", 1.0f));
    // The source outlives the system here, so Play has to cope with there being none, whereas
    // asking for the current system throws.
    audio.reset();
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_THROW(eng::AudioSystem::current(), std::logic_error);
}

TEST_F(AudioTest, MusicCrossFadesAndGlidesItsVolume) {
    auto first = clip("first", 10.0f);
    auto second = clip("second", 10.0f);
    eng::MusicPlayer& music = audio->music();
    music.PlayTrack(first, 0, 0);
    run(0.5f);
    EXPECT_EQ(null->playing(), std::vector<std::string>{"first"});
    // The 1.0 is the old track's fade, and the new track starts at once, so both are playing half
    // a second in.
    music.PlayTrack(second, 1.0f, 2.0f);
    run(0.5f);
    EXPECT_EQ(null->playing(), (std::vector<std::string>{"first", "second"}));
    run(0.6f);  // the old track is gone after its one-second fade
    EXPECT_EQ(null->playing(), std::vector<std::string>{"second"});
    EXPECT_EQ(music.currentTrack(), second.get());

    // Glides from 1 to 0 over a second, so halfway it is at 0.5. Reaching 0 does not stop the
    // track; only Stop does.
    music.SetVolume(0, 1.0f);
    run(0.5f);
    EXPECT_NEAR(music.volume(), 0.5f, 1e-4f);
    run(0.6f);
    EXPECT_FLOAT_EQ(music.volume(), 0);
    EXPECT_TRUE(music.isPlaying());  // silent, still running
    EXPECT_THROW(music.PlayTrack(first, -1, 0), std::invalid_argument);
    music.Stop(0);
    EXPECT_FALSE(music.isPlaying());
}

}  // namespace
}  // namespace audio_test
