#pragma once
// A generic unlock requirement shown by the unlock dialog: a list of conditions and a price.
// No content record of this game carries one, and the conditions are not evaluated.

#include <string>
#include <vector>

#include "engine/base/Protected.h"
#include "game/content/ContentEnums.h"
#include "game/content/Localization.h"
#include "game/profile/VelaCost.h"

namespace game {

struct UnlockConditionEntity {
    UnlockType unlockType = UnlockType::NoLock;
    eng::Protected<int> unlockNum = 0;
};

struct UnlockCondition {
    std::vector<UnlockConditionEntity> unlockCond;
    VelaCost unlockCost;

    bool IsUnlockAvailable() const { return true; }
    // One line per entry, joined by "\n" without a newline after the last: the localized
    // format of the entry's kind with unlockNum as {0}; a NoLock entry gives an empty line.
    std::string GetUnlockCondString(const Localization& loc = Localization::shared()) const;
    // The localization key of a kind's line; empty for NoLock.
    static std::string KeyOf(UnlockType type);
};

}  // namespace game
