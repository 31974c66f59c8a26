#pragma once

namespace game {

// Registers the games-service and ad components with the type registry, so scenes and the
// state machines find them by name.
void registerServiceTypes();

}  // namespace game
