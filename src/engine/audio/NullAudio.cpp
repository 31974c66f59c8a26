/*
 * Keeps a table of voices with a clip, parameters and a play position, and makes no sound. advance
 * moves each position on and removes voices that have ended, so a voice counts as playing exactly
 * as long as it is in the table. The heard gain and pan are worked out on request from the voice's
 * last parameters and the last listener set.
 */
#include "engine/audio/NullAudio.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/audio/Attenuation.h"

namespace eng {

AudioBackend::Voice NullAudio::play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                                    float offset) {
    // Ids count up from 1, so 0 stands for no voice and the map's order is the start order.
    Voice v = next_++;
    voices_[v] = State{std::move(clip), params, offset};
    return v;
}

void NullAudio::update(Voice voice, const VoiceParams& params) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.params = params;
}

void NullAudio::stop(Voice voice) {
    voices_.erase(voice);
}

const NullAudio::State* NullAudio::find(Voice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

bool NullAudio::isPlaying(Voice voice) const {
    return find(voice) != nullptr;
}

float NullAudio::time(Voice voice) const {
    const State* s = find(voice);
    return s ? s->time : 0;
}

void NullAudio::advance(float realDt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        State& s = it->second;
        float length = s.clip->length();
        s.time += realDt * s.params.pitch;
        if (s.time >= length) {
            // A clip of no length ends even when it loops, which keeps a zero divisor out of fmod
            // below.
            if (!s.params.loop || length <= 0) {
                it = voices_.erase(it);
                continue;
            }
            // Keeps the overshoot: 4.5 seconds into a 2 second loop becomes 0.5.
            s.time = std::fmod(s.time, length);
        }
        ++it;
    }
}

float NullAudio::heardGain(Voice voice) const {
    const State* s = find(voice);
    if (!s) return 0;
    if (!s->params.spatial) return s->params.gain;
    float d = glm::length(s->params.position - listener_.position);
    return s->params.gain * distanceGain(d, s->params.minDistance, s->params.maxDistance);
}

float NullAudio::heardPan(Voice voice) const {
    const State* s = find(voice);
    if (!s || !s->params.spatial) return 0;
    return stereoPan(s->params.position, listener_.position, listener_.rotation, s->params.spread);
}

std::vector<std::string> NullAudio::playing() const {
    std::vector<std::string> names;
    for (const auto& [voice, s] : voices_)
        names.push_back(s.clip->name());
    return names;
}

}  // namespace eng
