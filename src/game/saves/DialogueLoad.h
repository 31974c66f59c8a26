#pragma once
// The load confirmation panel: shows a saved profile's season totals and balance and, on yes,
// makes it the live profile (prepared and written to the profile file, as a cloud load does).
// The cloud load itself does not open it; it is for flows that want the player to confirm.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Routine.h"
#include "game/ui/VelaAnimateClose.h"

namespace eng {
class HttpClient;
class Text;
class UIImage;
}  // namespace eng

namespace game {

struct UserData;
class VelaTab;

class DialogueLoad : public VelaAnimateClose {
public:
    static constexpr int kLoadingTab = 0;
    static constexpr int kLoadedTab = 1;

    std::shared_ptr<UserData> data;
    eng::Ref<eng::UIImage> screenshot;
    eng::Ref<eng::Text> gameDescText;
    eng::Ref<VelaTab> screenLoadTab;
    eng::Ref<eng::Text> goldText;
    std::string yesSound = "click";
    std::string noSound = "click";
    float screenshotTimeOut = 10.0f;  // seconds of real time
    std::size_t maxScreenshotBytes = 8u << 20;

    DialogueLoad();
    ~DialogueLoad() override;

    // Keeps `profile`; one newer than this game stops there. Otherwise upgrades it, shows its
    // totals and balance, and the loading tab while the screenshot at the http or https address
    // is fetched into `screenshot` (a picture that cannot be had is logged and left out), then
    // the loaded tab.
    void Init(const std::string& screenShotURL, std::shared_ptr<UserData> profile);
    // The client the screenshot comes through; without one, a real client of the panel's own.
    // The caller keeps `client` alive while the panel uses it.
    void UseClient(eng::HttpClient* client) { client_ = client; }
    // 0: the profile becomes the live one (a toast says when it cannot, and nothing changes),
    // the controller is told "GB_LOAD" and the panel goes at once; 1: the panel goes; any other
    // number only plays the sound.
    void ButtonActSelect(int selectOption);

protected:
    void onEnable() override;

private:
    eng::Routine FetchScreenshot(std::string url);
    eng::HttpClient& client();
    void ButtonActSelectText(std::string selectOption);

    eng::HttpClient* client_ = nullptr;
    std::unique_ptr<eng::HttpClient> ownClient_;
    friend void describe(eng::TypeBuilder<DialogueLoad>& t);
};

void describe(eng::TypeBuilder<DialogueLoad>& t);

}  // namespace game
