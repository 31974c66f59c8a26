#pragma once
// A button that sends an event to a state machine: the one the named-object registry knows by
// fsmObjName (when a name is set) and the one on fsmObj (when set). BackEventAct sends the
// same way when the back action it is bound to fires.

#include <string>

#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/Object.h"
#include "game/ui/VelaButtonToAction.h"

namespace game {

// Sends eventName to the registered machine named machineName (when set) and to the machine
// on machine (when set). A name the registry does not know, or no registry, is logged.
void sendButtonEvent(const eng::Ref<eng::StateMachineComponent>& machine, const std::string& machineName,
                     const std::string& eventName);

class VelaButtonToEvent : public VelaButtonToAction {
public:
    eng::Ref<eng::StateMachineComponent> fsmObj;
    std::string fsmObjName;
    std::string eventName;

    void ButtonAct() override;
};

class BackEventAct : public eng::Component {
public:
    eng::Ref<eng::StateMachineComponent> fsmObj;
    std::string fsmObjName;
    std::string eventName;

    void BackEvent();
};

void describe(eng::TypeBuilder<VelaButtonToEvent>& t);
void describe(eng::TypeBuilder<BackEventAct>& t);

}  // namespace game
