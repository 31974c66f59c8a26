/*
 * Sets up one live controller, connects it to the pause, arrow-field and shop hooks, and
 * disconnects it when it goes. onCreate accepts a controller only while none is live and its scene
 * holds the start tag; live_ marks the accepted one, so onDestroy undoes just its own set-up. The
 * pause state is static and shared by its callers: PauseGame and ResumeGame belong in pairs, since
 * pauseDepth decides when the saved time scale returns. An arrow given to AddArrow carries a
 * component that takes it off arrowList on destruction.
 */
#include "game/control/GameControl.h"

#include <ctime>

#include "engine/base/Log.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/platform/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/content/LoaderComponents.h"
#include "game/core/VelaLog.h"
#include "game/match/DataClass.h"
#include "game/shooting/CamControl.h"

namespace game {

namespace {

eng::Ref<GameControl>& instanceRef() {
    static eng::Ref<GameControl> live;
    return live;
}

eng::Time& clock() {
    return eng::Engine::current().time();
}

}  // namespace

int GameControl::pauseDepth = 0;
float GameControl::backupTimeScale = 1;

GameControl* GameControl::Instance() {
    return instanceRef().get();
}

void GameControl::onCreate() {
    VelaLog::isLogAvailable = isLogAvailable;
    exitMenuIsPop = false;
    if (Instance() || !SceneHoldsTag(gameObject().scene(), kStartSceneTag)) {
        eng::Destroy(gameObject());
        return;
    }
    instanceRef() = this;
    live_ = true;
    GamePause::install(this);
    ArrowField::install(this);
    ShopMatchHost::install(&shopSide_);
    loadListener_ = eng::Engine::current().scenes().addSceneLoadedListener(
        [this](eng::Scene&) { OnLevelLoadEnd.doAction(); });
    setSaleDiscount();
    eng::device::setScreenSleep(eng::device::ScreenSleep::SystemSetting);
}

void GameControl::onDestroy() {
    // A controller turned away in onCreate never set live_, so its end leaves the running one's
    // listener and hooks alone.
    if (!live_) return;
    eng::Engine::current().scenes().removeSceneLoadedListener(loadListener_);
    // Each hook is cleared only while it still points here, so one installed later by another
    // object stays.
    if (GamePause::current() == this) GamePause::install(nullptr);
    if (ArrowField::current() == this) ArrowField::install(nullptr);
    if (ShopMatchHost::current() == &shopSide_) ShopMatchHost::install(nullptr);
    instanceRef().reset();
    live_ = false;
}

void GameControl::onUpdate() {
    if (eng::Engine::current().input().backKeyPressed()) BackKey();
}

void GameControl::onAppPause(bool paused) {
    if (!paused) AppBecomeActiveAndPopPauseMenu();
}

float GameControl::SaleDiscountAt(int year, int month, int day) {
    // Packs the date so that number order is calendar order: 21 August 2016 gives 20160821, below
    // the limit, so 0.3; the next day gives 0.
    const int date = year * 10000 + month * 100 + day;
    return date < 20160822 ? 0.3f : 0.0f;
}

void GameControl::setSaleDiscount() {
    DataClass* data = DataClass::Instance();
    if (!data) {
        eng::log::error("GameControl: no data singleton to set the sale discount on");
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so August arrives as 7 and is passed as 8.
    data->appData.dcRate = SaleDiscountAt(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void GameControl::PauseGame() {
    // Only the outermost pause saves the scale; a nested one would save the 0 set below.
    if (pauseDepth == 0) backupTimeScale = clock().timeScale();
    ++pauseDepth;
    clock().setTimeScale(0);
}

void GameControl::ResumeGame() {
    pauseDepth = pauseDepth > 0 ? pauseDepth - 1 : 0;
    // With a scale of 2, two pauses need two resumes before 2 returns. A saved 0 becomes 1, or
    // time would stay stopped.
    if (pauseDepth == 0) clock().setTimeScale(backupTimeScale == 0 ? 1 : backupTimeScale);
}

void GameControl::ForcedResume() {
    clock().setTimeScale(1);
}

bool GameControl::ShopSide::IsZoomIn() const {
    const CamControl* cam = CamControl::Instance();
    return cam && cam->isZoomInMode;
}

eng::StateMachine* GameControl::machine() const {
    const eng::StateMachineComponent* carrier = fsm.get();
    return carrier ? carrier->machine() : nullptr;
}

// True means the event was handed to a machine, not that the machine changed state.
bool GameControl::SendControllerEvent(const std::string& event) const {
    eng::StateMachine* m = machine();
    if (!m) {
        eng::log::warning("GameControl: no controller machine (fsm) for the event " + event);
        return false;
    }
    m->sendEvent(event);
    return true;
}

class GameControl::ArrowInField : public eng::Component {
protected:
    void onDestroy() override {
        GameControl* control = Instance();
        if (!control) return;
        const eng::GameObject* self = &gameObject();
        std::erase_if(control->arrowList, [self](const eng::Ref<eng::GameObject>& arrow) {
            return !arrow || arrow.get() == self;
        });
    }
};

void GameControl::AddArrow(eng::GameObject* obj) {
    if (!obj) return;
    arrowList.emplace_back(obj);
    obj->AddComponent<ArrowInField>();
}

void GameControl::ClearArrow() {
    for (eng::Ref<eng::GameObject>& arrow : arrowList)
        if (eng::GameObject* live = arrow.get()) eng::Destroy(live);
    arrowList.clear();
}

}  // namespace game
