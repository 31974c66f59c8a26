/*
 * Prepares the shared data in steps spread over the component's life: creation claims the single
 * instance and fills the data singleton, enabling loads the profile into that singleton, and start
 * builds the achievement manager. The later steps depend on inStartScene_, which creation sets
 * only after both the scene check and the duplicate check have passed. A failed read is logged and
 * start-up goes on.
 */
#include "game/startup/StartSceneData.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "game/content/LoaderComponents.h"
#include "game/content/Localization.h"
#include "game/match/DataClass.h"
#include "game/services/AchievementList.h"
#include "game/services/PlatformServices.h"
#include "game/services/VelaAchievementManager.h"

namespace game {

eng::Ref<StartSceneData> StartSceneData::instance_;

StartSceneData::StartSceneData() = default;
StartSceneData::~StartSceneData() = default;

void StartSceneData::onCreate() {
    if (!SceneHoldsTag(gameObject().scene(), kStartSceneTag)) return;
    // Returning before inStartScene_ is set keeps a duplicate's onEnable and onStart idle, should
    // they still run.
    if (instance_ && instance_.get() != this) {
        eng::Destroy(this);
        return;
    }
    instance_ = this;
    inStartScene_ = true;
    try {
        Localization::loadShared();
    } catch (const std::exception& e) {
        // Screens show their keys rather than the game not starting.
        eng::log::error(std::string("the localization sheet was not read: ") + e.what());
    }
    DataClass* data = DataClass::Instance();
    const ContentFolderLoader* content = eng::FindObjectOfType<ContentFolderLoader>();
    if (data && content)
        data->appData = content->appData();
    else
        eng::log::error("StartSceneData: the start scene lacks the data singleton or the content loader");
}

void StartSceneData::onDestroy() {
    // Only the holder clears the reference, so a duplicate's end leaves the live instance
    // registered.
    if (instance_.get() == this) instance_.reset();
}

void StartSceneData::onEnable() {
    if (!inStartScene_ || profileRead_) return;
    DataClass* data = DataClass::Instance();
    if (!data) return;
    // Set before the load, so a failed read is not repeated at the next enable. A missing
    // singleton returns earlier and leaves the read still to be done.
    profileRead_ = true;
    if (!data->LoadUserData()) eng::log::error("StartSceneData: the profile could not be read");
}

void StartSceneData::onStart() {
    if (!inStartScene_ || VelaAchievementManager::Instance()) return;
    eng::GamesService* service = GamesServiceSlot::current();
    if (!service) {
        eng::log::warning("StartSceneData: no games service; the achievements stay off");
        return;
    }
    try {
        achievements_ = std::make_unique<VelaAchievementManager>(*service, AuthoredAchievements());
    } catch (const std::exception& e) {
        eng::log::error(std::string("the achievement list was not made: ") + e.what());
        return;
    }
    achievements_->Start();
}

void describe(eng::TypeBuilder<StartSceneData>& t) {
    t.name("StartSceneData");
}

}  // namespace game
