#pragma once
// An engine with a silent audio system and clips made of plain tones, so the tests know each
// clip's length exactly.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudio.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace audio_test {

// `seconds` of a quiet square wave at 1000 samples a second.
inline std::shared_ptr<const eng::AudioClip> clip(const std::string& name, float seconds, int channels = 1) {
    auto frames = static_cast<std::size_t>(seconds * 1000);
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i / 8) % 2 ? 1000 : -1000;
    return std::make_shared<const eng::AudioClip>(name, 1000, channels, std::move(samples));
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        auto backend = std::make_unique<eng::NullAudio>();
        null = backend.get();
        audio = std::make_unique<eng::AudioSystem>(engine, std::move(backend));
    }

    // Frames of 0.1 s of real time.
    void run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 10 + 0.5f); i < n; ++i)
            engine.tick(0.1f);
    }

    eng::AudioSource& source(std::shared_ptr<const eng::AudioClip> c, glm::vec3 at = {0, 0, 0}) {
        auto& o = eng::GameObject::Create("Speaker");
        o.transform().setPosition(at);
        auto& s = o.AddComponent<eng::AudioSource>();
        s.setPlayOnAwake(false);
        s.setClip(std::move(c));
        return s;
    }

    eng::Engine engine;
    eng::NullAudio* null = nullptr;
    std::unique_ptr<eng::AudioSystem> audio;
};

}  // namespace audio_test
