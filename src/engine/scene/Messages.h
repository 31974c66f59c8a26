#pragma once
// Messages by name: GameObject::SendMessage calls the operation of that name on every enabled
// component of an active object, BroadcastMessage on the object and all its active descendants.
// A receiver is a registered member operation taking no argument or one: one without a
// parameter ignores the argument, one with a parameter must be given one that converts.
//
// Like every per-frame hook, messages reach only components that are enabled, created and on an
// object active in the hierarchy (isActiveAndEnabled); disabled components and inactive objects
// hear nothing. No receiver is fine unless RequireReceiver is asked for. A receiver that cannot
// take the call (wrong argument, a static or multi-parameter operation of that name, an
// exception) is an error: every error is logged and listed in the result, nothing is thrown.

#include <string>
#include <vector>

#include "engine/reflect/Value.h"

namespace eng {

enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

struct MessageResult {
    // Receivers whose call succeeded.
    int received = 0;
    // What went wrong, one line each (also written to the log).
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

}  // namespace eng
