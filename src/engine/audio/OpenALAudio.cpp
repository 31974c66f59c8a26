/*
 * Plays voices on a sound device: each voice id maps to an OpenAL source, and voices of the same
 * clip share one uploaded buffer. play creates the source and fills the buffer on first use,
 * update and setListener pass new values on, and advance collects what has ended, so it must run
 * regularly for finished sources to come back. Positions and directions go through toAL on the way
 * out. openAudioBackend tries the device first and falls back to the silent backend.
 */
#include "engine/audio/OpenALAudio.h"

#include <map>
#include <string>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/NullAudio.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

// Our space has +z ahead with x to the right; OpenAL's has -z ahead.
glm::vec3 toAL(glm::vec3 v) {
    return {v.x, v.y, -v.z};
}

void applyParams(ALuint source, const VoiceParams& p) {
    alSourcef(source, AL_GAIN, p.gain);
    // OpenAL takes only a pitch above 0, so zero or less is played at normal speed.
    alSourcef(source, AL_PITCH, p.pitch > 0 ? p.pitch : 1.0f);
    alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    if (p.spatial) {
        // Both branches set the relative flag, position and rolloff, because update may turn a
        // spatial voice into a 2D one or back on the same source.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        glm::vec3 at = toAL(p.position);
        alSource3f(source, AL_POSITION, at.x, at.y, at.z);
        alSourcef(source, AL_REFERENCE_DISTANCE, p.minDistance);
        alSourcef(source, AL_MAX_DISTANCE, p.maxDistance);
        alSourcef(source, AL_ROLLOFF_FACTOR, 1);
    } else {
        // A 2D sound sits on the listener, so neither distance nor direction changes it.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    }
}

}  // namespace

struct OpenALAudio::Impl {
    struct Buffer {
        // Weak, so the cache does not keep a clip alive; expiry is also how a reused address is
        // told from the same clip.
        std::weak_ptr<const AudioClip> clip;
        ALuint id = 0;
    };
    struct VoiceState {
        ALuint source = 0;
        // Holds the clip while the voice exists, so its buffer cannot expire and be deleted while
        // the source still uses it.
        std::shared_ptr<const AudioClip> clip;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<const AudioClip*, Buffer> buffers;
    std::map<Voice, VoiceState> voices;
    Voice next = 1;

    ALuint bufferFor(const std::shared_ptr<const AudioClip>& clip) {
        auto it = buffers.find(clip.get());
        if (it != buffers.end()) {
            if (!it->second.clip.expired()) return it->second.id;
            alDeleteBuffers(1, &it->second.id);  // a new clip at a freed one's address
        }
        ALuint id = 0;
        alGenBuffers(1, &id);
        // The size is in bytes: 1000 samples of 16 bits are 2000. A channel count other than 2 is
        // uploaded as mono.
        alBufferData(id, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     clip->samples().data(),
                     static_cast<ALsizei>(clip->samples().size() * sizeof(std::int16_t)), clip->sampleRate());
        buffers[clip.get()] = Buffer{clip, id};
        return id;
    }

    const VoiceState* find(Voice v) const {
        auto it = voices.find(v);
        return it == voices.end() ? nullptr : &it->second;
    }

    void release(std::map<Voice, VoiceState>::iterator it) {
        alSourceStop(it->second.source);
        alDeleteSources(1, &it->second.source);
        voices.erase(it);
    }

    ~Impl() {
        // Sources go first, since OpenAL refuses to delete a buffer still attached to one; the
        // context must stay current until both kinds are gone, and the device closes last.
        while (!voices.empty())
            release(voices.begin());
        for (auto& [clip, b] : buffers)
            alDeleteBuffers(1, &b.id);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<OpenALAudio> OpenALAudio::open(std::string& why) {
    auto impl = std::make_unique<Impl>();
    // On each early return below, impl's destructor closes whatever was opened so far.
    impl->device = alcOpenDevice(nullptr);
    if (!impl->device) {
        why = "no audio device opens";
        return nullptr;
    }
    impl->context = alcCreateContext(impl->device, nullptr);
    if (!impl->context || alcMakeContextCurrent(impl->context) != ALC_TRUE) {
        why = "no audio context on the device";
        return nullptr;
    }
    // With the rolloff of 1 set per source, gain falls as minDistance / distance: with minDistance
    // 2, a source 6 away is heard at 1/3 of its gain. Beyond maxDistance it falls no further.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return std::unique_ptr<OpenALAudio>(new OpenALAudio(std::move(impl)));
}

OpenALAudio::OpenALAudio(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OpenALAudio::~OpenALAudio() = default;

AudioBackend::Voice OpenALAudio::play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                                      float offset) {
    ALuint source = 0;
    // Clears any earlier error, so the check below sees only what alGenSources did.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        // Out of hardware voices: the sound is dropped, as a mixer does when it is full.
        log::warning("audio: no free OpenAL source for " + clip->name());
        return 0;
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(impl_->bufferFor(clip)));
    applyParams(source, params);
    alSourcef(source, AL_SEC_OFFSET, offset);
    alSourcePlay(source);
    Voice v = impl_->next++;
    impl_->voices[v] = Impl::VoiceState{source, std::move(clip)};
    return v;
}

void OpenALAudio::update(Voice voice, const VoiceParams& params) {
    if (const auto* s = impl_->find(voice)) applyParams(s->source, params);
}

void OpenALAudio::stop(Voice voice) {
    auto it = impl_->voices.find(voice);
    if (it != impl_->voices.end()) impl_->release(it);
}

bool OpenALAudio::isPlaying(Voice voice) const {
    const auto* s = impl_->find(voice);
    if (!s) return false;
    ALint state = 0;
    alGetSourcei(s->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float OpenALAudio::time(Voice voice) const {
    const auto* s = impl_->find(voice);
    if (!s) return 0;
    ALfloat seconds = 0;
    alGetSourcef(s->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenALAudio::setListener(const ListenerParams& l) {
    glm::vec3 pos = toAL(l.position);
    glm::vec3 at = toAL(l.rotation * glm::vec3(0, 0, 1));
    glm::vec3 up = toAL(l.rotation * glm::vec3(0, 1, 0));
    ALfloat orientation[6] = {at.x, at.y, at.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, pos.x, pos.y, pos.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenALAudio::advance(float) {
    // Finished voices give their sources back; clips nobody holds give their buffers back.
    for (auto it = impl_->voices.begin(); it != impl_->voices.end();) {
        ALint state = 0;
        alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) {
            // Steps on before release erases the entry, which would leave the iterator with
            // nothing to step from.
            auto done = it++;
            impl_->release(done);
        } else {
            ++it;
        }
    }
    // Runs after the voices, because releasing one may drop the last hold on its clip, whose
    // buffer then goes in the same call.
    for (auto it = impl_->buffers.begin(); it != impl_->buffers.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.id);
            it = impl_->buffers.erase(it);
        } else {
            ++it;
        }
    }
}

std::unique_ptr<AudioBackend> openAudioBackend() {
    std::string why;
    if (auto al = OpenALAudio::open(why)) return al;
    log::info("audio: " + why + "; playing silently");
    return std::make_unique<NullAudio>();
}

}  // namespace eng
