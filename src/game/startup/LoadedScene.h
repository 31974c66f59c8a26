#pragma once
// The loading screen of the start scene: shows the start button after waitTime, asks for the
// storage permission (the system's dialogue, then the app's settings page when refused), signs
// in to the games service unless the player signed out earlier, and loads the first play scene
// asynchronously with the progress bar at 0.8 x the load's progress.

#include <functional>
#include <memory>
#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace eng {
class GameObject;
class PlatformBridge;
}  // namespace eng

namespace game {

class Dialogue;
class DesktopPlatformPump;
class VelaTab;

class LoadedScene : public eng::Component {
public:
    static constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr int kStartEntry = 0;
    static constexpr int kLoadingEntry = 1;
    // Levels up to this one grant the storage permission at install time.
    static constexpr int kLastInstallTimePermissionSdk = 22;
    static constexpr float kGaugeShare = 0.8f;

    LoadedScene();
    ~LoadedScene() override;

    std::string sceneName;
    eng::Ref<eng::GameObject> gaugeObj;
    eng::Ref<eng::GameObject> effect;
    float waitTime = 1.0f;
    bool onCheck = false;
    eng::Ref<VelaTab> interect;
    float startTime = 0;
    bool isStart = false;
    eng::Ref<Dialogue> dlg;

    void ButtonAct_Start();
    bool CheckAppPermissions();
    bool RequestPermissions();
    static int getSDKInt();
    void OpenAppSetting();
    void SignToSocialInLoading();
    void LoginReceiveInLoading(bool isLogin);
    eng::Routine StartLoad(std::string strSceneName);
    void TurnOnBtn();

    // Whether the load of the play scene has begun (sign-in included).
    bool loading() const { return loading_; }

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onAppFocus(bool focused) override { focused_ = focused; }

private:
    eng::Routine CheckPermissionRoutine();
    // The authored dialogue; a fresh one from the template once that one is gone.
    Dialogue* ShowDialogue(const std::string& title, const std::string& message, const std::string& yes,
                           const std::string& no, std::function<void(int)> answered);
    void HideDialogue();
    void SelectEntry(int entry);
    void SetGauge(float progress);

    std::unique_ptr<DesktopPlatformPump> pump_;
    bool focused_ = true;
    bool loading_ = false;
};

void describe(eng::TypeBuilder<LoadedScene>& t);

}  // namespace game
