#pragma once
// Registers the equipment room, the shops, the outfits and their widgets (with the dialogue
// and UI types they use).

namespace game {

void registerShopTypes();

}  // namespace game
