/*
 * Registers in one call the component types of the shops, the room and the outfits, after the
 * physics, dialogue, widget and language types they are used with.
 */
#include "game/shop/ShopTypes.h"

#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/resources/SceneObjectGroup.h"
#include "game/shop/BowOutfit.h"
#include "game/shop/CharOutfit.h"
#include "game/shop/EquipRoom.h"
#include "game/shop/EquipRoomCamControl.h"
#include "game/shop/EquipRoomItemSelect.h"
#include "game/shop/EquipRoomObj.h"
#include "game/shop/EquipShop.h"
#include "game/shop/EquipShopObj.h"
#include "game/shop/ItemOptSlot.h"
#include "game/shop/ItemShopInGame.h"
#include "game/shop/ItemSlotInGame.h"
#include "game/ui/LanguageTypes.h"
#include "game/shop/ShopPanels.h"
#include "game/shop/UiWidgetHost.h"
#include "game/shop/VelaCostControl.h"
#include "game/ui/DialogueTypes.h"
#include "game/ui/WidgetTypes.h"

namespace game {

void registerShopTypes() {
    // The room's gear is touched through its colliders.
    eng::registerPhysicsTypes();
    registerDialogueTypes();
    registerWidgetTypes();
    registerLanguageTypes();  // the screens' fixed captions
    // The room's set registers its parts with the scene's registry.
    eng::registerType<SceneObjectGroup>();
    // A new component of these screens needs its own describe function, its header included above
    // and a place in this list. LocalizedText is not listed here, because the fixed captions come
    // in through registerLanguageTypes.
    eng::registerTypes<VelaCostControl, ItemOptSlot, EquipRoomCamControl, EquipRoomObj, EquipShopObj,
                       EquipRoomItemSelect, EquipRoom, EquipShop, ItemSlotInGame, ItemShopInGame, CharOutfit,
                       BowOutfit, SalePopup, BonusInfo, BonusShopBtn, ShopFreeSlot, UiWidgetHost>();
}

}  // namespace game
