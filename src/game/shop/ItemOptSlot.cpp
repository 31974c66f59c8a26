/*
 * Draws one option line, used by both the room and the shop. Init copies the option in or hides
 * the line, and Redraw turns the copy into icon and text, again on enable and when the language
 * changes.
 */
#include "game/shop/ItemOptSlot.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/match/DataClass.h"
#include "game/ui/Dialogue.h"

namespace game {

void ItemOptSlot::Init(const ItemOptionData* option) {
    if (!option || option->optionType == ItemOptionType::None) {
        itemData.reset();
        gameObject().SetActive(false);
        return;
    }
    // Stored before the object is activated, because onEnable redraws from it.
    itemData = *option;
    gameObject().SetActive(true);
    Redraw();
}

void ItemOptSlot::Redraw() {
    if (!itemData) return;
    if (std::string icon = itemData->GetOptIcon(); optIcon && !icon.empty())
        dialogue::showIcon(optIcon.get(), icon, true);
    std::string text = itemData->GetOptString();
    if (!optText || text.empty()) return;
    DataClass* data = DataClass::Instance();
    if (isInGameSlot && itemData->optionType == ItemOptionType::WindDecrease && data) {
        // The sign of the wind is dropped and the rest cannot fall below 0: wind -7.5 with amount
        // 3 adds "=4.5" in red, wind 2 with amount 3 adds "=0".
        const float left = std::clamp(std::fabs(data->gameData.currentWindStrength.get()) -
                                          static_cast<float>(itemData->amount.get()),
                                      0.0f, 100.0f);
        text += eng::format::composite(" =<color=red>{0:0.#}</color>", {static_cast<double>(left)});
    }
    optText->text = text;
}

void ItemOptSlot::onEnable() {
    Localization::shared().OnLanguageChange.OnAction({this, &ItemOptSlot::Redraw});
    // Catches up on a language change that came while the line was disabled and not listening.
    Redraw();
}

void ItemOptSlot::onDisable() {
    // Must name the same object and method as onEnable, or the line would stay registered and be
    // added again next time.
    Localization::shared().OnLanguageChange.removeOnAction({this, &ItemOptSlot::Redraw});
}

void describe(eng::TypeBuilder<ItemOptSlot>& t) {
    t.name("ItemOptSlot");
    t.field("optIcon", &ItemOptSlot::optIcon);
    t.field("optText", &ItemOptSlot::optText);
    t.field("isInGameSlot", &ItemOptSlot::isInGameSlot);
}

}  // namespace game
