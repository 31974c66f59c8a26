#pragma once
// The volume knobs above every source: a master volume and one per group. Music and effects
// are separate so the settings can silence one and keep the other.

namespace eng {

enum class AudioGroup { Effects = 0, Music = 1 };

class AudioMixer {
public:
    float masterVolume() const { return master_; }
    float musicVolume() const { return music_; }
    float effectsVolume() const { return effects_; }
    // Each takes 0 to 1; anything else is a std::invalid_argument naming the knob.
    void setMasterVolume(float volume);
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

    // What a source of `group` is multiplied by.
    float gain(AudioGroup group) const { return master_ * (group == AudioGroup::Music ? music_ : effects_); }

private:
    float master_ = 1;
    float music_ = 1;
    float effects_ = 1;
};

}  // namespace eng
