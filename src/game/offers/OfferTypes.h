#pragma once
// Registers the offers' components with the widget, dialogue, price and caption types their
// templates use.

namespace game {

void registerOfferTypes();

}  // namespace game
