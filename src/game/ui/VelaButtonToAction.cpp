/*
 * Ties a component to the Button on its own object at creation, so that a press ends in the most
 * derived ButtonAct; with no button there it logs a warning and no press reaches it.
 */
#include "game/ui/VelaButtonToAction.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void VelaButtonToAction::ButtonAct() {}

void VelaButtonToAction::onCreate() {
    eng::Button* button = gameObject().GetComponent<eng::Button>();
    if (!button) {
        eng::log::warning(gameObject().name() + ": a button action without a button on its object");
        return;
    }
    // The button may outlive the action.
    eng::Ref<VelaButtonToAction> self(this);
    button->addListener([self] {
        if (VelaButtonToAction* action = self.get()) action->ButtonAct();
    });
}

void describe(eng::TypeBuilder<VelaButtonToAction>& t) {
    t.name("VelaButtonToAction");
    // A pointer to a virtual member is dispatched at the call, so this entry also reaches a
    // derived button's override.
    t.method("ButtonAct", &VelaButtonToAction::ButtonAct);
}

}  // namespace game
