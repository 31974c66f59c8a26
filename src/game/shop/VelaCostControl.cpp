/*
 * Turns a cost into an amount text and a currency icon, and keeps the cost for the getter.
 */
#include "game/shop/VelaCostControl.h"

#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/VelaUtility.h"
#include "game/ui/Dialogue.h"

namespace game {

void VelaCostControl::Cost(const VelaCost& cost) {
    cost_ = cost;
    if (cost.type == VelaCostType::free || cost.type == VelaCostType::notAvailable) {
        dialogue::setText(amountText.get(), cost.type == VelaCostType::free ? "" : "-");
        // The icon is emptied too, or a control reused for a free item would keep the former
        // currency.
        dialogue::showIcon(costType.get(), "", false);
        return;
    }
    const int amount = cost.amount;
    // The limit itself is still written out: with shortingLimit 1000, an amount of 1000 keeps all
    // its digits and 1500 is shortened.
    dialogue::setText(amountText.get(), shortingLimit > 0 && amount > shortingLimit
                                            ? VelaUtility::intToSimple(amount, true)
                                            : eng::format::number(amount, "N0"));
    // The currency's type name serves as the sprite name, so every currency that can be shown
    // needs a sprite called that.
    dialogue::showIcon(costType.get(), std::string(VelaCostTypeName(cost.type)),
                       costType && !costType->preserveAspect);
}

void describe(eng::TypeBuilder<VelaCostControl>& t) {
    t.name("VelaCostControl");
    t.field("costType", &VelaCostControl::costType);
    t.field("amountText", &VelaCostControl::amountText);
    t.field("shortingLimit", &VelaCostControl::shortingLimit);
}

}  // namespace game
