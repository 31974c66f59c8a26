/*
 * Runs the start screen, from a short wait to the load of the next scene. After waitTime the start
 * entry appears; a tap leads to SignToSocialInLoading, directly or through the permission dialogue
 * and CheckPermissionRoutine, and StartLoad follows with or without a login. Three flags steer
 * this: isStart while the wait runs, onCheck while the permission routine runs, and loading_ from
 * the sign-in on. A failed load clears loading_ and brings the button back, so the whole path can
 * be taken again.
 */
#include "game/startup/LoadedScene.h"

#include <exception>
#include <utility>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/Localization.h"
#include "game/services/GPLoginHandler.h"
#include "game/services/SocialManager.h"
#include "game/startup/StartupPlatform.h"
#include "game/ui/Dialogue.h"
#include "game/ui/VelaTab.h"

namespace game {

namespace {
std::string loc(const char* key) {
    return Localization::shared().get(key);
}
float now() {
    return static_cast<float>(eng::Engine::current().time().time());
}
}  // namespace

LoadedScene::LoadedScene() = default;
LoadedScene::~LoadedScene() = default;

void LoadedScene::onCreate() {
    pump_ = std::make_unique<DesktopPlatformPump>();
    SetGauge(0);
    // No entry is selected, so the start button is not offered before the wait is over.
    SelectEntry(VelaTab::kNone);
    if (eng::GameObject* e = effect.get()) e->SetActive(false);
}

void LoadedScene::onStart() {
    // This dialogue only informs: it has one button and requests nothing. The request itself waits
    // for a tap on start.
    if (!CheckAppPermissions())
        ShowDialogue(loc("permission"), loc("permissionCon"), loc("ok"), "", [this](int) { HideDialogue(); });
    startTime = now();
    isStart = true;
    onCheck = false;
}

void LoadedScene::onUpdate() {
    if (!isStart || !(now() > startTime + waitTime)) return;
    // Cleared so that this happens once; otherwise each later frame would select the start entry
    // again, over the loading entry.
    isStart = false;
    TurnOnBtn();
}

void LoadedScene::ButtonAct_Start() {
    // The load runs once: a tap that reaches a button still on screen starts nothing more.
    if (loading_) return;
    if (eng::GameObject* e = effect.get()) e->SetActive(true);
    SelectEntry(kLoadingEntry);
    // False means that a dialogue has taken over, and its answer carries the start-up on.
    if (RequestPermissions()) SignToSocialInLoading();
}

int LoadedScene::getSDKInt() {
    return CurrentPlatform().sdkLevel();
}

bool LoadedScene::CheckAppPermissions() {
    try {
        // Up to this level the permission comes with the installation, so there is nothing to ask
        // for.
        if (getSDKInt() <= kLastInstallTimePermissionSdk) return true;
    } catch (const std::exception& e) {
        // Without the level the permission itself is asked about: a wrong guess either way
        // would skip a needed request or stop the start-up.
        eng::log::warning(std::string("LoadedScene: ") + e.what() + "; asking for the permission itself");
    }
    return CurrentPlatform().hasPermission(kStoragePermission);
}

bool LoadedScene::RequestPermissions() {
    if (CheckAppPermissions()) return true;
    ShowDialogue(loc("storage"), loc("storageCon"), loc("request"), loc("close"), [this](int answer) {
        // Needed on either answer: ButtonAct_Start has already switched to the loading entry, and
        // after a "close" the player must be able to tap again.
        TurnOnBtn();
        HideDialogue();
        // onCheck keeps a second yes from starting a second routine beside a running one.
        if (answer == 0 && !onCheck) StartCoroutine(CheckPermissionRoutine());
    });
    return false;
}

eng::Routine LoadedScene::CheckPermissionRoutine() {
    onCheck = true;
    co_await eng::WaitForEndOfFrame{};
    // Checked again a frame later; if the permission is there by now, the system is not asked.
    if (CheckAppPermissions()) {
        onCheck = false;
        SignToSocialInLoading();
        co_return;
    }
    // Shared: the answer may come after this routine was stopped.
    auto answered = std::make_shared<bool>(false);
    // The reply's value is ignored: it only marks that an answer came, and CheckAppPermissions
    // below decides.
    CurrentPlatform().requestPermission(kStoragePermission, [answered](bool) { *answered = true; });
    // Gives the system's dialogue time to take the focus; tested at once, focused_ could still be
    // true from before. Real time keeps a stopped game clock from holding this up.
    co_await eng::WaitForSecondsRealtime(0.2f);
    // The system's dialogue has closed once the app has the focus again and the answer is in.
    // Only plain captures in an awaited temporary: g++ 12 destroys such temporaries twice.
    const bool* got = answered.get();
    // The bare pointer stays valid because answered lives in this routine's frame for as long as
    // the wait does.
    co_await eng::WaitUntil([this, got] { return focused_ && *got; });
    // After a refusal the settings page is opened and nothing loads by itself; the start button,
    // already back, is the way on.
    if (CheckAppPermissions())
        SignToSocialInLoading();
    else
        OpenAppSetting();
    onCheck = false;
}

void LoadedScene::OpenAppSetting() {
    if (!CurrentPlatform().openAppSettings()) eng::log::info("LoadedScene: no settings page of the app was opened");
}

void LoadedScene::SignToSocialInLoading() {
    // A tap and the permission routine can both arrive here; the flag lets only the first start a
    // login or a load.
    if (loading_) return;
    loading_ = true;
    SelectEntry(kLoadingEntry);
    // A player who signed out, or any platform but Android, goes to the load without a login.
    if (SocialManager::PlayerSignedOut() || !CurrentPlatform().isAndroid()) {
        StartCoroutine(StartLoad(sceneName));
        return;
    }
    // The login may answer after this component is gone, so the callback goes through a Ref
    // instead of a bare this.
    eng::Ref<LoadedScene> self(this);
    GPLoginHandler::NewGPLoginHandler([self](bool isLogin) {
        if (LoadedScene* s = self.get()) s->LoginReceiveInLoading(isLogin);
    }).Login();
}

void LoadedScene::LoginReceiveInLoading(bool isLogin) {
    // The login's result decides only about the achievements; the load starts either way.
    if (isLogin)
        if (SocialManager* social = SocialManager::Instance()) social->LoadAchievement();
    StartCoroutine(StartLoad(sceneName));
}

// The name is taken by value because the routine outlives its caller's statement, and a reference
// could dangle after the first wait.
eng::Routine LoadedScene::StartLoad(std::string strSceneName) {
    co_await eng::WaitForSeconds(0.1f);
    std::shared_ptr<eng::AsyncOperation> op;
    try {
        op = eng::Engine::current().scenes().LoadSceneAsync(strSceneName);
    } catch (const std::exception& e) {
        // An exception becomes a failed operation, so both kinds of failure share the recovery
        // below.
        op = std::make_shared<eng::AsyncOperation>();
        op->fail(e.what());
    }
    while (!op->isDone()) {
        SetGauge(kGaugeShare * op->progress());
        co_await eng::NextFrame{};
    }
    // After a success loading_ stays set, so taps during the change of scene start nothing.
    if (!op->failed()) co_return;
    // The scene stays on screen: the player may tap start again.
    eng::log::error("LoadedScene: the scene '" + strSceneName + "' did not load: " + op->error());
    loading_ = false;
    SetGauge(0);
    TurnOnBtn();
}

void LoadedScene::TurnOnBtn() {
    SelectEntry(kStartEntry);
}

Dialogue* LoadedScene::ShowDialogue(const std::string& title, const std::string& message, const std::string& yes,
                                    const std::string& no, std::function<void(int)> answered) {
    // The dialogue in dlg is reused while it exists. Once it is gone a new one is popped and
    // stored there, so that HideDialogue closes the right one.
    if (Dialogue* d = dlg.get()) {
        d->Startup();  // before Init: enabling resets the button sounds
        d->Init(title, "", message, yes, no, std::move(answered));
        return d;
    }
    // Answering removes a dialogue wherever a named-object registry lives; ask with a new one.
    Dialogue* fresh = Dialogue::Pop(title, "", message, yes, no, std::move(answered));
    dlg = fresh;
    return fresh;
}

void LoadedScene::HideDialogue() {
    if (Dialogue* d = dlg.get()) d->Quit();
}

void LoadedScene::SelectEntry(int entry) {
    if (VelaTab* tab = interect.get()) tab->TabSelect(entry);
}

void LoadedScene::SetGauge(float progress) {
    // Only the x scale changes: 0 gives an empty bar and 0.5 one of half width.
    if (eng::GameObject* gauge = gaugeObj.get()) gauge->transform().setLocalScale({progress, 1, 1});
}

void describe(eng::TypeBuilder<LoadedScene>& t) {
    t.name("LoadedScene");
    t.field("sceneName", &LoadedScene::sceneName);
    t.field("gaugeObj", &LoadedScene::gaugeObj);
    t.field("effect", &LoadedScene::effect);
    t.field("waitTime", &LoadedScene::waitTime);
    t.field("onCheck", &LoadedScene::onCheck).notStored();
    t.field("interect", &LoadedScene::interect);
    t.field("startTime", &LoadedScene::startTime).notStored();
    t.field("isStart", &LoadedScene::isStart).notStored();
    t.field("dlg", &LoadedScene::dlg);
    t.method("ButtonAct_Start", &LoadedScene::ButtonAct_Start);
    t.method("TurnOnBtn", &LoadedScene::TurnOnBtn);
}

}  // namespace game
