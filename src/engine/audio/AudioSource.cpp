/*
 * Holds a source's settings and passes playing and stopping on to the current audio system, which
 * owns the backend. The source keeps only the voice number it was given, with 0 meaning that
 * nothing plays. Setters just store checked values; a playing voice gets them when the system next
 * asks for voiceParams in its frame step.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Transform.h"

namespace eng {

namespace {

// With lowOpen the lower bound itself is refused: a pitch of 0 fails, while a volume of 0 passes.
float checked(float value, float low, float high, bool lowOpen, const char* field) {
    bool ok = std::isfinite(value) && (lowOpen ? value > low : value >= low) && value <= high;
    if (!ok)
        throw std::invalid_argument(std::string("audio source ") + field +
                                    " out of range: " + std::to_string(value));
    return value;
}

constexpr float kFar = 1e6f;

}  // namespace

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the clip that is already there does not interrupt it.
    if (clip != clip_) Stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = checked(volume, 0, 1, false, "volume");
}
void AudioSource::setPitch(float pitch) {
    pitch_ = checked(pitch, 0, 3, true, "pitch");
}
void AudioSource::setMinDistance(float distance) {
    minDistance_ = checked(distance, 0, kFar, true, "minDistance");
}
void AudioSource::setMaxDistance(float distance) {
    maxDistance_ = checked(distance, 0, kFar, true, "maxDistance");
}
void AudioSource::setSpread(float degrees) {
    spread_ = checked(degrees, 0, 360, false, "spread");
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !AudioSystem::exists()) return;
    AudioSystem::current().start(*this);
}

void AudioSource::Stop() {
    if (voice_ != 0 && AudioSystem::exists()) AudioSystem::current().stop(*this);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    // The voice number can outlast the sound until the system's next frame step clears it, so the
    // backend is asked too.
    return voice_ != 0 && AudioSystem::exists() && AudioSystem::current().backend().isPlaying(voice_);
}

float AudioSource::time() const {
    return isPlaying() ? AudioSystem::current().backend().time(voice_) : 0;
}

VoiceParams AudioSource::voiceParams(const AudioMixer& mixer) const {
    VoiceParams p;
    // The volumes multiply: a source at 0.5 in a group at 0.5 under a master of 0.8 plays at 0.2.
    p.gain = volume_ * mixer.gain(group_);
    p.pitch = pitch_;
    p.loop = loop_;
    p.spatial = spatial_;
    p.position = transform().position();
    p.minDistance = minDistance_;
    // A far distance inside the near one means no fall-off beyond the near distance.
    p.maxDistance = std::max(minDistance_, maxDistance_);
    p.spread = spread_;
    return p;
}

void AudioSource::onEnable() {
    // This runs on each enabling, so a source that was disabled and enabled again starts its clip
    // from the beginning.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::onDisable() {
    Stop();
}

}  // namespace eng
