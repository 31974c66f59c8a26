/*
 * Gives the selection screens null-checked access to the shared data and small helpers for drawing
 * and input. The accessors return pointers into the data singleton or its profile, so callers
 * borrow them, test for null and fetch them anew on each use. The helpers skip a missing image or
 * button.
 */
#include "game/screens/SelectionParts.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/fsm/StateMachine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/match/BridgeButtons.h"
#include "game/match/DataClass.h"
#include "game/profile/UserData.h"
#include "game/screens/ScreenParts.h"
#include "game/ui/Dialogue.h"

namespace game::screens {

GameData* liveGame() {
    DataClass* data = DataClass::Instance();
    return data ? &data->gameData : nullptr;
}

GameRecordData* liveRecords() {
    DataClass* data = DataClass::Instance();
    return data && data->userData() ? &data->userData()->recordData : nullptr;
}

const AppData* liveTuning() {
    DataClass* data = DataClass::Instance();
    return data ? &data->appData : nullptr;
}

void showLevel(const eng::Ref<eng::UIImage>& gauge, int level) {
    if (!gauge) return;
    // The cast avoids integer division, which would give 0 for every level below 9: level 3 fills
    // a third. The clamp holds level 12 at full and a negative level at empty.
    gauge->fillAmount = std::clamp(static_cast<float>(level) / kTopLevel, 0.0f, 1.0f);
}

void showPicture(const eng::Ref<eng::UIImage>& image, const std::string& sprite) {
    if (image) image->texture = sprite.empty() ? std::string() : dialogue::textureOf(sprite);
}

void sendToController(const std::string& event, const std::string& who) {
    // An empty event means nothing to send and is dropped without a warning.
    if (event.empty()) return;
    if (eng::StateMachine* machine = controllerMachine())
        machine->sendEvent(event);
    else
        eng::log::warning(who + ": no controller machine for \"" + event + "\"");
}

void setPressable(eng::GameObject& button, bool on) {
    if (auto* b = button.GetComponent<eng::Button>()) b->setInteractable(on);
}

}  // namespace game::screens
