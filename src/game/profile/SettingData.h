#pragma once
// The device's settings, kept apart from the profile in the key-value store: sound, aiming
// sensitivity, language, whether ranks and the flight replay show, whether the player stayed
// signed out, and the moment of the last free-coin claim. The single settings component of
// the start scene loads them when enabled; only SaveSetting writes them back.
//
// The free-coin moment is a protected entry, so the free-coin timer cannot be reset by editing
// the store: its name is the MD5 of the key (as hex), its value the Base64 of the value
// encrypted with Triple DES (ECB, PKCS#7) under `enter`, the MD5 of a 10-letter seed from the
// deployment configuration.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/VelaAction.h"

namespace game {

class SettingData : public eng::Component {
public:
    // Where the seed of the protected entry's key is configured (data/config.json).
    static constexpr const char* kSeedSetting = "/settings/seed";
    // The store's file in the writable folder.
    static constexpr const char* kStoreFile = "settings.sqlite";
    static constexpr const char* kLastRewardAdsCoinTime = "lastRewardAdsCoinTime";

    // The settings of the start scene; null before it is created and in scenes without one.
    static SettingData* Instance() { return instance_; }

    float musicVolume = 1;
    float effectVolume = 1;
    int fps = 60;
    std::string controlType = "drag";
    int tipEnable = 1;
    int vSyncEnable = 1;
    std::string language;  // the device's language until loaded
    float sensitive = 0.5f;
    int socialLogin = 0;  // 1: the player signed out
    int rankDisplay = 1;
    int flyAnimDisplay = 1;
    std::string lastRewardAdsCoinTime;  // OLE date as text; empty: no claim yet
    std::string enter;                  // the 16 key bytes of the protected entry
    // Raised by whoever changed a setting, with its name.
    VelaAction<std::string> OnSettingChange;

    // Every field from the store (missing entries take their defaults), then the language,
    // vertical sync, 30 frames per second, the music muted or not, no running in the background.
    void LoadSetting();
    // Every stored field into the store, made durable.
    void SaveSetting();

    // A protected entry: empty text when it is absent or cannot be read (damaged, another key).
    static std::string GetSequreString(const std::string& key, const std::string& secret);
    // False, storing nothing, when the secret cannot serve as a key.
    static bool SetSequreString(const std::string& key, const std::string& value, const std::string& secret);
    // The 16 bytes of the MD5 of the seed text.
    static std::string GetSecretKey(const std::string& seedKey);

    // The settings store: by default the SQLite file kStoreFile in the writable folder, opened
    // on first use. UseStore replaces it (null goes back to the default file).
    static eng::KeyValueStore& Store();
    static void UseStore(std::unique_ptr<eng::KeyValueStore> store);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

private:
    static inline SettingData* instance_ = nullptr;
    bool copy_ = false;
};

void describe(eng::TypeBuilder<SettingData>& t);

}  // namespace game
