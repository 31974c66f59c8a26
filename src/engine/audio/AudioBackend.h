#pragma once
// What plays the sounds: the null backend keeps clocks only, the OpenAL backend plays them on
// the sound card. The audio system hands each playing sound to its backend as a voice and
// updates the voice's parameters every frame.

#include <cstdint>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"

namespace eng {

struct VoiceParams {
    float gain = 1;  // the source's volume times its mixer group's and the master volume
    float pitch = 1;
    bool loop = false;
    bool spatial = false;  // false: heard the same everywhere (2D)
    glm::vec3 position{0};
    float minDistance = 1;
    float maxDistance = 500;
    float spread = 0;
};

struct ListenerParams {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
};

class AudioBackend {
public:
    using Voice = std::uint32_t;  // 0 is never a voice

    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    // Starts `clip` at `offset` seconds into it.
    virtual Voice play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params, float offset) = 0;
    virtual void update(Voice voice, const VoiceParams& params) = 0;
    // Unknown or finished voices are ignored.
    virtual void stop(Voice voice) = 0;
    // False once a voice without loop has reached its clip's end, or has been stopped.
    virtual bool isPlaying(Voice voice) const = 0;
    // Seconds into the clip; 0 for a voice that is not playing.
    virtual float time(Voice voice) const = 0;
    virtual void setListener(const ListenerParams& listener) = 0;
    // Once per frame with the real seconds that passed.
    virtual void advance(float /*realDt*/) {}
};

// The OpenAL backend when a device opens, else the null backend with a log line saying why.
std::unique_ptr<AudioBackend> openAudioBackend();

}  // namespace eng
