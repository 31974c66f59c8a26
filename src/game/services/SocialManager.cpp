/*
 * Keeps the one sign-in manager and gives the game a local games service when none is installed.
 * Signing in runs through a GPLoginHandler, whose answer leads to LoadAchievement when
 * SignToSocial asked for it. Signing out also stores socialLogin as 1, so PlayerSignedOut can
 * later tell a chosen sign-out from the default 0. The leaderboard and achievement screens are
 * asked for only when the player is signed in; otherwise their methods return false.
 */
#include "game/services/SocialManager.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/ServicePump.h"
#include "game/content/LoaderComponents.h"
#include "game/core/VelaConst.h"
#include "game/profile/AttendanceHosts.h"
#include "game/profile/SettingData.h"
#include "game/profile/UserData.h"
#include "game/services/GPLoginHandler.h"
#include "game/services/PlatformServices.h"
#include "game/services/VelaAchievementManager.h"

namespace game {

SocialManager::SocialManager() = default;
SocialManager::~SocialManager() = default;

void SocialManager::onCreate() {
    // Only the first one, and only in a scene holding the start tag, stays. One that leaves here
    // never became instance_, so its onDestroy changes nothing.
    if (instance_ || !SceneHoldsTag(gameObject().scene(), kStartSceneTag)) {
        eng::Destroy(gameObject());
        return;
    }
    instance_ = this;
    // A service installed by someone else is kept; ownService_ then stays null, and onDestroy
    // leaves the slot alone.
    if (GamesServiceSlot::current()) return;
    ownService_ = std::make_unique<eng::LocalGamesService>();
    pump_ = std::make_unique<eng::ServicePump>(eng::Engine::current());
    pump_->add(*ownService_);
    GamesServiceSlot::install(ownService_.get());
}

void SocialManager::onDestroy() {
    if (instance_ != this) return;
    instance_ = nullptr;
    // Another owner may have replaced the service since, so the slot is emptied only while it
    // still holds this one.
    if (ownService_ && GamesServiceSlot::current() == ownService_.get()) GamesServiceSlot::install(nullptr);
    // The pump was given a reference to the service, so it goes first.
    pump_.reset();
    ownService_.reset();
}

void SocialManager::SignToSocial() {
    if (IsSignedIn()) {
        LoadAchievement();
        return;
    }
    if (!GamesServiceSlot::current()) {
        eng::log::warning("SocialManager: there is no games service to sign in to");
        return;
    }
    SignToSocialAction([](bool signedIn) {
        // Instance() is looked up when the answer comes, as the manager may be gone by then.
        if (signedIn && Instance()) Instance()->LoadAchievement();
    });
}

void SocialManager::SignToSocialAction(std::function<void(bool)> done) {
    GPLoginHandler::NewGPLoginHandler(std::move(done)).Login();
}

void SocialManager::LoadAchievement() {
    if (VelaAchievementManager* achievements = VelaAchievementManager::Instance()) achievements->OnSignedIn();
}

void SocialManager::SignOut() {
    StoreSocialLogin(1);
    if (eng::GamesService* service = GamesServiceSlot::current()) service->signOut();
}

bool SocialManager::ShowLeaderboard() {
    return ShowLeaderboard("");
}

bool SocialManager::ShowLeaderboard(const std::string& id) {
    eng::GamesService* service = GamesServiceSlot::current();
    return service && service->isSignedIn() && service->showLeaderboard(id);
}

bool SocialManager::ShowAchievement() {
    eng::GamesService* service = GamesServiceSlot::current();
    return service && service->isSignedIn() && service->showAchievements();
}

void SocialManager::RatePop() {
    if (ratePopAlready || eng::Engine::current().time().realtimeSinceStartup() <= VelaConst::ratePopTime)
        return;
    DataHost* data = DataHost::current();
    UserData* profile = data ? data->LiveUserData() : nullptr;
    // Without a profile the mark stays unset, so a later call looks again; once set, it ends
    // further calls at the top.
    if (profile && profile->GetFlag("rate") < 0) ratePopAlready = true;
}

bool SocialManager::PlayerSignedOut() {
    if (SettingData* settings = SettingData::Instance()) return settings->socialLogin == 1;
    return SettingData::Store().getInt("socialLogin", 0) == 1;
}

void SocialManager::StoreSocialLogin(int socialLogin) {
    // Live settings are changed, saved and announced; without them the value goes straight to the
    // store, where PlayerSignedOut reads it in the same case.
    if (SettingData* settings = SettingData::Instance()) {
        settings->socialLogin = socialLogin;
        settings->SaveSetting();
        settings->OnSettingChange.doAction(std::string("socialLogin"));
        return;
    }
    eng::KeyValueStore& store = SettingData::Store();
    store.setInt("socialLogin", socialLogin);
    if (!store.save()) eng::log::error("SocialManager: the setting socialLogin could not be saved");
}

void describe(eng::TypeBuilder<SocialManager>& t) {
    t.name("SocialManager");
    t.field("ratePopAlready", &SocialManager::ratePopAlready).notStored();
    t.method("Instance", &SocialManager::Instance);
    t.method("SignToSocial", &SocialManager::SignToSocial);
    t.method("LoadAchievement", &SocialManager::LoadAchievement);
    t.method("SignOut", &SocialManager::SignOut);
    // ShowLeaderboard is overloaded, so the cast picks the version without arguments.
    t.method("ShowLeaderboard", static_cast<bool (SocialManager::*)()>(&SocialManager::ShowLeaderboard));
    t.method("ShowAchievement", &SocialManager::ShowAchievement);
    t.method("IsConnection", &SocialManager::IsConnection);
    t.method("RatePop", &SocialManager::RatePop);
}

}  // namespace game
