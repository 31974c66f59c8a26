// The duel: the round's rival, where its arrow lands, and who wins a set and the match.

#include <algorithm>

#include "game/content/AppData.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/RivalOriginalData.h"
#include "game/match/GameData.h"
#include "game/match/RecordAt.h"
#include "game/profile/UserData.h"

namespace game {

namespace {
constexpr int kMatchPoints = 4;  // set points that win the match
constexpr int kSetsBeforeShootOff = 4;
constexpr int kShootOffShot = 2;  // the third arrow of the last set decides a tie
// Each round level adds this much to the rival's tier, so level 5 adds 0.1.
constexpr float kTierPerLevel = 0.02f;
}  // namespace

// Goes from the chosen season to its content, from there to the rival id listed for the round, and
// then to the rival itself. A gap at any of these steps gives null.
const RivalOriginalData* GameData::GetCurrentRivalData() const {
    const DualSeasonData* season = currentDualSeason();
    const DualRoundData* round = currentDualRound();
    const DualSeasonOrigianlData* content = season ? season->GetOriginal() : nullptr;
    if (!content || !round) return nullptr;
    const std::string* id = RecordAt(content->rivalIDPerRound, round->roundNumber);
    return id ? RivalOriginalData::Find(*id) : nullptr;
}

int GameData::GetDualSetWinner() const {
    int player = playerData.GetTotalScore(kDuelBullseyeScore);
    int rival = rivalData.GetTotalScore(kDuelBullseyeScore);
    if (player > rival) return 1;
    if (player < rival) return 2;
    return 0;
}

// The round number gives a strength from the season's curve, the level raises it, and the tuning
// curve turns the resulting tier into a distance. Strength 0.5 at level 5 gives tier 0.6; strength
// 0.95 would give 1.05 and is held at 1.
float GameData::GetCurrentRivalFireDist() const {
    const DualSeasonData* season = currentDualSeason();
    const DualRoundData* round = currentDualRound();
    const DualSeasonOrigianlData* content = season ? season->GetOriginal() : nullptr;
    if (!content || !round || !tuning_) return ScoreData::kNoShotDistance;
    float strength = content->rivalCurve.RangeEvaluate(static_cast<float>(round->roundNumber));
    float tier = std::clamp(strength + kTierPerLevel * static_cast<float>(round->currentLevel), 0.0f, 1.0f);
    return tuning_->rivalTierToDist.RangeEvaluate(tier);
}

int GameData::DualMatchOutcome() const {
    int player = playerData.setScore;
    int rival = rivalData.setScore;
    // Only a side that reaches four points alone wins here. At 4 to 4 both tests fail and the set
    // count decides what follows.
    if (player >= kMatchPoints && rival < kMatchPoints) return 1;
    if (player < kMatchPoints && rival >= kMatchPoints) return 2;
    if (currentSetCount < kSetsBeforeShootOff) return 0;
    // The smaller distance is the closer arrow, and <= gives an exact tie to the player.
    return playerData.GetDist(kShootOffShot) <= rivalData.GetDist(kShootOffShot) ? 1 : 2;
}

}  // namespace game
