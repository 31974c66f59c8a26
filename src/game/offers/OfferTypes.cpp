/*
 * Makes the five offer components known to the engine's reflection, after registerShopTypes has
 * registered the shop's types, by way of each component's describe function.
 */
#include "game/offers/OfferTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/offers/EliteContinueDlg.h"
#include "game/offers/EnlargerBonusDlg.h"
#include "game/offers/OneMoreArrow.h"
#include "game/offers/RewardAdsCoins.h"
#include "game/offers/ScoreBonusDlg.h"
#include "game/shop/ShopTypes.h"

namespace game {

void registerOfferTypes() {
    registerShopTypes();
    eng::registerTypes<RewardAdsCoins, OneMoreArrow, ScoreBonusDlg, EliteContinueDlg, EnlargerBonusDlg>();
}

}  // namespace game
