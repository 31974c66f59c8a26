// The device settings over a real SQLite store file, with the shipped deployment configuration.
#include "game/profile/SettingData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DayTestSupport.h"
#include "engine/base/Config.h"
#include "engine/base/Crypto.h"
#include "engine/base/Paths.h"
#include "engine/platform/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "support/TempDir.h"
#include "game/content/LoaderComponents.h"
#include "game/content/Localization.h"
#include "game/profile/SettingDataHosts.h"

namespace {

using game::SettingData;

// Keeps the calls as text in the order they arrive, so a test can compare the whole sequence at
// once. std::to_string writes a float with six decimals, which is why a muted volume reads "music
// 0.000000".
class Effects : public game::SettingEffects {
public:
    void SetVSyncCount(int count) override { calls.push_back("vsync " + std::to_string(count)); }
    void SetTargetFrameRate(int fps) override { calls.push_back("fps " + std::to_string(fps)); }
    void SetMusicVolume(float volume) override { calls.push_back("music " + std::to_string(volume)); }
    void SetRunInBackground(bool run) override { calls.push_back(run ? "background on" : "background off"); }
    std::vector<std::string> calls;
};

// Runs SettingData over a store file in a temporary folder of its own. The writable folder,
// effects, store, configuration, device language and game language are shared by the whole
// process, so TearDown puts each of them back for the next test.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        eng::paths::setWritableDir(folder.path());
        reopenStore();
        game::SettingEffects::install(&effects);
    }
    void TearDown() override {
        // The engine goes first, and its settings object with it, while the store and the
        // installed effects still exist.
        engine.reset();
        game::SettingEffects::install(nullptr);
        // Closes the store before the temporary folder, a member of the fixture, is removed.
        SettingData::UseStore(nullptr);
        eng::paths::setWritableDir({});
        eng::Config::setShared(shippedConfig);
        eng::device::setSystemLanguage(std::nullopt);
        game::Localization::shared().setLanguage(game::Localization::kEnglish);
    }

    std::filesystem::path storeFile() const { return folder.path() / SettingData::kStoreFile; }
    // Closes the store (a clean close saves) and opens the file again, as a restart does.
    void reopenStore() {
        // Needs a call of its own: the argument of the next call is built before UseStore runs, so
        // without this line the file would be opened a second time while the old store still had
        // it open.
        SettingData::UseStore(nullptr);
        SettingData::UseStore(std::make_unique<eng::SqliteKeyValueStore>(storeFile()));
    }
    // A start of the game: a fresh engine with the start scene's settings object.
    SettingData& start() {
        // Ends the old engine before the new one is built; assigning over it would let both exist
        // for a moment.
        engine.reset();
        engine = std::make_unique<eng::Engine>();
        eng::GameObject& root = eng::GameObject::Create("Root");
        // The tag marks the root as the start scene. A settings object without such a root is
        // removed, as OnlyTheFirstSettingsOfTheStartSceneLive shows.
        root.setTag(game::kStartSceneTag);
        return eng::GameObject::Create("SettingData", root.transform()).AddComponent<SettingData>();
    }
    // Ends the engine, reopens the file and starts again. References to an earlier SettingData are
    // dead afterwards, so tests go on with the one returned here.
    SettingData& restart() {
        engine.reset();
        reopenStore();
        return start();
    }
    bool logged(const std::string& part) const { return log.has(part); }

    // Taken when the fixture is built, before a test can replace the shared configuration.
    const eng::Config shippedConfig = eng::Config::shared();
    testing_store::TempDir folder;
    daytest::LogLines log;
    Effects effects;
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(Settings, AFirstStartTakesTheDefaultsAndTheDevicesLanguage) {
    struct Case {
        const char* locale;
        const char* language;
    };
    for (const Case& c : {Case{"ko_KR.UTF-8", "korean"}, Case{"C", "english"}, Case{"xx_YY", "english"}}) {
        SCOPED_TRACE(c.locale);
        eng::device::setSystemLanguage(c.locale);
        // Makes each case a first start, so nothing saved by the case before can be read back. The
        // open store keeps its unlinked file until restart closes it and creates a new one.
        std::filesystem::remove(storeFile());
        SettingData& s = restart();
        EXPECT_EQ(SettingData::Instance(), &s);
        EXPECT_EQ(s.musicVolume, 1.0f);
        EXPECT_EQ(s.effectVolume, 1.0f);
        EXPECT_EQ(s.fps, 60);
        EXPECT_EQ(s.controlType, "drag");
        EXPECT_EQ(s.tipEnable, 1);
        EXPECT_EQ(s.vSyncEnable, 1);
        EXPECT_EQ(s.language, c.language);
        EXPECT_EQ(s.sensitive, 0.5f);
        EXPECT_EQ(s.socialLogin, 0);
        EXPECT_EQ(s.rankDisplay, 1);
        EXPECT_EQ(s.flyAnimDisplay, 1);
        EXPECT_EQ(s.lastRewardAdsCoinTime, "");
        EXPECT_EQ(s.enter.size(), 16u);
        EXPECT_EQ(game::Localization::shared().language(), c.language);
    }
}

