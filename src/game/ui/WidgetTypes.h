#pragma once
// Registers the button actions, switches, selectors and the small widgets (back event, page
// dots, the scroll view's pixel switch) with the type registry, with the engine's scroll view
// they use; again changes nothing.

namespace game {

void registerWidgetTypes();

}  // namespace game
