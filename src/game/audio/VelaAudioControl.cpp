/*
 * Starts and ends the sound of a source, with fades run as coroutines. The state in stat decides
 * whether Startup and Quit act or are ignored, and fade_ holds the current fade so that a new one
 * can replace it. Preparation happens once, at the first Startup or at the component's start,
 * whichever comes first. Quit reaches endSound either directly or at the end of its fade, while
 * waitSoundOver acts when the clip's length has passed.
 */
#include "game/audio/VelaAudioControl.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/profile/SettingData.h"

namespace game {

void VelaAudioControl::init() {
    // A second run would read the source's volume after a fade has changed it, and lose the full
    // volume that fades scale.
    if (isStart) return;
    isStart = true;
    aSrc = GetComponent<eng::AudioSource>();
    if (!aSrc) aSrc = &gameObject().AddComponent<eng::AudioSource>();
    volume = aSrc->volume();
    aSrc->setEnabled(false);
}

void VelaAudioControl::onStart() {
    // A player started up before its first frame keeps its state.
    if (isStart) return;
    init();
    stat = Stat::ready;
}

int VelaAudioControl::fadeSteps() const {
    const SettingData* settings = SettingData::Instance();
    // A missing setting or one that is not positive counts as 60. A fadeTime of 0.5 then takes 30
    // steps, and one of 0.01 gives 0.6, which is 0 steps.
    int fps = settings && settings->fps > 0 ? settings->fps : 60;
    return static_cast<int>(std::floor(fadeTime * static_cast<float>(fps)));
}

float VelaAudioControl::soundLength() const {
    if (!aSrc || !aSrc->clip()) return 0;
    // A higher pitch ends the clip sooner.
    return aSrc->clip()->length() / aSrc->pitch();
}

void VelaAudioControl::Startup() {
    // An inactive player can neither sound nor run its fades.
    if (stat == Stat::fadein || stat == Stat::play || !isActiveAndEnabled()) return;
    init();
    aSrc->setEnabled(true);
    aSrc->Play();
    // A fade out may still be running here. Left alone, it would reach endSound and stop the sound
    // that has just been started again.
    if (fade_.running()) StopCoroutine(fade_);
    if (fadeTime > 0) {
        stat = Stat::fadein;
        aSrc->setVolume(0);
        fade_ = StartCoroutine(fade(0, 100, false));
    } else {
        stat = Stat::play;
        aSrc->setVolume(volume);
    }
    if (!aSrc->loop()) StartCoroutine(waitSoundOver(false));
    if (endWithSoundOver) StartCoroutine(waitSoundOver(true));
}

void VelaAudioControl::Quit() {
    if (stat == Stat::ready || stat == Stat::fadeout || !isActiveAndEnabled()) return;
    if (fade_.running()) StopCoroutine(fade_);
    if (fadeTime > 0) {
        stat = Stat::fadeout;
        fade_ = StartCoroutine(fade(100, 0, true));
    } else {
        stat = Stat::ready;
        endSound();
    }
}

// from and to are percentages of the remembered volume. With 30 steps over 0.5 seconds, a fade
// from 0 to 100 is at step 15 after 0.25 seconds, which is half the volume.
eng::Routine VelaAudioControl::fade(int from, int to, bool ending) {
    // Steps are taken by the real time that passed, so a slow frame skips steps rather than
    // stretching the fade.
    const int steps = fadeSteps();
    // With 0 steps the maximum avoids a division by zero; the loop is then skipped and the fade
    // finishes at once.
    const double stepLength = static_cast<double>(fadeTime) / std::max(steps, 1);
    double elapsed = 0;
    for (int k = 0; k < steps;) {
        co_await eng::NextFrame{};
        // Unscaled time keeps the fade moving while the game's time is slowed or stopped.
        elapsed += eng::Engine::current().time().unscaledDeltaTime();
        // The small addition keeps rounding from losing a step: 14.9999999 counts as 15. The
        // minimum stops a long frame from overshooting the end.
        k = std::min(steps, static_cast<int>(elapsed / stepLength + 1e-6));
        float step =
            static_cast<float>(from) + static_cast<float>((to - from) * k) / static_cast<float>(steps);
        aSrc->setVolume(step / 100 * volume);
    }
    if (ending) {
        endSound();
    } else {
        stat = Stat::play;
        aSrc->setVolume(volume);
    }
}

eng::Routine VelaAudioControl::waitSoundOver(bool remove) {
    // The clip plays in real time whatever the game's time scale.
    co_await eng::WaitForSecondsRealtime(soundLength());
    if (remove) {
        removeSelf();
    } else {
        stat = Stat::ready;
    }
}

void VelaAudioControl::endSound() {
    aSrc->setVolume(0);
    aSrc->Stop();
    aSrc->setEnabled(false);
    stat = Stat::ready;
    // Removal comes last because it asks for the whole object, source included, to be destroyed.
    if (endWithSoundOver) removeSelf();
}

// Virtual, so a derived player can end in another way than by destroying its object.
void VelaAudioControl::removeSelf() {
    eng::Destroy(gameObject());
}

void describe(eng::TypeBuilder<VelaAudioControl>& t) {
    t.name("VelaAudioControl").base<eng::Component>();
    t.field("fadeTime", &VelaAudioControl::fadeTime);
    t.field("endWithSoundOver", &VelaAudioControl::endWithSoundOver);
    t.method("init", &VelaAudioControl::init);
    t.method("Startup", &VelaAudioControl::Startup);
    t.method("Quit", &VelaAudioControl::Quit);
}

}  // namespace game
