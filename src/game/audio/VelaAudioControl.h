#pragma once
// The player of a sound source on the same object, with a fade in and out and, for one-shot
// players, removal of the object once the sound is over.
//
// States: ready -> fadein -> play -> (fadeout) -> ready. Fades run in real time in
// floor(fadeTime x the stored frame-rate setting) steps of 1/100 of the volume range.

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace game {

class VelaAudioControl : public eng::Component {
public:
    enum class Stat { ready = 0, fadein = 1, fadeout = 2, play = 3 };

    eng::AudioSource* aSrc = nullptr;
    float volume = 1;  // the source's volume when prepared; fades scale it
    bool isStart = false;
    float fadeTime = 0;  // seconds; 0 for no fade
    bool endWithSoundOver = false;
    Stat stat = Stat::ready;

    // Prepares once: takes the source (added when missing), remembers its volume, disables it.
    void init();
    // Plays from the start, fading in; ignored while fading in or playing.
    void Startup();
    // Ends the sound, fading out; ignored when ready or already fading out.
    void Quit();

    // How many steps a fade of fadeTime takes at the stored frame rate.
    int fadeSteps() const;

protected:
    void onStart() override;
    // Removes the player once its sound is over: destroys the object.
    virtual void removeSelf();

private:
    eng::Routine fade(int from, int to, bool ending);
    eng::Routine waitSoundOver(bool remove);
    void endSound();
    float soundLength() const;

    eng::RoutineHandle fade_;
};

void describe(eng::TypeBuilder<VelaAudioControl>& t);

}  // namespace game
