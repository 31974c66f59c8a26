#pragma once
// The load confirmation panel: shows a saved profile's season totals and balance and, on yes,
// makes it the live profile (prepared and written to the profile file, as a cloud load does).
// The cloud load itself does not open it; it is for flows that want the player to confirm.

#include <memory>
#include <string>

#include "engine/reflect/Object.h"
#include "game/ui/VelaAnimateClose.h"

namespace eng {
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

    // Keeps `profile`; one newer than this game stops there. Otherwise upgrades it and shows its
    // totals and balance. The screenshot address is not fetched: the picture stays as authored.
    void Init(const std::string& screenShotURL, std::shared_ptr<UserData> profile);
    // 0: the profile becomes the live one (a toast says when it cannot, and nothing changes),
    // the controller is told "GB_LOAD" and the panel goes at once; 1: the panel goes; any other
    // number only plays the sound.
    void ButtonActSelect(int selectOption);

protected:
    void onEnable() override;

private:
    void ButtonActSelectText(std::string selectOption);
    friend void describe(eng::TypeBuilder<DialogueLoad>& t);
};

void describe(eng::TypeBuilder<DialogueLoad>& t);

}  // namespace game
