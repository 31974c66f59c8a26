// The field of the next shot: its wind, and which fields the friend mode may use.

#include <cmath>
#include <string>

#include "engine/base/Rng.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/match/GameData.h"
#include "game/match/RecordAt.h"
#include "game/match/SeasonWind.h"
#include "game/profile/UserData.h"

namespace game {

namespace {

// A friend turn: between w and 2w, to either side with even chance.
float friendWind(int w) {
    // The first draw sets the strength and the second the side. A setting of 3 gives a strength
    // between 3 and 6, or between -6 and -3 once flipped; a setting of 0 gives no wind.
    eng::Rng& rng = eng::Rng::shared();
    float wind = rng.range(static_cast<float>(w), 2.0f * static_cast<float>(w));
    return rng.range(0, 100) <= 49 ? -wind : wind;
}

// Whether an unlocked season of the content list is played on the field.
template <typename Content, typename Seasons>
bool unlockedSeasonOnField(const Content& list, const Seasons& records, const std::string& bgId) {
    for (const auto& season : list) {
        // Several seasons may share a field, so a locked or missing record does not end the
        // search; a later season can still open it.
        if (season->backgroundId != bgId) continue;
        const auto* record = RecordAt(records, season->seasonNumber);
        if (record && record->isUnlock) return true;
    }
    return false;
}

}  // namespace

// The wind starts at 0 and stays there in bonus rounds, in elite mode and when the season or
// profile is missing. It is stored even then, so the last shot's wind does not carry over. Callers
// read the result from currentWindStrength, not from the return value.
float GameData::ResetWindStrength() {
    float wind = 0.0f;
    switch (gameMode) {
        case VelaGameMode::single:
            if (!IsBonusRound())
                if (const SingleSeasonData* season = currentSingleSeason())
                    wind = GetWindStrength(*season, currentRoundNum());
            break;
        case VelaGameMode::dual:
            if (const DualSeasonData* season = currentDualSeason())
                wind = GetWindStrength(*season, currentRoundNum());
            break;
        case VelaGameMode::hunting:
            if (!IsBonusRound())
                if (const HuntingSeasonData* season = currentHuntingSeason())
                    wind = GetWindStrength(*season, currentRoundNum());
            break;
        case VelaGameMode::friend_:
            if (profile_) wind = friendWind(profile_->friendGameData.windStrength);
            break;
        case VelaGameMode::elite:
            break;
    }
    // Stored before the event, so that listeners reading the field get the new wind.
    currentWindStrength = wind;
    OnWindChange.doAction();
    return 0.0f;
}

// With Range 30, a depth of 30.4 rounds to 30 and is within range, while 30.5 rounds to 31 and is
// beyond it.
bool GameData::IsBeyondRange(float depth) const {
    return static_cast<float>(GetFinalOptionAmt(ItemOptionType::Range) + 1) <= std::round(depth);
}

// With Range 30, a depth of 33.6 gives 4. A nearer target gives a negative number, such as -3 at
// depth 27, so ask IsBeyondRange first.
int GameData::MetresBeyondRange(float depth) const {
    return static_cast<int>(std::lround(depth - static_cast<float>(GetFinalOptionAmt(ItemOptionType::Range))));
}

bool GameData::IsBgAvailable(const std::string& bgId) const {
    if (!profile_) return false;
    const GameRecordData& records = profile_->recordData;
    // Each mode's content list is paired with the same mode's records, because season numbers are
    // looked up within one mode. The search stops at the first mode that has an unlocked season on
    // the field.
    return unlockedSeasonOnField(SingleSeasonOrigianlData::list, records.singleSeasonInfo, bgId) ||
           unlockedSeasonOnField(DualSeasonOrigianlData::list, records.dualSeasonInfo, bgId) ||
           unlockedSeasonOnField(HuntingSeasonOriginalData::list, records.huntingSeasonInfo, bgId);
}

}  // namespace game
