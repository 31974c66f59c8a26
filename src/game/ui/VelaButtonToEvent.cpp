/*
 * Sends a named event to state machines, from a button press or from a back action. Both
 * components only hold the settings and pass them to one shared function. There the machine found
 * by name gets the event first, then the one referenced directly; neither send depends on the
 * other.
 */
#include "game/ui/VelaButtonToEvent.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/resources/SceneObjectProvider.h"

namespace game {

void sendButtonEvent(const eng::Ref<eng::StateMachineComponent>& machine, const std::string& machineName,
                     const std::string& eventName) {
    if (!machineName.empty()) {
        SceneObjectProvider* registry = SceneObjectProvider::Instance();
        // A missing registry and an unknown name both end as null here, so one warning covers the
        // two cases.
        eng::StateMachine* named = registry ? registry->GetFSM(machineName) : nullptr;
        if (named)
            named->sendEvent(eventName);
        else
            eng::log::warning("no registered state machine \"" + machineName + "\" for the event " +
                              eventName);
    }
    if (eng::StateMachineComponent* carrier = machine.get()) carrier->SendEvent(eventName);
}

void VelaButtonToEvent::ButtonAct() {
    sendButtonEvent(fsmObj, fsmObjName, eventName);
}

void BackEventAct::BackEvent() {
    sendButtonEvent(fsmObj, fsmObjName, eventName);
}

void describe(eng::TypeBuilder<VelaButtonToEvent>& t) {
    using B = VelaButtonToEvent;
    t.name("VelaButtonToEvent").base<VelaButtonToAction>();
    t.field("fsmObj", &B::fsmObj);
    t.field("fsmObjName", &B::fsmObjName);
    t.field("eventName", &B::eventName);
}

void describe(eng::TypeBuilder<BackEventAct>& t) {
    t.name("BackEventAct");
    t.field("fsmObj", &BackEventAct::fsmObj);
    t.field("fsmObjName", &BackEventAct::fsmObjName);
    t.field("eventName", &BackEventAct::eventName);
    // Exposed as a method so that a back action can be bound to it; this class adds no button
    // listener.
    t.method("BackEvent", &BackEventAct::BackEvent);
}

}  // namespace game
