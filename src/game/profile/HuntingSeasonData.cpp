/*
 * Builds the stored records of a hunting season from its content, one per round, each with a
 * bullseye mission worked out from the tuning curve at level 0. Best scores only rise through
 * SetBestScore, and the season score is summed from them when asked for. A record keeps just the
 * season number, by which GetOriginal looks the content up.
 */
#include "game/profile/HuntingSeasonData.h"

#include <algorithm>
#include <cmath>

#include "game/content/SeasonOriginalData.h"
#include "game/profile/ScoreSum.h"

namespace game {

// Round 0 starts unlocked, even in a season that is itself locked. Every fifth round is a bonus
// round: numbers 4, 9, 14 and so on.
HuntingRoundData::HuntingRoundData(int number, const HuntingSeasonOriginalData& season,
                                   const eng::Curve& missionRatio)
    : roundNumber(number),
      missionNumber(GenerateMisison(missionRatio, 0, season.shotCount)),
      isUnlock(number == 0),
      isBonus((number + 1) % 5 == 0),
      seasonNumber(season.seasonNumber) {}

int HuntingRoundData::GenerateMisison(const eng::Curve& missionRatio, int level, int fullShot) {
    // The authored ratios are tenths held in float (0.1f is a hair above 0.1), so a product that
    // lands within a rounding error of a whole number is that number, not the next one up.
    double product = static_cast<double>(missionRatio.evaluate(static_cast<float>(level))) * fullShot;
    // For a ratio of 0.1f and 30 shots the product is about 3.00000004; it lies within the
    // tolerance of 3, so 3 is asked for, where ceil alone would give 4. A ratio of 0.25 gives 7.5
    // and asks for 8.
    double nearest = std::round(product);
    double tolerance = 1e-5 * std::max(1.0, std::fabs(product));
    double wanted = std::fabs(product - nearest) <= tolerance ? nearest : std::ceil(product);
    // Written as a negation so that a NaN product also ends as 0, along with zero and negative
    // ones.
    if (!(wanted > 0.0)) return 0;
    // Capped before the cast, because converting a double outside int's range is undefined.
    return wanted >= 2e9 ? 2000000000 : static_cast<int>(wanted);
}

void HuntingRoundData::SetBestScore(int score) {
    if (score > bestScore) bestScore = score;
}

HuntingSeasonData::HuntingSeasonData(const HuntingSeasonOriginalData& season, const eng::Curve& missionRatio)
    : seasonNumber(season.seasonNumber), isUnlock(season.seasonNumber == 0) {
    // The round number equals the index in roundInfo; a roundSize of 0 or less leaves the list
    // empty.
    for (int r = 0; r < season.roundSize; ++r)
        roundInfo.emplace_back(r, season, missionRatio);
}

const HuntingSeasonOriginalData* HuntingSeasonData::GetOriginal() const {
    return HuntingSeasonOriginalData::Find(seasonNumber);
}

int HuntingSeasonData::GetSeasonScore() const {
    return SumBestScores(roundInfo);
}

void describe(eng::TypeBuilder<HuntingRoundData>& t) {
    t.name("HuntingRoundData");
    t.field("roundNumber", &HuntingRoundData::roundNumber);
    t.field("bestScore", &HuntingRoundData::bestScore);
    t.field("missionNumber", &HuntingRoundData::missionNumber);
    t.field("currentLevel", &HuntingRoundData::currentLevel);
    t.field("isUnlock", &HuntingRoundData::isUnlock);
    t.field("isBonus", &HuntingRoundData::isBonus);
    t.field("clearCount", &HuntingRoundData::clearCount);
    t.field("lastBullseyeCount", &HuntingRoundData::lastBullseyeCount);
    t.field("seasonNumber", &HuntingRoundData::seasonNumber);
}

void describe(eng::TypeBuilder<HuntingSeasonData>& t) {
    t.name("HuntingSeasonData");
    t.field("seasonNumber", &HuntingSeasonData::seasonNumber);
    t.field("isUnlock", &HuntingSeasonData::isUnlock);
    t.field("roundInfo", &HuntingSeasonData::roundInfo);
}

}  // namespace game
