#pragma once
// The object an action works on: the one named by its optional "target" parameter (an object's
// name, or an object variable holding an object or one of its components), else the object
// that carries the machine.

#include <optional>

#include "engine/fsm/FsmParam.h"

namespace eng {

class ActionReader;
class FsmVariables;
class GameObject;

// Reads the optional "target" parameter, refusing kinds that cannot name an object.
std::optional<FsmParam> loadTarget(ActionReader& in);
// Null when the named object does not exist (or, without a target, the machine has no object).
GameObject* resolveTarget(const std::optional<FsmParam>& target, const FsmVariables& vars, GameObject* owner);

}  // namespace eng
