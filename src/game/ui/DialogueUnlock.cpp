/*
 * Fills the unlock question from an UnlockCondition, which supplies both the message and the
 * price. The kind of cost decides the form: with a price the unlock button, credit and cost are
 * shown, and without one the no button is what remains to answer with. The handler and sounds are
 * stored last for the answer base.
 */
#include "game/ui/DialogueUnlock.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/profile/AttendanceHosts.h"
#include "game/resources/SceneObjectProvider.h"

namespace game {

void DialogueUnlock::Init(const std::string& title, const std::string& iconSprite,
                          const UnlockCondition& unlockCond, DialogueHandler handler,
                          const std::string& yesSoundName, const std::string& noSoundName) {
    // The texts are looked up once, here; this class does not follow a language change while the
    // dialogue is open.
    const Localization& loc = Localization::shared();
    dialogue::setText(titleText.get(), title);
    dialogue::setText(messageText.get(), unlockCond.GetUnlockCondString(loc));
    dialogue::setText(noText.get(), loc.get("ok"));
    const VelaCostType kind = unlockCond.unlockCost.type;
    // Both free and notAvailable count as no price. For either, the two objects below are hidden,
    // and yesText and costControl are left untouched.
    const bool priced = kind != VelaCostType::free && kind != VelaCostType::notAvailable;
    if (unlockBtnObject) unlockBtnObject->SetActive(priced);
    if (currentCreditObject) currentCreditObject->SetActive(priced);
    if (priced) {
        dialogue::setText(yesText.get(), loc.get("unlock"));
        if (WidgetHost* widgets = WidgetHost::current(); widgets && costControl)
            widgets->ShowCost(*costControl, unlockCond.unlockCost);
    }
    eng::UIImage* icon = iconImage.get();
    // An image that preserves its aspect keeps its authored size; others are resized to the
    // picture. The icon is tested here because this argument is evaluated before showIcon makes
    // its own null check.
    dialogue::showIcon(icon, iconSprite, icon && !icon->preserveAspect);
    selectAction = std::move(handler);
    SetSounds(yesSoundName, noSoundName);
}

void describe(eng::TypeBuilder<DialogueUnlock>& t) {
    t.name("DialogueUnlock");
    t.field("titleText", &DialogueUnlock::titleText);
    t.field("messageText", &DialogueUnlock::messageText);
    t.field("yesText", &DialogueUnlock::yesText);
    t.field("noText", &DialogueUnlock::noText);
    t.field("unlockBtnObject", &DialogueUnlock::unlockBtnObject);
    t.field("iconImage", &DialogueUnlock::iconImage);
    t.field("costControl", &DialogueUnlock::costControl);
    t.field("currentCreditObject", &DialogueUnlock::currentCreditObject);
    t.field("noSound", &DialogueUnlock::noSound);
    t.field("yesSound", &DialogueUnlock::yesSound);
    t.method("ButtonActSelect", &DialogueUnlock::ButtonActSelectText);
}

}  // namespace game
