#pragma once
// The scene's own classes in the type registry: GameObject (name, tag, layer, active),
// Transform (local position, rotation, scale) and Component (enabled), so their fields can be
// named in data and their operations called by name. The engine registers them when it starts;
// registering again changes nothing.

namespace eng {

void registerSceneTypes();

}  // namespace eng
