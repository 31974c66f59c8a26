/*
 * Plays named sounds through the static helpers of VelaUtilitySound and looks at what comes of it:
 * the player object, its AudioSource and the names the silent backend reports as playing. The
 * forms that make a player of their own return nullptr when a sound is held back; those given an
 * object put the source on it. The former need awake() first, because of the quiet start. Clips
 * and volumes come from the fixture's provider and settings, and the last tests check that the
 * provider passes the settings on.
 */
#include "game/audio/VelaUtilitySound.h"

#include <gtest/gtest.h>

#include "GameAudioFixture.h"
#include "engine/audio/AudioSource.h"

namespace audio_test {
namespace {

using game::VelaUtilitySound;

TEST_F(GameAudio, NothingPlaysInTheFirstHalfSecond) {
    // The fixture has already ticked 0.01 s, so the six frames of this run end at 0.31 s, still
    // inside the quiet start.
    run(0.3f);
    EXPECT_EQ(VelaUtilitySound::soundPopAtOrigin("coin", false), nullptr);
    EXPECT_TRUE(null->playing().empty());
    run(0.3f);  // 0.61 s
    EXPECT_NE(VelaUtilitySound::soundPopAtOrigin("coin", false), nullptr);
    EXPECT_EQ(null->playing(), std::vector<std::string>{"coin"});
}

TEST_F(GameAudio, MutedEffectsOrNoSettingsMakeNoPlayer) {
    awake();
    change(&game::SettingData::effectVolume, 0, "effectVolume");
    EXPECT_EQ(VelaUtilitySound::soundPop("coin", {1, 2, 3}, false), nullptr);
    // The refusal has to come before a player object is made, so that no silent one is left in the
    // scene.
    EXPECT_EQ(eng::GameObject::Find("audio-coin"), nullptr);
    auto& o = eng::GameObject::Create("Button");
    VelaUtilitySound::soundPop(&o, "pop", false);  // muted covers buttons too
    EXPECT_EQ(o.GetComponent<eng::AudioSource>(), nullptr);

    // The volume goes back up first, so that the nullptr at the end can only be due to the missing
    // settings and not to the muting.
    change(&game::SettingData::effectVolume, 1, "effectVolume");
    eng::Destroy(settings->gameObject());
    run(0.05f);
    EXPECT_EQ(VelaUtilitySound::soundPop("coin", {1, 2, 3}, false), nullptr);
}

TEST_F(GameAudio, OneShotPlayerGoesWhenTheClipIsOver) {
    awake();
    const float length = provider->GetAudioClip("levelUp")->length();
    eng::GameObject* player = VelaUtilitySound::soundPop("levelUp", {0, 1, 5}, 0, false);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->name(), "audio-levelUp");
    // The Ref turns false once the object is destroyed. The raw pointer does not, so after the
    // clip's end only the Ref may be asked.
    eng::Ref<eng::GameObject> ref(player);
    // run() rounds to whole frames of 0.05 s, so this stops between 0.075 and 0.125 s short of the
    // clip's end, and the 0.2 s below ends about as far past it.
    run(length - 0.1f);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(player->GetComponent<eng::AudioSource>()->isPlaying());
    run(0.2f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(null->playing().empty());
}

// Sound plays in real time, so a sped-up arrow flight must not cut a one-shot short.
TEST_F(GameAudio, OneShotOutlivesFastGameTime) {
    awake();
    const float length = provider->GetAudioClip("levelUp")->length();
    eng::Ref<eng::GameObject> ref(VelaUtilitySound::soundPop("levelUp", {0, 1, 5}, 0, false));
    ASSERT_TRUE(ref);
    // At scale 8 a frame of 0.05 s is 0.4 s of game time. A lifetime counted in game time would be
    // over after an eighth of the clip.
    engine.time().setTimeScale(8);
    run(length - 0.1f);
    EXPECT_TRUE(ref);
    run(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(GameAudio, PitchAndVolumeOfTheForms) {
    awake();
    const game::VelaAudioData& coin = *provider->GetAudioData("coin");
    auto* given = VelaUtilitySound::soundPopAtOrigin("coin", 1.5f, false)->GetComponent<eng::AudioSource>();
    EXPECT_FLOAT_EQ(given->pitch(), 1.5f);
    // The 0 stands where the form above was given 1.5, and it leaves the source with the pitch of
    // the sound's own row.
    auto* own =
        VelaUtilitySound::soundPopPoolSpawn("coin", {0, 0, 0}, 0, true)->GetComponent<eng::AudioSource>();
    EXPECT_FLOAT_EQ(own->pitch(), coin.pitch);
    EXPECT_TRUE(own->loop());
    EXPECT_FLOAT_EQ(own->maxDistance(), coin.range);
    EXPECT_FLOAT_EQ(own->minDistance(), coin.range * 0.5f);
    auto* quiet =
        VelaUtilitySound::soundPopVolume("coin", 0.5f, {0, 0, 0}, false)->GetComponent<eng::AudioSource>();
    // The given volume scales the row's instead of replacing it: a row at 0.8 would play at 0.4.
    EXPECT_FLOAT_EQ(quiet->volume(), coin.volume * 0.5f);
}

TEST_F(GameAudio, ObjectFormsSkipTheTimeTestAndLeaveUnknownNamesAlone) {
    auto& o = eng::GameObject::Create("Button");
    VelaUtilitySound::soundPop(&o, "nothing", true);
    EXPECT_EQ(o.GetComponent<eng::AudioSource>(), nullptr);
    VelaUtilitySound::soundPop(&o, "pop", true, true);  // at 0.01 s: no time test here
    auto* source = o.GetComponent<eng::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->playOnAwake());
    EXPECT_TRUE(source->loop());
    VelaUtilitySound::removeSound(&o);
    EXPECT_FALSE(source->isPlaying());
    // This form finds the sound by object kind. The checks still go through the old source
    // pointer, so the object's source must be reused, with the loop of the earlier call switched
    // off again.
    VelaUtilitySound::soundPop(&o, game::VelaObjectType::titleMenu);
    EXPECT_EQ(source->clip(), provider->GetAudioClip("pop"));
    EXPECT_FALSE(source->loop());
    VelaUtilitySound::removeSound(nullptr);
}

TEST_F(GameAudio, SoundPopComponentPlaysWhenEnabled) {
    awake();
    auto& panel = eng::GameObject::Create("Panel");
    // The component plays on being enabled, so the panel stays off until soundName is set.
    panel.SetActive(false);
    panel.AddComponent<game::VelaSoundPop>().soundName = "pop";
    panel.SetActive(true);
    EXPECT_EQ(null->playing(), std::vector<std::string>{"pop"});
}

TEST_F(GameAudio, VolumesFollowTheSettings) {
    eng::MusicPlayer& music = audio->music();
    EXPECT_FLOAT_EQ(music.volume(), 1);
    // change() writes the field and fires OnSettingChange with its name, so the new volume has to
    // be in place without a frame in between.
    change(&game::SettingData::musicVolume, 0, "musicVolume");
    EXPECT_FLOAT_EQ(music.volume(), 0);
    change(&game::SettingData::musicVolume, 0.4f, "musicVolume");
    EXPECT_FLOAT_EQ(music.volume(), 1);  // music is on or off
    // Effects, unlike music, take the setting as a level: 0.25 stays 0.25.
    change(&game::SettingData::effectVolume, 0.25f, "effectVolume");
    EXPECT_FLOAT_EQ(audio->mixer().effectsVolume(), 0.25f);
    // A provider that is disabled no longer follows.
    provider->setEnabled(false);
    change(&game::SettingData::effectVolume, 1, "effectVolume");
    EXPECT_FLOAT_EQ(audio->mixer().effectsVolume(), 0.25f);
}

TEST_F(GameAudio, StoredVolumesApplyAtStart) {
    settings->musicVolume = 0;
    settings->SaveSetting();
    // Turned up by hand after the 0 was saved, so that the 0 found at the end has to come from the
    // new provider as it starts.
    audio->music().SetVolume(1, 0);
    // The first provider is removed, and a frame run, before the second is made, so that only the
    // new one can have set the volume.
    eng::Destroy(provider->gameObject());
    run(0.05f);
    eng::GameObject::Create("AudioProvider2", root->transform()).AddComponent<game::AudioProvider>();
    run(0.05f);
    EXPECT_FLOAT_EQ(audio->music().volume(), 0);
}

}  // namespace
}  // namespace audio_test
