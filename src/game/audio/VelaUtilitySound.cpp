/*
 * Turns a sound name or object type into playback by looking up its row in the AudioProvider and
 * handing that row to an audio source. The position forms all end in popPlayer, which builds a new
 * player object, while the object forms all end in popOn, which reuses or adds a source on the
 * caller's object. Both ask EffectGate before they touch the scene, and both return without a
 * sound when the gate is shut or no row is found.
 */
#include "game/audio/VelaUtilitySound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioProvider.h"
#include "game/audio/VelaAudioControl.h"
#include "game/profile/SettingData.h"

namespace game {

namespace {

const VelaAudioData* rowFor(const std::string& name) {
    const AudioProvider* provider = AudioProvider::Instance();
    return provider ? provider->GetAudioData(name) : nullptr;
}

const VelaAudioData* rowFor(VelaObjectType oType) {
    const AudioProvider* provider = AudioProvider::Instance();
    return provider ? provider->GetAudioData(oType) : nullptr;
}

// A player object of its own for one row, gone once the clip has played through.
eng::GameObject* popPlayer(const std::string& name, glm::vec3 position, float pitch, float volumeScale,
                           bool isLoop) {
    // The gate and the row are tested before anything is created, so a refused sound leaves no
    // empty player in the scene.
    if (!VelaUtilitySound::EffectGate()) return nullptr;
    const VelaAudioData* row = rowFor(name);
    if (!row || !row->clip) return nullptr;

    auto& player = eng::GameObject::Create("audio-" + name);
    eng::DontDestroyOnLoad(player);
    player.transform().setPosition(position);
    auto& source = player.AddComponent<eng::AudioSource>();
    source.setPlayOnAwake(false);
    source.setClip(row->clip);
    source.setLoop(isLoop);
    // The product is held between 0 and 1: a row volume of 0.8 scaled by 1.5 gives 1.2 and plays
    // at 1.
    source.setVolume(std::clamp(row->volume * volumeScale, 0.0f, 1.0f));
    source.setMaxDistance(row->range);
    source.setMinDistance(row->range * 0.5f);
    source.setSpread(row->spread);
    // A pitch that is zero, negative or NaN falls back to the row's. A positive one is capped at
    // 3, so 4 becomes 3, while the row's own pitch is taken uncapped.
    source.setPitch(pitch > 0 ? std::min(pitch, 3.0f) : row->pitch);
    auto& control = player.AddComponent<VelaAudioControl>();
    // Set before init and Startup, so that the control has its end rule when it starts.
    control.endWithSoundOver = true;
    control.init();
    control.Startup();
    return &player;
}

void popOn(eng::GameObject* obj, const VelaAudioData* row, bool playMode, bool loopMode) {
    // A source is added only past this test, so a muted game does not gather unused components on
    // its objects.
    if (!obj || !row || !VelaUtilitySound::EffectGate(true)) return;
    auto* source = obj->GetComponent<eng::AudioSource>();
    if (!source) source = &obj->AddComponent<eng::AudioSource>();
    source->setPlayOnAwake(playMode);
    source->setLoop(loopMode);
    AudioProvider::PlayRow(*source, row);
}

}  // namespace

bool VelaUtilitySound::EffectGate(bool onObject) {
    // exists() comes first because current() may be read only when there is an engine; with
    // onObject neither is called. At 0.4 seconds a player is refused, at 0.5 it is allowed.
    if (!onObject && (!eng::Engine::exists() || eng::Engine::current().time().time() < kQuietStart))
        return false;
    const SettingData* settings = SettingData::Instance();
    return settings && settings->effectVolume != 0;
}

eng::GameObject* VelaUtilitySound::soundPopAtOrigin(const std::string& name, bool isLoop) {
    return popPlayer(name, {0, 0, 0}, 0, 1, isLoop);
}

eng::GameObject* VelaUtilitySound::soundPopAtOrigin(const std::string& name, float pitch, bool isLoop) {
    return popPlayer(name, {0, 0, 0}, pitch, 1, isLoop);
}

eng::GameObject* VelaUtilitySound::soundPopAtOriginPoolSpawn(const std::string& name, bool isLoop) {
    return soundPopAtOrigin(name, isLoop);
}

eng::GameObject* VelaUtilitySound::soundPopAtOriginPoolSpawn(const std::string& name, float pitch,
                                                             bool isLoop) {
    return soundPopAtOrigin(name, pitch, isLoop);
}

eng::GameObject* VelaUtilitySound::soundPopPoolSpawn(const std::string& name, glm::vec3 position, float pitch,
                                                     bool isLoop) {
    return popPlayer(name, position, pitch, 1, isLoop);
}

eng::GameObject* VelaUtilitySound::soundPop(const std::string& name, glm::vec3 position, bool isLoop) {
    return popPlayer(name, position, 0, 1, isLoop);
}

eng::GameObject* VelaUtilitySound::soundPop(const std::string& name, glm::vec3 position, float pitch,
                                            bool isLoop) {
    return popPlayer(name, position, pitch, 1, isLoop);
}

eng::GameObject* VelaUtilitySound::soundPopVolume(const std::string& name, float volume, glm::vec3 position,
                                                  bool isLoop) {
    // An infinite or NaN volume becomes 1, which leaves the row's own volume. NaN compares false
    // with both limits, so popPlayer's clamp would not stop it.
    return popPlayer(name, position, 0, std::isfinite(volume) ? volume : 1.0f, isLoop);
}

void VelaUtilitySound::soundPop(eng::GameObject* obj, const std::string& name, bool isLoop) {
    popOn(obj, rowFor(name), false, isLoop);
}

void VelaUtilitySound::soundPop(eng::GameObject* obj, const std::string& name, bool playMode, bool loopMode) {
    popOn(obj, rowFor(name), playMode, loopMode);
}

void VelaUtilitySound::soundPop(eng::GameObject* obj, VelaObjectType oType) {
    popOn(obj, rowFor(oType), false, false);
}

void VelaUtilitySound::soundPop(eng::GameObject* obj, VelaObjectType oType, bool playMode, bool loopMode) {
    popOn(obj, rowFor(oType), playMode, loopMode);
}

void VelaUtilitySound::removeSound(eng::GameObject* obj) {
    if (!obj) return;
    // The source stays on the object, so a later soundPop on it reuses the same one.
    if (auto* source = obj->GetComponent<eng::AudioSource>()) source->Stop();
}

}  // namespace game
