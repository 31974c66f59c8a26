/*
 * Puts the built-in actions into the type registry, where graph loading looks them up by name. A
 * new built-in action has to join this list, or graphs naming it are refused.
 */
#include "engine/fsm/FsmActions.h"

#include "engine/fsm/FlowActions.h"
#include "engine/fsm/LoadScene.h"
#include "engine/fsm/ObjectActions.h"
#include "engine/fsm/PlayAnimation.h"
#include "engine/fsm/SendMessageAction.h"
#include "engine/fsm/SetVariable.h"
#include "engine/fsm/WaitSeconds.h"
#include "engine/reflect/TypeBuilder.h"

namespace eng {

void registerFsmActions() {
    registerTypes<FsmAction, WaitSeconds, SendEvent, ReturnToPrevious, SetVariable, StartObject, QuitObject,
                  KillObject, PlayAnimation, SendMessageAction, LoadScene>();
}

}  // namespace eng
