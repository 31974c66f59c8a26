#pragma once
// A dialogue that also shows a price (the cost display is drawn by the UI widgets' host), as
// the shop's buy questions need. Answered like Dialogue, and removed on answering.

#include <string>

#include "engine/reflect/Object.h"
#include "game/profile/VelaCost.h"
#include "game/ui/Dialogue.h"

namespace game {

class DialogueCost : public DialogueAnswer<VelaAnimateClose> {
public:
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> messageText;
    eng::Ref<eng::Text> yesText;
    eng::Ref<eng::Text> noText;
    eng::Ref<eng::UIImage> iconImage;
    eng::Ref<eng::GameObject> costControl;

    // The icon is always sized to its picture.
    void Init(const std::string& title, const std::string& iconSprite, const std::string& message,
              const std::string& yesCaption, const std::string& noCaption, const VelaCost& costValue,
              DialogueHandler handler, const std::string& yesSoundName = "", const std::string& noSoundName = "");

protected:
    bool IgnoresPresses() const override { return quitting() || killing(); }

private:
    friend void describe(eng::TypeBuilder<DialogueCost>& t);
};

void describe(eng::TypeBuilder<DialogueCost>& t);

}  // namespace game
