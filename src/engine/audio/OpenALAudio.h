#pragma once
// The sound card through OpenAL-soft. Each clip becomes one buffer, shared by the voices that
// play it and freed once the clip is gone; each voice is one OpenAL source.

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace eng {

class OpenALAudio final : public AudioBackend {
public:
    // Null when no device or context opens; `why` then says what failed.
    static std::unique_ptr<OpenALAudio> open(std::string& why);
    ~OpenALAudio() override;
    OpenALAudio(const OpenALAudio&) = delete;
    OpenALAudio& operator=(const OpenALAudio&) = delete;

    const char* name() const override { return "OpenAL"; }
    Voice play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params, float offset) override;
    void update(Voice voice, const VoiceParams& params) override;
    void stop(Voice voice) override;
    bool isPlaying(Voice voice) const override;
    float time(Voice voice) const override;
    void setListener(const ListenerParams& listener) override;
    void advance(float realDt) override;

private:
    struct Impl;
    explicit OpenALAudio(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
