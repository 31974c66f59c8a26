#pragma once
// Background music: one looping track at a time, with fades between tracks and a player
// volume that can glide to a new value. Runs in real time, so pausing the game does not stall
// a fade. Heard through the mixer's music group.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"

namespace eng {

class MusicPlayer {
public:
    MusicPlayer(AudioBackend& backend, const AudioMixer& mixer) : backend_(backend), mixer_(mixer) {}
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Fades the current track out over fadeOut seconds while `clip` fades in over fadeIn
    // (0: at once). The same clip again keeps playing. Negative or non-finite times are a
    // std::invalid_argument; a null clip is the same as Stop(fadeOut).
    void PlayTrack(std::shared_ptr<const AudioClip> clip, float fadeOut, float fadeIn);
    void Stop(float fadeOut);

    // The player's own volume (0 to 1), reached over `seconds` (0: at once).
    void SetVolume(float target, float seconds);
    float volume() const { return volume_.value(); }

    // The track that plays or fades in; null when none.
    const AudioClip* currentTrack() const { return current_.clip.get(); }
    bool isPlaying() const;

    // Once per frame, with real seconds.
    void advance(float realDt);

private:
    struct Ramp {
        float from = 1, to = 1, duration = 0, elapsed = 0;
        float value() const;
        void start(float target, float seconds);
        bool done() const { return elapsed >= duration; }
    };
    struct Track {
        std::shared_ptr<const AudioClip> clip;
        AudioBackend::Voice voice = 0;
        Ramp fade;
    };
    VoiceParams params(const Track& track) const;
    void fadeOutCurrent(float seconds);

    AudioBackend& backend_;
    const AudioMixer& mixer_;
    Track current_;
    Track leaving_;
    Ramp volume_;
};

}  // namespace eng
