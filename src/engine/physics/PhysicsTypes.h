#pragma once
// The physics components in the type registry, with their fields, so scenes and templates can
// configure them by name. The physics world registers them when it starts; registering again
// changes nothing.

namespace eng {

void registerPhysicsTypes();

}  // namespace eng
