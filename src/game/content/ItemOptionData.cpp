/*
 * Turns an item option into what a screen shows, an icon name and a localized line, and reads one
 * from a content record. Both display methods give an empty string for None, so a caller can tell
 * that there is nothing to draw.
 */
#include "game/content/ItemOptionData.h"

#include "game/content/RecordReader.h"

namespace game {

std::string ItemOptionData::GetOptIcon() const {
    switch (optionType) {
        case ItemOptionType::Range:
            return "opt-range";
        case ItemOptionType::ShakeDecrease:
            return "opt-shake";
        case ItemOptionType::WindDecrease:
            return "opt-wind";
        case ItemOptionType::BullsShot:
            return "opt-bullsEye";
        case ItemOptionType::ExtendArrow:
            return "opt-arrow";
        case ItemOptionType::AimTimeExtend:
            return "opt-time";
        case ItemOptionType::None:
            break;
    }
    // Also reached by a value outside the enumerators, since the switch has no default.
    return {};
}

std::string ItemOptionData::GetOptString(const Localization& loc) const {
    if (optionType == ItemOptionType::None) return {};
    std::string key = "opt_" + std::string(EnumName(optionType));
    // Fetched without formatting, so a {0} in this text would appear as written.
    if (optionType == ItemOptionType::BullsShot) return loc.get(key);
    return loc.format(key, {static_cast<std::int64_t>(amount.get())});
}

ItemOptionData ItemOptionData::fromJson(RecordReader& r) {
    ItemOptionData option;
    option.optionType = r.enumValue<ItemOptionType>("optionType");
    option.amount = r.integer("amount", 0);
    return option;
}

}  // namespace game
