/*
 * Lets buttons drive state machines without going through an action. One press sends the
 * controller's machine back a state, the other writes a string into a named machine's variable.
 * Both look their machine up on each press and keep no pointer to it, so a replaced object is
 * picked up.
 */
#include "game/match/BridgeButtons.h"

#include "engine/base/Log.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/match/BridgeTarget.h"

namespace game {

eng::StateMachine* controllerMachine() {
    const eng::TypeInfo* type = eng::TypeRegistry::shared().find("GameControl");
    eng::Object* control = type ? findBridgeTarget(*type) : nullptr;
    const eng::FieldInfo* field = type ? type->findField("fsm") : nullptr;
    // Both are tested before the field is read, since get() below dereferences the target and the
    // field.
    if (!control || !field) return nullptr;
    eng::CallResult fsm = field->get(*control);
    eng::Ref<eng::Object> ref;
    if (!fsm.ok() || !fsm.value().read(ref)) return nullptr;
    // The field may hold another class of object or nothing; the cast then gives null, which
    // callers must test for.
    auto* carrier = dynamic_cast<eng::StateMachineComponent*>(ref.get());
    return carrier ? carrier->machine() : nullptr;
}

void PMButtonToBack::ButtonAct() {
    eng::StateMachine* machine = controllerMachine();
    if (!machine)
        eng::log::warning("PMButtonToBack: no controller machine (GameControl.fsm) to send back");
    else
        machine->returnToPrevious();
}

void PMButtonToStringVar::ButtonAct() {
    eng::StateMachine* machine = eng::StateMachineComponent::find(fsmObjName);
    if (!machine) {
        eng::log::warning("PMButtonToStringVar: no machine on an object named \"" + fsmObjName + "\"");
        return;
    }
    int id = machine->variables().find(varName);
    // The variable must already exist as a string; it is not created or converted. The id is
    // tested first because a negative one means not found and has no type to ask for.
    if (id < 0 || machine->variables().type(id) != eng::VarType::String) {
        eng::log::warning("PMButtonToStringVar: machine " + machine->name() + " has no string variable \"" +
                          varName + "\"");
        return;
    }
    machine->variables().set(id, varValue);
}

void describe(eng::TypeBuilder<PMButtonToBack>& t) {
    t.name("PMButtonToBack");
    t.field("fsmObjName", &PMButtonToBack::fsmObjName);
    t.method("ButtonAct", &PMButtonToBack::ButtonAct);
}

void describe(eng::TypeBuilder<PMButtonToStringVar>& t) {
    t.name("PMButtonToStringVar");
    t.field("fsmObjName", &PMButtonToStringVar::fsmObjName);
    t.field("varName", &PMButtonToStringVar::varName);
    t.field("varValue", &PMButtonToStringVar::varValue);
    t.method("ButtonAct", &PMButtonToStringVar::ButtonAct);
}

}  // namespace game
