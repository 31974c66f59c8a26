/*
 * Moves the settings between the component's fields and a key-value store shared by the whole
 * program. Creation keeps one component as the instance and destroys the others. Enabling derives
 * the key of the protected entry and then loads, which also applies the language and, where a host
 * is installed, the display and music effects. Saving writes the fields back and runs only when
 * called. Without a usable seed the key stays empty and just the protected entry is skipped.
 */
#include "game/profile/SettingData.h"

#include <algorithm>
#include <utility>

#include "engine/base/Config.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "game/content/LoaderComponents.h"
#include "game/content/Localization.h"
#include "game/core/VelaUtility.h"
#include "game/profile/SettingDataHosts.h"

namespace game {

namespace {

constexpr std::size_t kSeedLength = 10;

// A local static is built on first use, so the slot is ready even for a caller that runs during
// static initialisation.
std::unique_ptr<eng::KeyValueStore>& storeSlot() {
    static std::unique_ptr<eng::KeyValueStore> store;
    return store;
}

std::string deviceLanguage() {
    std::string language = VelaUtility::GetLocalLanguage();
    return language.empty() ? Localization::kEnglish : language;
}

// The configured seed, or empty (with the reason in the log) when there is no usable one.
std::string configuredSeed() {
    std::string seed;
    try {
        seed = eng::Config::shared().getString(SettingData::kSeedSetting);
    } catch (const eng::DataError& e) {
        eng::log::error(std::string("SettingData: ") + e.what());
        return "";
    }
    // all_of is true for an empty string, so it is the length test below that rejects an empty
    // seed.
    bool letters = std::all_of(seed.begin(), seed.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (seed.size() != kSeedLength || !letters) {
        eng::log::error(std::string("SettingData: ") + SettingData::kSeedSetting +
                        " must be 10 lower-case letters; the protected settings are not available");
        return "";
    }
    return seed;
}

}  // namespace

eng::KeyValueStore& SettingData::Store() {
    auto& store = storeSlot();
    if (!store) store = std::make_unique<eng::SqliteKeyValueStore>(eng::paths::writableDir() / kStoreFile);
    return *store;
}

// Assigning destroys the store held before, so a reference obtained from Store() must not be kept
// across this call.
void SettingData::UseStore(std::unique_ptr<eng::KeyValueStore> store) {
    storeSlot() = std::move(store);
}

void SettingData::onCreate() {
    if (instance_ || !SceneHoldsTag(gameObject().scene(), kStartSceneTag)) {
        // Marks the object as a duplicate, so that onEnable loads nothing should it still run
        // before the destruction takes effect.
        copy_ = true;
        eng::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void SettingData::onEnable() {
    if (copy_) return;
    std::string seed = configuredSeed();
    // The key must be set before LoadSetting, which decrypts the protected entry with it.
    enter = seed.empty() ? "" : GetSecretKey(seed);
    LoadSetting();
}

void SettingData::onDestroy() {
    // A destroyed duplicate must not clear the pointer to the real instance.
    if (instance_ == this) instance_ = nullptr;
}

void SettingData::LoadSetting() {
    eng::KeyValueStore& store = Store();
    musicVolume = store.getFloat("musicVolume", 1);
    effectVolume = store.getFloat("effectVolume", 1);
    fps = store.getInt("fps", 60);
    controlType = store.getString("controlType", "drag");
    tipEnable = store.getInt("tipEnable", 1);
    vSyncEnable = store.getInt("vSyncEnable", 1);
    // The fallback is an argument, so the device is asked for its language on each load, even when
    // one is stored.
    language = store.getString("language", deviceLanguage());
    sensitive = store.getFloat("sensitive", 0.5f);
    socialLogin = store.getInt("socialLogin", 0);
    rankDisplay = store.getInt("rankDisplay", 1);
    flyAnimDisplay = store.getInt("flyAnimDisplay", 1);
    lastRewardAdsCoinTime = enter.empty() ? "" : GetSequreString(kLastRewardAdsCoinTime, enter);

    Localization::shared().setLanguage(language);
    // The stored fps, vSyncEnable, controlType and tipEnable are kept but not applied.
    if (SettingEffects* effects = SettingEffects::current()) {
        effects->SetVSyncCount(1);
        effects->SetTargetFrameRate(30);
        // The stored level works as a switch here: 0 mutes, while 0.3 plays at 1.0.
        effects->SetMusicVolume(musicVolume == 0 ? 0.0f : 1.0f);
        effects->SetRunInBackground(false);
    }
}

void SettingData::SaveSetting() {
    eng::KeyValueStore& store = Store();
    store.setFloat("musicVolume", musicVolume);
    store.setFloat("effectVolume", effectVolume);
    store.setInt("fps", fps);
    store.setString("controlType", controlType);
    store.setInt("tipEnable", tipEnable);
    store.setInt("vSyncEnable", vSyncEnable);
    store.setString("language", language);
    store.setFloat("sensitive", sensitive);
    store.setInt("socialLogin", socialLogin);
    store.setInt("rankDisplay", rankDisplay);
    store.setInt("flyAnimDisplay", flyAnimDisplay);
    // Without a key the stored claim is left as it is rather than lost.
    if (!enter.empty()) SetSequreString(kLastRewardAdsCoinTime, lastRewardAdsCoinTime, enter);
    // Comes last so that it covers the protected entry as well.
    store.save();
}

void describe(eng::TypeBuilder<SettingData>& t) {
    t.name("SettingData");
    t.field("musicVolume", &SettingData::musicVolume);
    t.field("effectVolume", &SettingData::effectVolume);
    t.field("fps", &SettingData::fps);
    t.field("controlType", &SettingData::controlType);
    t.field("tipEnable", &SettingData::tipEnable);
    t.field("vSyncEnable", &SettingData::vSyncEnable);
    t.field("language", &SettingData::language);
    t.field("sensitive", &SettingData::sensitive);
    t.field("socialLogin", &SettingData::socialLogin);
    t.field("rankDisplay", &SettingData::rankDisplay);
    t.field("flyAnimDisplay", &SettingData::flyAnimDisplay);
    // Left out of the stored fields because its lasting copy is the encrypted entry; the key in
    // `enter` is not described at all.
    t.field("lastRewardAdsCoinTime", &SettingData::lastRewardAdsCoinTime).notStored();
    t.method("LoadSetting", &SettingData::LoadSetting);
    t.method("SaveSetting", &SettingData::SaveSetting);
}

}  // namespace game
