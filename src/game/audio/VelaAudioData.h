#pragma once
// One row of the sound table: a named clip with how it is played.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace game {

// The kinds of object a sound can belong to, the table's second key.
enum class VelaObjectType {
    VelaDefault = 0,
    loading = 1,
    netTransferWaiting = 10,
    titleMenu = 20,
    optionMenu = 21,
    screenBoundary = 22,
    bulletBuilder = 23,
    timer = 24,
    charGauge = 25,
    result = 26,
    charInfo = 27,
    map = 28,
    mainBG = 100,
    player = 110,
};

struct VelaAudioData {
    std::string name;
    VelaObjectType oType = VelaObjectType::VelaDefault;
    std::shared_ptr<const eng::AudioClip> clip;
    float pitch = 1;
    float volume = 1;
    float range = 10;   // far distance of the 3D sound; the near distance is half of it
    float spread = 10;  // degrees
};

}  // namespace game
