/*
 * Hands the menu component classes to the engine's reflection registry in one call, after the shop
 * types. A class added to the list needs a describe overload that gives its name, fields and
 * methods.
 */
#include "game/screens/MenuTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/screens/HelpPage.h"
#include "game/screens/InGameMenu.h"
#include "game/screens/InGameMenuModes.h"
#include "game/screens/OptionBadgeBar.h"
#include "game/screens/PauseUI.h"
#include "game/screens/QuickViews.h"
#include "game/shop/ShopTypes.h"

namespace game {

void registerMenuTypes() {
    registerShopTypes();  // the option badges and the UI widgets
    eng::registerTypes<OptionBadgeBar, InGameMenu, InGameMenuEliteTargetUI, InGameMenuFriendUI, PauseUI,
                       PauseAndAimCancel, PauseEliteTargetUI, HelpPage, PeekButton, QuickFriendView,
                       QuickHuntingTipView>();
}

}  // namespace game
