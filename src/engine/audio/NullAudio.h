#pragma once
// A backend without a sound card: each voice keeps its clock from the clip's length and pitch,
// so tests and the headless runner can ask what plays, where, and how loud it is heard.

#include <map>

#include "engine/audio/AudioBackend.h"

namespace eng {

class NullAudio final : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    Voice play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params, float offset) override;
    void update(Voice voice, const VoiceParams& params) override;
    void stop(Voice voice) override;
    bool isPlaying(Voice voice) const override;
    float time(Voice voice) const override;
    void setListener(const ListenerParams& listener) override { listener_ = listener; }
    void advance(float realDt) override;

    // What the listener hears of a playing voice: its gain after distance, and its balance
    // (-1 left .. 1 right). 0 and 0 for a voice that is not playing.
    float heardGain(Voice voice) const;
    float heardPan(Voice voice) const;
    // The playing voices' clip names, in start order, for checks.
    std::vector<std::string> playing() const;

private:
    struct State {
        std::shared_ptr<const AudioClip> clip;
        VoiceParams params;
        float time = 0;
    };
    const State* find(Voice voice) const;

    std::map<Voice, State> voices_;
    ListenerParams listener_;
    Voice next_ = 1;
};

}  // namespace eng
