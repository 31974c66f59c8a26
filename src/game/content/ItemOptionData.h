#pragma once
// One option carried by an item (longer straight flight, less sway, ...). Also the result
// type of option sums over the equipped gear.

#include <string>

#include "engine/base/Protected.h"
#include "game/content/ContentEnums.h"
#include "game/content/Localization.h"

namespace game {

class RecordReader;

struct ItemOptionData {
    ItemOptionType optionType = ItemOptionType::None;
    eng::Protected<int> amount = 0;

    ItemOptionData() = default;
    ItemOptionData(ItemOptionType type, int amt) : optionType(type), amount(amt) {}

    // The name of the option kind's icon in the sprite provider ("opt-range", ...); empty for
    // None.
    std::string GetOptIcon() const;
    // The option's display text: the text of "opt_" + the kind's name with the amount as {0};
    // BullsShot shows no amount; empty for None.
    std::string GetOptString(const Localization& loc = Localization::shared()) const;

    static ItemOptionData fromJson(RecordReader& r);
};

}  // namespace game
