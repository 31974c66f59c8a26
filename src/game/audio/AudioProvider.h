#pragma once
// The sound table of the start scene: looks sounds up by name or by the kind of object they
// belong to, and plays a row on a given source. Loads data/sounds.json when created unless
// rows were given first. While enabled it also keeps the mixer and the music player on the
// settings' volumes, following every change the settings announce.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "game/audio/VelaAudioData.h"

namespace game {

class AudioProvider : public eng::Component {
public:
    // The provider of the start scene; null before it is created and in scenes without one.
    static AudioProvider* Instance() { return instance_; }

    std::vector<VelaAudioData> audioData;

    // The first row with that name or kind; null when there is none.
    const VelaAudioData* GetAudioData(const std::string& name) const;
    const VelaAudioData* GetAudioData(VelaObjectType oType) const;
    std::shared_ptr<const eng::AudioClip> GetAudioClip(const std::string& name) const;
    std::shared_ptr<const eng::AudioClip> GetAudioClip(VelaObjectType oType) const;

    // The row's clip, pitch and volume on the source, then plays it; false (source unchanged)
    // when no row matches.
    bool PlayAudioSource(eng::AudioSource& source, const std::string& name) const;
    bool PlayAudioSource(eng::AudioSource& source, VelaObjectType oType) const;
    static bool PlayRow(eng::AudioSource& source, const VelaAudioData* row);

    // The settings' volumes on the mixer (effects) and the music player (on or off) now.
    static void ApplySettingVolumes();

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void SettingChanged(const std::string& name);
    void followSettings();

    static inline AudioProvider* instance_ = nullptr;
    bool copy_ = false;
};

void describe(eng::TypeBuilder<AudioProvider>& t);

}  // namespace game
