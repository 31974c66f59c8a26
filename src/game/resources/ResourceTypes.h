#pragma once
// Registers the providers, the background loader and the spawn and despawn components by
// name, so scenes, templates, messages and the machines reach them. Once at start-up, after
// an engine exists.

namespace game {

void registerResourceTypes();

}  // namespace game
