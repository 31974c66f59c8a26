#pragma once
// A start scene with the settings (over an in-memory store), the audio provider over the real
// sound table and clips, and a silent audio system that tells what plays.

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudio.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/audio/AudioProvider.h"
#include "game/audio/VelaSoundPop.h"
#include "game/content/LoaderComponents.h"
#include "game/profile/SettingData.h"

namespace audio_test {

class GameAudio : public ::testing::Test {
protected:
    GameAudio() {
        game::SettingData::UseStore(std::make_unique<eng::MemoryKeyValueStore>());
        game::registerAudioTypes();
        auto backend = std::make_unique<eng::NullAudio>();
        null = backend.get();
        audio = std::make_unique<eng::AudioSystem>(engine, std::move(backend));
        root = &eng::GameObject::Create("Root");
        root->setTag(game::kStartSceneTag);
        settings =
            &eng::GameObject::Create("SettingData", root->transform()).AddComponent<game::SettingData>();
        provider =
            &eng::GameObject::Create("AudioProvider", root->transform()).AddComponent<game::AudioProvider>();
        engine.tick(0.01f);
    }
    ~GameAudio() override {
        audio.reset();
        game::SettingData::UseStore(nullptr);
    }

    // Frames of 0.05 s.
    void run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 20 + 0.5f); i < n; ++i)
            engine.tick(0.05f);
    }
    // Past the quiet start.
    void awake() { run(0.6f); }

    void change(float game::SettingData::*field, float value, const char* name) {
        settings->*field = value;
        settings->OnSettingChange.doAction(name);
    }

    eng::Engine engine;
    std::unique_ptr<eng::AudioSystem> audio;
    eng::NullAudio* null = nullptr;
    eng::GameObject* root = nullptr;
    game::SettingData* settings = nullptr;
    game::AudioProvider* provider = nullptr;
};

}  // namespace audio_test
