#pragma once
// What loading the settings applies at once beyond the language: the display's frame pacing,
// the music player's volume and running in the background. The platform and audio subsystems
// install themselves here (HostSlot.h); until they do, these steps do nothing.

#include "engine/fsm/HostSlot.h"

namespace game {

class SettingEffects : public eng::HostSlot<SettingEffects> {
public:
    virtual ~SettingEffects() = default;
    // Display syncs per frame; 0 turns vertical sync off.
    virtual void SetVSyncCount(int count) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    // At once, without a fade.
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetRunInBackground(bool run) = 0;
};

}  // namespace game
