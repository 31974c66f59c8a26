/*
 * Builds the text that tells a player what an unlock asks for: KeyOf picks a localization key by
 * the entry's kind, and GetUnlockCondString fills that key's format with the entry's number.
 */
#include "game/content/UnlockCondition.h"

namespace game {

std::string UnlockCondition::KeyOf(UnlockType type) {
    switch (type) {
        case UnlockType::TotalKillNum:
            return "unlock-totalKillNum";
        case UnlockType::TotalRebirthNum:
            return "unlock-totalRebirthNum";
        case UnlockType::TotalTowerClearNum:
            return "unlock-totalTowerClearNum";
        case UnlockType::TotalKill_0_Num:
            return "unlock-totalKill-0-num";
        case UnlockType::TotalKill_1_Num:
            return "unlock-totalKill-1-num";
        case UnlockType::TotalKill_2_Num:
            return "unlock-totalKill-2-num";
        case UnlockType::TotalKill_3_Num:
            return "unlock-totalKill-3-num";
        case UnlockType::NoLock:
            break;
    }
    // NoLock comes here, as would a value outside the enumerators; the empty key makes
    // GetUnlockCondString skip the lookup.
    return {};
}

std::string UnlockCondition::GetUnlockCondString(const Localization& loc) const {
    std::string out;
    for (std::size_t i = 0; i < unlockCond.size(); ++i) {
        // Tied to the index, not to text already written: kill, NoLock, rebirth gives two newlines
        // in a row.
        if (i > 0) out += '\n';
        std::string key = KeyOf(unlockCond[i].unlockType);
        if (!key.empty()) out += loc.format(key, {static_cast<std::int64_t>(unlockCond[i].unlockNum.get())});
    }
    return out;
}

}  // namespace game
