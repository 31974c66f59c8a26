#pragma once
// A component that plays one clip at a time from its object's position. A 2D source is heard
// the same everywhere; a 3D one fades from its near to its far distance and comes from its
// side, widened by its spread. Nothing plays while no audio system exists.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops the one playing.
    void setClip(std::shared_ptr<const AudioClip> clip);

    // Setters refuse values out of range with std::invalid_argument naming the field; a change
    // reaches a playing sound in the same frame.
    float volume() const { return volume_; }
    void setVolume(float volume);  // 0 to 1
    float pitch() const { return pitch_; }
    void setPitch(float pitch);  // above 0, at most 3
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool spatial() const { return spatial_; }
    void setSpatial(bool spatial) { spatial_ = spatial; }
    float minDistance() const { return minDistance_; }
    void setMinDistance(float distance);  // above 0
    float maxDistance() const { return maxDistance_; }
    void setMaxDistance(float distance);  // above 0
    float spread() const { return spread_; }
    void setSpread(float degrees);  // 0 to 360
    AudioGroup group() const { return group_; }
    void setGroup(AudioGroup group) { group_ = group; }

    // From the start of the clip (again, when playing). Nothing without a clip, an audio
    // system, or while the source is not active and enabled.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip; 0 when not playing.
    float time() const;

    // What the backend is given this frame.
    VoiceParams voiceParams(const AudioMixer& mixer) const;
    // Audio system side: the voice has ended on its own.
    void voiceEnded() { voice_ = 0; }
    AudioBackend::Voice voice() const { return voice_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class AudioSystem;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    float spread_ = 0;
    AudioGroup group_ = AudioGroup::Effects;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool spatial_ = false;
    AudioBackend::Voice voice_ = 0;
};

void describe(TypeBuilder<AudioSource>& t);

}  // namespace eng
