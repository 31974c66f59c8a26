/*
 * Plays rows of the sound table on a caller's source and keeps the mixer and the music player at
 * the stored volumes. The lookups by name and by kind both end in firstRow, and both ways of
 * playing end in PlayRow. The live provider is held in instance_, set at creation and cleared at
 * destruction; any other provider marks itself a copy and keeps out of the settings. While
 * enabled, the live one listens for setting changes and applies the volumes again.
 */
#include "game/audio/AudioProvider.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundTable.h"
#include "game/content/LoaderComponents.h"
#include "game/profile/SettingData.h"

namespace game {

namespace {

template <typename Key>
const VelaAudioData* firstRow(const std::vector<VelaAudioData>& rows, Key VelaAudioData::*field,
                              const Key& key) {
    // The first of duplicate rows wins. The result points into the list itself, so it holds only
    // until the list is changed.
    auto it = std::find_if(rows.begin(), rows.end(), [&](const VelaAudioData& d) { return d.*field == key; });
    return it == rows.end() ? nullptr : &*it;
}

// A stored volume that is not a number counts as on, the default.
float storedVolume(float v) {
    // 1.4 becomes 1 and -0.2 becomes 0, while an infinite value of either sign gives 1.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

const VelaAudioData* AudioProvider::GetAudioData(const std::string& name) const {
    return firstRow(audioData, &VelaAudioData::name, name);
}

const VelaAudioData* AudioProvider::GetAudioData(VelaObjectType oType) const {
    return firstRow(audioData, &VelaAudioData::oType, oType);
}

std::shared_ptr<const eng::AudioClip> AudioProvider::GetAudioClip(const std::string& name) const {
    const VelaAudioData* row = GetAudioData(name);
    return row ? row->clip : nullptr;
}

std::shared_ptr<const eng::AudioClip> AudioProvider::GetAudioClip(VelaObjectType oType) const {
    const VelaAudioData* row = GetAudioData(oType);
    return row ? row->clip : nullptr;
}

bool AudioProvider::PlayRow(eng::AudioSource& source, const VelaAudioData* row) {
    if (!row) return false;
    source.setClip(row->clip);
    source.setPitch(row->pitch);
    source.setVolume(row->volume);
    source.Play();
    return true;
}

bool AudioProvider::PlayAudioSource(eng::AudioSource& source, const std::string& name) const {
    return PlayRow(source, GetAudioData(name));
}

bool AudioProvider::PlayAudioSource(eng::AudioSource& source, VelaObjectType oType) const {
    return PlayRow(source, GetAudioData(oType));
}

void AudioProvider::ApplySettingVolumes() {
    const SettingData* settings = SettingData::Instance();
    // The system's existence is checked before current() is asked for it, and without settings the
    // volumes stay as they are.
    if (!settings || !eng::AudioSystem::exists()) return;
    eng::AudioSystem& audio = eng::AudioSystem::current();
    audio.mixer().setEffectsVolume(storedVolume(settings->effectVolume));
    // Only a stored 0 silences the music: 0.3 plays at 1, whereas an effect volume of 0.3 is used
    // as 0.3.
    audio.music().SetVolume(settings->musicVolume == 0 ? 0.0f : 1.0f, 0);
}

void AudioProvider::SettingChanged(const std::string& name) {
    if (name == "musicVolume" || name == "effectVolume") ApplySettingVolumes();
}

void AudioProvider::onCreate() {
    if (instance_ || !SceneHoldsTag(gameObject().scene(), kStartSceneTag)) {
        // Marked before the destruction is asked for, so that enable, start and disable do nothing
        // on a copy if they still run.
        copy_ = true;
        eng::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    if (!audioData.empty()) return;
    try {
        // The list is assigned only when the whole table has loaded. After an error it stays
        // empty, so lookups give null and PlayAudioSource returns false.
        audioData = LoadSoundTable(eng::paths::dataDir() / "sounds.json", SoundsDir());
    } catch (const SoundTableError& e) {
        // The game plays on without sound rather than stopping at start-up.
        eng::log::error(e.what());
    }
}

void AudioProvider::onEnable() {
    followSettings();
}

// Again at start: the settings of the same scene may be enabled after this provider, and have
// loaded their values by then.
void AudioProvider::onStart() {
    followSettings();
}

void AudioProvider::followSettings() {
    if (copy_) return;
    if (SettingData* settings = SettingData::Instance())
        settings->OnSettingChange.OnAction({this, &AudioProvider::SettingChanged});
    // Applied at once as well, because changes made before the provider was listening were not
    // heard.
    ApplySettingVolumes();
}

void AudioProvider::onDisable() {
    if (copy_) return;
    if (SettingData* settings = SettingData::Instance())
        settings->OnSettingChange.removeOnAction({this, &AudioProvider::SettingChanged});
}

void AudioProvider::onDestroy() {
    // A copy never owns instance_, so its destruction leaves the live provider in place.
    if (instance_ == this) instance_ = nullptr;
}

void describe(eng::TypeBuilder<AudioProvider>& t) {
    t.name("AudioProvider").base<eng::Component>();
}

}  // namespace game
