#include "game/ui/DialogueSimple.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/resources/SceneObjectProvider.h"

namespace game {

void DialogueSimple::Init(DialogueHandler handler, bool dontKill) {
    selectAction = std::move(handler);
    dontKiilWithSelect = dontKill;
}

void DialogueSimple::ButtonActSelect(int selectOption) {
    dialogue::answerSound(selectOption, yesSound, noSound);
    if (DialogueHandler handler = selectAction) handler(selectOption);
    if (!dontKiilWithSelect) SceneObjectProvider::KillObject(gameObject());
}

void DialogueSimple::ButtonActSelectText(std::string selectOption) {
    if (int option = 0; dialogue::parseOption(gameObject(), selectOption, option)) ButtonActSelect(option);
}

void DialogueSimple::onEnable() {
    yesSound = noSound = Dialogue::kDefaultSound;
    dialogue::popSound(gameObject());
}

void describe(eng::TypeBuilder<DialogueSimple>& t) {
    t.name("DialogueSimple").base<VelaAnimateClose>();
    t.field("yesSound", &DialogueSimple::yesSound);
    t.field("noSound", &DialogueSimple::noSound);
    t.field("dontKiilWithSelect", &DialogueSimple::dontKiilWithSelect);
    t.method("ButtonActSelect", &DialogueSimple::ButtonActSelectText);
}

}  // namespace game
