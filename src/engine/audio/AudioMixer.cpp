/*
 * Guards the mixer's volume knobs, which share one range check that runs before the assignment, so
 * a refused value leaves the old volume in place.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace eng {

namespace {

float checked(float volume, const char* knob) {
    // NaN compares false with both bounds, so only the isfinite test catches it.
    if (!std::isfinite(volume) || volume < 0 || volume > 1)
        throw std::invalid_argument(std::string(knob) + " volume must be 0 to 1, got " +
                                    std::to_string(volume));
    return volume;
}

}  // namespace

void AudioMixer::setMasterVolume(float volume) {
    master_ = checked(volume, "master");
}
void AudioMixer::setMusicVolume(float volume) {
    music_ = checked(volume, "music");
}
void AudioMixer::setEffectsVolume(float volume) {
    effects_ = checked(volume, "effects");
}

}  // namespace eng
