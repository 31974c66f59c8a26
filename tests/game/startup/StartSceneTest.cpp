// The start scene from the data folder: every manager made once and kept across scene loads,
// copies in a play scene removing themselves, a play scene opened on its own going to the start
// scene, and the start button after the wait.

#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioProvider.h"
#include "game/content/ItemOriginalData.h"
#include "game/profile/UserData.h"
#include "game/content/Localization.h"
#include "game/match/DataClass.h"
#include "game/profile/SettingData.h"
#include "game/resources/SpriteProvider.h"
#include "game/resources/TemplateProvider.h"
#include "game/services/AdManager.h"
#include "game/services/ScoreUpload.h"
#include "game/services/SocialManager.h"
#include "game/services/VelaAchievementManager.h"
#include "game/saves/SaveGameManager.h"
#include "game/shop/UiWidgetHost.h"
#include "game/startup/LoadedScene.h"
#include "game/startup/StartupTypes.h"

namespace startup_test {
namespace {

// A snapshot of the singletons: the default initialisers read each Instance() at the moment a
// Managers is made. Two snapshots taken at different times show whether any instance was replaced
// in between.
struct Managers {
    game::DataClass* data = game::DataClass::Instance();
    game::SettingData* settings = game::SettingData::Instance();
    game::SocialManager* social = game::SocialManager::Instance();
    game::AdManager* ads = game::AdManager::Instance();
    game::AudioProvider* audio = game::AudioProvider::Instance();
    game::ScoreUpload* scores = game::ScoreUpload::Instance();
    game::SaveGameManager* saves = game::SaveGameManager::Instance();
    // The members are pointers, so equality means the very same objects and not objects with equal
    // contents.
    bool operator==(const Managers&) const = default;
};

// Objects kept across loads sit in a scene of this name. A null component counts as not surviving,
// so a missing manager fails the check instead of crashing it.
bool survives(const eng::Component* c) {
    return c && c->gameObject().scene().name() == "DontDestroyOnLoad";
}

TEST_F(Startup, TheStartSceneBringsUpEveryManagerOnceWithTheRealData) {
    platform.granted.insert(game::LoadedScene::kStoragePermission);
    // Half a second is 30 frames, short of the one-second wait for the start button. The 0.6 s
    // further down adds 36, and 66 frames are past it.
    start(0.5f);
    const Managers m;
    for (const eng::Component* c : std::initializer_list<const eng::Component*>{
             m.data, m.settings, m.social, m.ads, m.audio, m.scores, m.saves, game::TemplateProvider::Instance(),
             game::SpriteProvider::Instance()})
        EXPECT_TRUE(survives(c)) << (c ? c->gameObject().name() : "a manager is missing");
    // An ASSERT, since the lines after it read through this pointer; the same goes for the profile
    // on the next line.
    ASSERT_NE(m.data, nullptr);
    ASSERT_NE(m.data->userData(), nullptr) << "the profile is read when enabled";
    EXPECT_FALSE(m.data->userData()->purchasedItem.empty());
    EXPECT_FALSE(game::ItemOriginalData::list.empty()) << "the content loaders registered";
    EXPECT_FALSE(m.data->appData.reqWinPerLevel.empty()) << "the tuning record reached the data singleton";
    EXPECT_NE(game::VelaAchievementManager::Instance(), nullptr);
    // The current host may be null or of another type. The cast gives null in both cases, and
    // survives() then reports false.
    EXPECT_TRUE(survives(dynamic_cast<game::UiWidgetHost*>(game::WidgetHost::current())))
        << "prices, texts and buttons of the rules are drawn";
    EXPECT_EQ(game::Localization::shared().get("storage"), "Storage");
    EXPECT_FALSE(startButtonShown()) << "the wait is one second";
    EXPECT_EQ(eng::GameObject::Find("Effect"), nullptr);
    seconds(0.6f);
    EXPECT_TRUE(startButtonShown());
    EXPECT_EQ(dialogue(), nullptr) << "the permission is held: no notice";
}

TEST_F(Startup, APlaySceneOpenedOnItsOwnGoesToTheStartSceneAndItsCopiesRemoveThemselves) {
    // Loaded before any start scene, so no manager exists yet. The instances are read before a
    // frame runs, then two frames are given for the move to the start scene.
    engine.scenes().LoadScene("copies");
    EXPECT_EQ(game::DataClass::Instance(), nullptr) << "without the start scene no copy registers";
    EXPECT_EQ(game::SocialManager::Instance(), nullptr);
    EXPECT_EQ(game::AudioProvider::Instance(), nullptr);
    frames(2);
    EXPECT_EQ(activeScene(), game::kStartSceneName);
    const Managers first;
    // Two snapshots full of nulls would compare equal, so at least one manager must be there for
    // the comparison below to mean anything.
    ASSERT_NE(first.data, nullptr);

    // The same scene a second time, now with the managers alive: it must stay open, and its copies
    // must give way to the instances that came first.
    engine.scenes().LoadScene("copies");
    frames(2);
    EXPECT_EQ(activeScene(), "copies") << "with the managers alive the play scene stays";
    EXPECT_EQ(Managers{}, first) << "the start scene's managers stay the instances";
    for (const char* copy : {"DataClass Copy", "SettingData Copy", "SocialManager Copy", "AdManager Copy",
                             "AudioProvider Copy", "ScoreUpload Copy"})
        EXPECT_EQ(eng::GameObject::Find(copy), nullptr) << copy;
    // An ordinary object of the same scene is still there, so the copies are gone by their own
    // doing and not because the scene failed to load.
    EXPECT_NE(eng::GameObject::Find("Kept"), nullptr);
}

// Opens the bare field with no managers alive, to show that it finds its way to the start scene as
// the scene of copies does.
TEST_F(Startup, TheShootingFieldOpenedOnItsOwnGoesToTheStartScene) {
    engine.scenes().LoadScene(kShootingFieldScene);
    frames(2);
    EXPECT_EQ(activeScene(), game::kStartSceneName);
    EXPECT_NE(game::DataClass::Instance(), nullptr);
}

}  // namespace
}  // namespace startup_test
