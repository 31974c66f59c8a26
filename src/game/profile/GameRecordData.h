#pragma once
// The progress records of the season modes: one record per season of the single, duel and
// hunting modes, indexed by season number, and the season score totals the leaderboards use.

#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Protected.h"
#include "engine/reflect/ObjectStream.h"
#include "game/profile/DualSeasonData.h"
#include "game/profile/HuntingSeasonData.h"
#include "game/profile/SingleSeasonData.h"

namespace game {

struct GameRecordData {
    // Stored and carried along; the game does not consult them.
    eng::Protected<int> currentSingleSeasonNumber = 0;
    eng::Protected<int> currentSingleRoundNumber = 0;
    eng::Protected<int> currentDualRoundNumber = 0;
    eng::Protected<int> currentHuntingSeasonNumber = 0;
    eng::Protected<int> currentHuntingRoundNumber = 0;
    eng::Protected<int> attendance = 0;
    eng::Protected<int> attendanceDate = 0;

    std::vector<SingleSeasonData> singleSeasonInfo;
    std::vector<DualSeasonData> dualSeasonInfo;
    std::vector<HuntingSeasonData> huntingSeasonInfo;

    // The season score of season n of a mode; 0 for a season the record does not hold.
    int GetSingleSasonScore(int n) const;
    int GetDualSeasonScore(int n) const;
    int GetHuntingSeasonScore(int n) const;
    int GetSingleAllSasonScore() const;
    int GetDualAllSasonScore() const;
    int GetHuntingAllSasonScore() const;
    int GetTotalAllSasonScore() const;

    // Appends a record for every content season the lists do not hold yet, mode by mode in the
    // order single, duel, hunting. The first season appended after earlier ones is unlocked when
    // the last earlier season is unlocked and its last round is unlocked with a best score above
    // 0. `missionRatio` is the tuning curve of hunting bullseyes per shot by level.
    void GrowSeasonLists(const eng::Curve& missionRatio);
};

void describe(eng::TypeBuilder<GameRecordData>& t);

}  // namespace game
