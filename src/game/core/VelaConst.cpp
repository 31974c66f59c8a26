/*
 * Works out the shrinking coin payout of a bonus pile and looks up leaderboard identifiers in the
 * configuration, keeping no state of its own.
 */
#include "game/core/VelaConst.h"

#include <cmath>

#include "engine/base/Config.h"

namespace game {

int VelaConst::GetBonusCoinPerPiles(int bonusClearNum) {
    // At five clears the loop would still round 1.32 up to 2, so this line is what brings the
    // payout down to 1.
    if (bonusClearNum > 4) return 1;
    // Single precision on purpose: the payouts 10, 7, 5, 3, 2 come from this exact loop.
    float coins = static_cast<float>(bonusCoinPerPiles);
    for (int i = 0; i < bonusClearNum; ++i)
        coins /= 1.5f;
    return static_cast<int>(std::ceil(coins));
}

std::optional<std::string> VelaConst::GetLeaderID(int type) {
    if (type < 0 || type > 4) return std::nullopt;
    auto id = eng::Config::shared().getString("/gamesService/leaderboards/" + std::to_string(type));
    if (id.empty()) return std::nullopt;
    return id;
}

}  // namespace game
