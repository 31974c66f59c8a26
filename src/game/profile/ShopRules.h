#pragma once
// The rules of the equipment room, the equipment shop and the in-match item shop that need
// only the profile and the content: tab numbers and type indexes, prices at sale, buying,
// which state panel an item shows, and swapping the arrow in use during a match.

#include <string>

#include "game/content/ContentEnums.h"
#include "game/profile/VelaCost.h"

namespace game {

struct ItemOriginalData;
struct UserData;

namespace shop {

inline constexpr int kTypeCount = 6;
// State panel entry of an owned arrow in the equipment shop (arrows are bought again and
// again, so an owned one shows "buy more" rather than "owned").
inline constexpr int kOwnedArrowEntry = 4;
// In-match slot states.
inline constexpr int kSlotForSale = 0;
inline constexpr int kSlotEquipped = 1;
inline constexpr int kSlotOwned = 2;

// Tab t (1 to 6) is the type t x 100; any other tab is None.
ItemType TabType(int tab);
// The tab of a type (1 to 6); 0 for None and any number that is no item type.
int TabOfType(ItemType type);
// Lists indexed by type: 0 bow (and anything not one of the other five), 1 arrow, 2 bow
// string, 3 quiver, 4 glove, 5 character.
int TypeIndex(ItemType type);
// "BOW", "ARROW", "BOWSTRING", "QUIVER", "GLOVE", "CHARACTER"; empty for None.
std::string TypeCapsName(ItemType type);

// The price to pay: the sale price while dcRate is above 0, otherwise the list price.
VelaCost PriceAt(const VelaCost& listPrice, float dcRate);
// Position of the equipped item of the type in the type's ordered view; 0 when none is.
int EquippedPage(const UserData& profile, ItemType type);

// Whether the equipment shop sells the item to this profile: an item for sale, or an arrow
// that is not locked (arrows are bought again and again). Locked, owned and equipped gear is
// not sold, so a stray tap never takes coins for nothing.
bool CanBuyInShop(const UserData& profile, const ItemOriginalData& item);
// The equipment shop's purchase: pays the price at dcRate, adds the id to the owned list
// (a second time for an arrow already owned) and equips it unless it is an arrow. False,
// changing nothing, when the price cannot be paid.
bool BuyInShop(UserData& profile, const ItemOriginalData& item, float dcRate);
// Whether the item may be equipped: only what is owned, so no button equips gear for free.
bool CanEquip(const UserData& profile, const ItemOriginalData& item);
// The equipment shop's state panel: the item state (0 for sale, 1 locked, 2 owned,
// 3 equipped), except that an owned arrow, equipped or not, is kOwnedArrowEntry.
int ShopStateEntry(const UserData& profile, const ItemOriginalData& item);

// The in-match slot state of an id: equipped, else owned, else for sale.
int SlotState(const UserData& profile, const std::string& id);
// Whether a one-round or one-shot arrow is equipped (anything but the basic arrow).
bool ConsumableArrowInUse(const UserData& profile);
// Removes one copy of the consumable arrow in use from the owned list (it is used up); the
// basic arrow and no arrow are left alone.
void UseUpArrowInUse(UserData& profile);
// The in-match switch to an arrow: the one in use is used up, then `id` is equipped.
void SwitchArrow(UserData& profile, const std::string& id);
// The in-match purchase: pays the price at dcRate, uses up the arrow in use, adds and equips
// `id`. False, changing nothing, when the price cannot be paid.
bool BuyArrowInMatch(UserData& profile, const ItemOriginalData& item, float dcRate);

}  // namespace shop
}  // namespace game
