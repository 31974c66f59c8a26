/*
 * Builds the two cloud save dialogues from localized texts and acts on the button chosen, where 0
 * confirms and other answers do nothing.
 */
#include "game/saves/CloudDialogs.h"

#include "game/content/Localization.h"
#include "game/saves/SaveGameManager.h"
#include "game/services/PlatformServices.h"
#include "game/services/SocialManager.h"
#include "game/ui/Dialogue.h"

namespace game {

namespace {
std::string text(const char* key) {
    return Localization::shared().get(key);
}
}  // namespace

Dialogue* ShowCloudSaveDialog(const std::string& serviceIcon) {
    return Dialogue::Pop(text("cloudSave"), serviceIcon, text("cloudSaveSave"), text("save"), text("cancel"),
                         [](int answer) {
                             if (answer != 0) return;
                             // Looked up when the answer comes, not when the dialogue opens,
                             // because the manager may have gone in between; without one, the
                             // answer has no effect.
                             if (SaveGameManager* manager = SaveGameManager::Instance())
                                 manager->ActionNewGameSaveRequest();
                         });
}

Dialogue* ShowCloudLoginDialog(const std::string& serviceIcon) {
    return Dialogue::Pop(text("cloudSave"), serviceIcon, text("loginDesc"), text("login"), text("cancel"),
                         AnswerCloudLogin);
}

void AnswerCloudLogin(int selectNum) {
    // Asked again at answer time, as the player may have signed in while the dialogue was open.
    if (selectNum == 0 && !IsSignedIn()) SocialManager::SignToSocialAction([](bool) {});
}

}  // namespace game
