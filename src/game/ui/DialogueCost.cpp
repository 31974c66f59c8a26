/*
 * Fills a priced dialogue before it is answered and registers its fields by name. Init writes the
 * texts, hands the price to the current WidgetHost, and stores the handler and sounds that the
 * answer base uses on a press. A press comes in through the registered ButtonActSelect as text.
 */
#include "game/ui/DialogueCost.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/profile/AttendanceHosts.h"
#include "game/resources/SceneObjectProvider.h"

namespace game {

void DialogueCost::Init(const std::string& title, const std::string& iconSprite, const std::string& message,
                        const std::string& yesCaption, const std::string& noCaption, const VelaCost& costValue,
                        DialogueHandler handler, const std::string& yesSoundName,
                        const std::string& noSoundName) {
    dialogue::setText(titleText.get(), title);
    dialogue::setText(messageText.get(), message);
    dialogue::setText(yesText.get(), yesCaption);
    dialogue::setText(noText.get(), noCaption);
    // Without a host or a costControl the price is skipped, and the rest of the dialogue is still
    // filled.
    if (WidgetHost* widgets = WidgetHost::current(); widgets && costControl)
        widgets->ShowCost(*costControl, costValue);
    dialogue::showIcon(iconImage.get(), iconSprite, true);
    selectAction = std::move(handler);
    // onEnable puts both sounds back to "click", so enabling the dialogue again after Init loses
    // these names.
    SetSounds(yesSoundName, noSoundName);
}

void describe(eng::TypeBuilder<DialogueCost>& t) {
    t.name("DialogueCost").base<VelaAnimateClose>();
    t.field("titleText", &DialogueCost::titleText);
    t.field("messageText", &DialogueCost::messageText);
    t.field("yesText", &DialogueCost::yesText);
    t.field("noText", &DialogueCost::noText);
    t.field("iconImage", &DialogueCost::iconImage);
    t.field("costControl", &DialogueCost::costControl);
    t.field("noSound", &DialogueCost::noSound);
    t.field("yesSound", &DialogueCost::yesSound);
    // Buttons reach the text version: "0" is parsed and answers yes, "1" answers no.
    t.method("ButtonActSelect", &DialogueCost::ButtonActSelectText);
}

}  // namespace game
