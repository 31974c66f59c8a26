#pragma once
// The live object behind one of the game's singletons, for the actions that call it by name: the
// class's static operation "Instance" (the singleton's current instance) when it gives one, else
// the first component of that class in the loaded scenes.

#include "engine/reflect/Object.h"

namespace eng {
class TypeInfo;
}

namespace game {

// Null when neither exists.
eng::Object* findBridgeTarget(const eng::TypeInfo& type);

}  // namespace game
