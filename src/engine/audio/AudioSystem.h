#pragma once
// The audio of the running engine: a backend, the mixer, the music player and the listener.
// An engine system that, once per frame, moves the backend's clocks on by the real time that
// passed and hands every playing source its position and volume. One at a time, like the
// Engine; sources play through the current one.
//
//   eng::Engine engine;
//   eng::AudioSystem audio(engine);                                  // OpenAL, or silent
//   eng::AudioSystem audio(engine, std::make_unique<eng::NullAudio>());  // tests

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/scene/EngineSystem.h"

namespace eng {

class AudioListener;
class AudioSource;
class Engine;

class AudioSystem final : public EngineSystem {
public:
    // Throws std::logic_error when another audio system exists; a null backend argument opens
    // the default one (openAudioBackend). It must go before the engine it joined.
    explicit AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Throws std::logic_error when there is none.
    static AudioSystem& current();
    static bool exists() { return current_ != nullptr; }

    AudioBackend& backend() { return *backend_; }
    AudioMixer& mixer() { return mixer_; }
    MusicPlayer& music() { return music_; }

    // Source and listener side.
    void start(AudioSource& source);
    void stop(AudioSource& source);
    void addListener(AudioListener& listener);
    void removeListener(AudioListener& listener);

    void animate(float dt) override;

private:
    static inline AudioSystem* current_ = nullptr;

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    AudioMixer mixer_;
    MusicPlayer music_;
    std::vector<AudioSource*> playing_;
    std::vector<AudioListener*> listeners_;
};

}  // namespace eng
