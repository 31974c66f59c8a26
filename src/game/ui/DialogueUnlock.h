#pragma once
// The unlock question: the message lists the unlock conditions, the no button says "ok", and
// when the unlock has a price the unlock button and the player's credit are shown with it.

#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/content/UnlockCondition.h"
#include "game/ui/Dialogue.h"

namespace game {

class DialogueUnlock : public DialogueAnswer<eng::Component> {
public:
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> messageText;
    eng::Ref<eng::Text> yesText;
    eng::Ref<eng::Text> noText;
    eng::Ref<eng::GameObject> unlockBtnObject;
    eng::Ref<eng::UIImage> iconImage;
    eng::Ref<eng::GameObject> costControl;
    eng::Ref<eng::GameObject> currentCreditObject;

    void Init(const std::string& title, const std::string& iconSprite, const UnlockCondition& unlockCond,
              DialogueHandler handler, const std::string& yesSoundName = "", const std::string& noSoundName = "");

private:
    friend void describe(eng::TypeBuilder<DialogueUnlock>& t);
};

void describe(eng::TypeBuilder<DialogueUnlock>& t);

}  // namespace game