// A first start on a device in each language of the game shows the real sheet's texts in it.
TEST_F(Settings, EachDeviceLanguageReachesItsColumnOfTheSheet) {
    // Fills the shared table that the lookup at the end of each case reads.
    game::Localization::loadShared();
    struct Case {
        const char* locale;
        const char* text;
    };
    // Indonesian is listed twice because "in" is the older language code for "id"; both have to
    // reach the same column.
    for (const Case& c : {Case{"fr_FR.UTF-8", "Quitter le jeu"}, Case{"de_DE.UTF-8", "Spiel beenden"},
                          Case{"id_ID.UTF-8", "Keluar Game"}, Case{"in_ID", "Keluar Game"},
                          Case{"ja_JP.UTF-8", "ゲーム終了"}, Case{"ko_KR.UTF-8", "게임 종료"},
                          Case{"pt_BR.UTF-8", "Sair do jogo"}, Case{"ru_RU.UTF-8", "Выйти из игры"},
                          Case{"es_ES.UTF-8", "Salir del juego"}, Case{"vi_VN.UTF-8", "Thoát game"},
                          Case{"C", "Exit Game"}}) {
        SCOPED_TRACE(c.locale);
        eng::device::setSystemLanguage(c.locale);
        std::filesystem::remove(storeFile());
        restart();
        EXPECT_EQ(game::Localization::shared().get("exitGame"), c.text);
    }
}

TEST_F(Settings, SavedSettingsComeBackAfterARestart) {
    // The values set here differ from the first-start defaults, such as 45 against 60 fps, so one
    // that was not saved or not loaded would show up as its default.
    SettingData& first = start();
    first.musicVolume = 0;
    first.effectVolume = 0;
    first.fps = 45;
    first.controlType = "tilt";
    first.tipEnable = 0;
    first.vSyncEnable = 0;
    first.language = "german";
    first.sensitive = 0.8f;
    first.socialLogin = 1;
    first.rankDisplay = 0;
    first.flyAnimDisplay = 0;
    first.lastRewardAdsCoinTime = "46082.5123";
    first.SaveSetting();

    // Drops what the first start reported, leaving only the restart's calls for the comparison
    // below.
    effects.calls.clear();
    SettingData& s = restart();
    EXPECT_EQ(s.musicVolume, 0.0f);
    EXPECT_EQ(s.effectVolume, 0.0f);
    EXPECT_EQ(s.fps, 45);
    EXPECT_EQ(s.controlType, "tilt");
    EXPECT_EQ(s.tipEnable, 0);
    EXPECT_EQ(s.vSyncEnable, 0);
    EXPECT_EQ(s.language, "german");
    // An exact comparison: 0.8 has no exact binary form, so the store must return the same float
    // it was given.
    EXPECT_EQ(s.sensitive, 0.8f);
    EXPECT_EQ(s.socialLogin, 1);
    EXPECT_EQ(s.rankDisplay, 0);
    EXPECT_EQ(s.flyAnimDisplay, 0);
    EXPECT_EQ(s.lastRewardAdsCoinTime, "46082.5123");
    EXPECT_EQ(game::Localization::shared().language(), "german");
    // The stored fps and sync settings are kept but the start-up values are fixed; music starts muted.
    EXPECT_EQ(effects.calls,
              (std::vector<std::string>{"vsync 1", "fps 30", "music 0.000000", "background off"}));
}

TEST_F(Settings, TheFreeCoinMomentIsStoredOnlyInItsProtectedForm) {
    SettingData& s = start();
    s.lastRewardAdsCoinTime = "46082.5123";
    s.SaveSetting();

    eng::KeyValueStore& store = SettingData::Store();
    // The entry is filed under the MD5 of its name in hex, so neither the plain name nor the plain
    // value appears in the store.
    const std::string name = eng::crypto::md5Hex(std::string_view("lastRewardAdsCoinTime"));
    EXPECT_FALSE(store.has("lastRewardAdsCoinTime"));
    ASSERT_TRUE(store.has(name));
    std::string sealed = store.getString(name);
    EXPECT_EQ(sealed.find("46082"), std::string::npos);
    auto bytes = eng::crypto::base64Decode(sealed);
    ASSERT_TRUE(bytes) << bytes.error();
    EXPECT_EQ(bytes.value().size(), 16u) << "two 3DES blocks: 10 bytes and their padding";
    // Takes the plain name and does the hashing itself; the key is the one the running settings
    // derived from the seed.
    EXPECT_EQ(SettingData::GetSequreString("lastRewardAdsCoinTime", s.enter), "46082.5123");
}

