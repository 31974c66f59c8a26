#pragma once
// The match controller as the screens find it: an object of the registered type "GameControl"
// whose "fsm" is the controller machine. One stand-in for every screen test, since a test
// program can register only one type by that name.

#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace screens_test {

// Counts pauses as the match controller nests them; "fsm" is the controller machine.
class StandInControl : public eng::Component {
public:
    eng::Ref<eng::StateMachineComponent> fsm;
    int depth = 0;
    int pauses = 0;

    void PauseGame() {
        ++depth;
        ++pauses;
    }
    void ResumeGame() { --depth; }
};

inline void describe(eng::TypeBuilder<StandInControl>& t) {
    t.name("GameControl");
    t.field("fsm", &StandInControl::fsm);
    t.method("PauseGame", &StandInControl::PauseGame);
    t.method("ResumeGame", &StandInControl::ResumeGame);
}

}  // namespace screens_test
