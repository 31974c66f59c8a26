#pragma once
// The message shown when a price cannot be paid: coins lead to the coin screen ("coinShop",
// with the free-coin offer), any other currency to the "credit" screen, if the player says so.

namespace game {

class Dialogue;
struct VelaCost;

struct NotEnoughCredit {
    // A dialogue from "dlg" under "UIAnchor"; null (logged) when none can be made.
    static Dialogue* PopNotEnoughDig(const VelaCost& cost);
};

}  // namespace game
