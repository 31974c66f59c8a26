/*
 * Switches the overlay's own object and its text object together through Show, which every state
 * change passes through. Start hides both.
 */
#include "game/startup/SceneTransition.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace game {

eng::Ref<SceneTransition> SceneTransition::instance_;

void SceneTransition::onCreate() {
    // A later copy replaces the earlier one here without any check for duplicates.
    instance_ = this;
}

void SceneTransition::onStart() {
    Show(false);
}

void SceneTransition::TurnOn() {
    Show(true);
}

void SceneTransition::TurnOff() {
    Show(false);
}

void SceneTransition::Show(bool shown) {
    gameObject().SetActive(shown);
    // The text is optional, so an overlay without one still switches.
    if (eng::GameObject* text = textObj.get()) text->SetActive(shown);
}

void describe(eng::TypeBuilder<SceneTransition>& t) {
    t.name("SceneTransition");
    t.field("textObj", &SceneTransition::textObj);
    t.method("Instance", &SceneTransition::Instance);
    t.method("TurnOn", &SceneTransition::TurnOn);
    t.method("TurnOff", &SceneTransition::TurnOff);
}

}  // namespace game
