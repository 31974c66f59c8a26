/*
 * Turns a price that cannot be paid into a yes-or-no dialogue whose yes opens the screen for that
 * currency.
 */
#include "game/shop/NotEnoughCredit.h"

#include <string>

#include "game/profile/VelaCost.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/shop/ShopParts.h"
#include "game/ui/Dialogue.h"

namespace game {

Dialogue* NotEnoughCredit::PopNotEnoughDig(const VelaCost& cost) {
    // Only gold is compared, so a currency added later takes the credit texts and screen.
    const bool coins = cost.type == VelaCostType::gold;
    // Captured by value below, since the answer comes after this function has returned.
    const std::string screen = coins ? "coinShop" : "credit";
    using shopparts::loc;
    return Dialogue::Pop(loc(coins ? "notEnoughCoin" : "notEnoughDia"), "",
                         loc(coins ? "notEnoughCoinDesc" : "notEnoughDiaDesc"), loc("buy"), loc("cancel"),
                         [screen](int answer) {
                             if (answer != 0) return;
                             if (SceneObjectProvider* registry = SceneObjectProvider::Instance())
                                 registry->StartupObject(screen);
                         });
}

}  // namespace game