TEST_F(Settings, AProtectedEntryThatCannotBeReadIsEmptyAndTheRestStillLoads) {
    SettingData& first = start();
    first.sensitive = 0.25f;
    first.lastRewardAdsCoinTime = "46082.5";
    first.SaveSetting();
    const std::string name = eng::crypto::md5Hex(std::string_view("lastRewardAdsCoinTime"));

    // Written under another deployment's seed.
    eng::Config::setShared(eng::Config(nlohmann::json{{"settings", {{"seed", "otherseedx"}}}}));
    // The seed has the right form but gives another key, so only the protected entry is lost; the
    // plain sensitivity of 0.25 still loads.
    SettingData& other = restart();
    EXPECT_EQ(other.lastRewardAdsCoinTime, "");
    EXPECT_EQ(other.sensitive, 0.25f);
    EXPECT_TRUE(logged("cannot be read"));

    // Edited by hand.
    eng::Config::setShared(shippedConfig);
    // The first text is not base64 at all. "AAAA" is valid base64 but decodes to three bytes, less
    // than one 8-byte 3DES block.
    for (const char* edited : {"not base64!", "AAAA", ""}) {
        SettingData::Store().setString(name, edited);
        // The restart inside the argument runs before the read, so the edited text comes from the
        // reopened file.
        EXPECT_EQ(SettingData::GetSequreString("lastRewardAdsCoinTime", restart().enter), "") << edited;
    }
}

TEST_F(Settings, WithoutAUsableSeedTheStoredClaimIsKeptAsItIs) {
    SettingData& first = start();
    first.lastRewardAdsCoinTime = "46082.5";
    first.SaveSetting();
    const std::string name = eng::crypto::md5Hex(std::string_view("lastRewardAdsCoinTime"));
    const std::string sealed = SettingData::Store().getString(name);

    // Length alone is not enough: "UPPERCASES" and "with space" both have ten characters, yet
    // neither is made of ten lower-case letters.
    for (const char* seed : {"", "short", "UPPERCASES", "with space"}) {
        SCOPED_TRACE(seed);
        eng::Config::setShared(eng::Config(nlohmann::json{{"settings", {{"seed", seed}}}}));
        // Without this the message of the previous seed would satisfy the check below.
        log.lines.clear();
        SettingData& s = restart();
        EXPECT_TRUE(s.enter.empty());
        EXPECT_EQ(s.lastRewardAdsCoinTime, "");
        EXPECT_TRUE(logged("10 lower-case letters"));
        s.socialLogin = 1;
        // With no key the claim was loaded as empty. Saving must not write that over the sealed
        // entry, while the plain settings, such as socialLogin, are still stored.
        s.SaveSetting();
        EXPECT_EQ(SettingData::Store().getString(name), sealed);
        EXPECT_EQ(SettingData::Store().getInt("socialLogin"), 1);
    }
    eng::Config::setShared(shippedConfig);
    // The untouched entry opens again once the shipped seed is back.
    EXPECT_EQ(restart().lastRewardAdsCoinTime, "46082.5");
}

TEST_F(Settings, TheSecretKeyIsTheSeedsMd5Digest) {
    // The key is the raw 16-byte digest and not its hex text, so the loop below converts it to
    // compare with the well-known MD5 of "abc".
    std::string key = SettingData::GetSecretKey("abc");
    std::string hex;
    for (char c : key) {
        static const char digits[] = "0123456789abcdef";
        // The cast matters where char is signed: the first byte, 0x90, would be negative and give
        // an index outside the table. As unsigned it yields 9 and then 0.
        hex += digits[static_cast<unsigned char>(c) >> 4];
        hex += digits[static_cast<unsigned char>(c) & 15];
    }
    EXPECT_EQ(hex, "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(Settings, OnlyTheFirstSettingsOfTheStartSceneLive) {
    SettingData& first = start();
    auto& copy = eng::GameObject::Create("Copy").AddComponent<SettingData>();
    // Objects are looked up only after a tick, which gives the engine the chance to carry out the
    // removal. The reference to the copy must not be used from here on.
    engine->tick(0.02f);
    EXPECT_EQ(SettingData::Instance(), &first);
    EXPECT_EQ(eng::GameObject::Find("Copy"), nullptr);
    (void)copy;

    engine.reset();
    engine = std::make_unique<eng::Engine>();  // a play scene opened on its own
    // No tagged root exists in this engine, so even the first settings object does not stay and
    // Instance remains null.
    eng::GameObject::Create("Loose").AddComponent<SettingData>();
    engine->tick(0.02f);
    EXPECT_EQ(SettingData::Instance(), nullptr);
    EXPECT_EQ(eng::GameObject::Find("Loose"), nullptr);
}

TEST_F(Settings, TheDefaultStoreIsAFileInTheWritableFolder) {
    // Drops the store the fixture installed, so that SettingData has to open its own.
    SettingData::UseStore(nullptr);
    std::filesystem::remove(storeFile());
    SettingData& s = start();
    s.rankDisplay = 0;
    s.SaveSetting();
    // Closes that store, which saves it, before the file is opened a second time.
    SettingData::UseStore(nullptr);
    eng::SqliteKeyValueStore reread(storeFile());
    EXPECT_TRUE(reread.persistent());
    // The fallback of 1 differs from the saved 0, so a missing entry would fail here.
    EXPECT_EQ(reread.getInt("rankDisplay", 1), 0);
}

}  // namespace
