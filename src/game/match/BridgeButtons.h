#pragma once
// Button actions that act on a state machine directly; the button on the same object calls
// ButtonAct() when it is pressed.
//
//   PMButtonToBack       makes the controller machine (GameControl's "fsm") return to its
//                        previous state
//   PMButtonToStringVar  sets the string variable varName of the machine on the object named
//                        fsmObjName to varValue
//
// A missing controller, machine or variable is logged and changes nothing.

#include <string>

#include "engine/scene/Component.h"

namespace eng {
class StateMachine;
}

namespace game {

// The controller machine: the one GameControl's "fsm" field carries; null without either.
eng::StateMachine* controllerMachine();

class PMButtonToBack : public eng::Component {
public:
    std::string fsmObjName;  // not used: the controller's machine is meant
    void ButtonAct();
};

class PMButtonToStringVar : public eng::Component {
public:
    std::string fsmObjName;
    std::string varName;
    std::string varValue;
    void ButtonAct();
};

void describe(eng::TypeBuilder<PMButtonToBack>& t);
void describe(eng::TypeBuilder<PMButtonToStringVar>& t);

}  // namespace game
