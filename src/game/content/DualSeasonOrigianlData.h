#pragma once
// The season table of the duel mode: per season the rounds, the rival met in each round, and
// curves by round number for wind, distance, the rival's strength and target movement.

#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Protected.h"
#include "game/content/Registry.h"
#include "game/content/SeasonStats.h"
#include "game/core/RangeCurve.h"

namespace game {

class RecordReader;

struct DualSeasonOrigianlData {
    int seasonNum = 0;  // registry key
    std::string seasonName;
    std::string backgroundId;
    eng::Protected<int> seasonNumber = 0;  // what the profile stores; equals seasonNum
    eng::Protected<int> roundSize = 0;
    eng::Protected<int> shotCount = 0;  // each side's score sheet in a set
    std::vector<std::string> rivalIDPerRound;
    RangeCurve windCurve;
    eng::Curve distanceCurve;
    RangeCurve rivalCurve;  // the rival's tier position 0 to 1
    std::vector<RoundStat> roundStat;
    TargetMoveStat targetMoveStat;

    static inline RecordDict<int, DualSeasonOrigianlData> dict;
    static inline RecordList<DualSeasonOrigianlData> list;

    static void MakeList() { RebuildInKeyOrder(dict, list); }
    static const DualSeasonOrigianlData* Find(int seasonNum) { return FindRecord(dict, seasonNum); }
    static void ClearRegistry() {
        dict.clear();
        list.clear();
    }

    static DualSeasonOrigianlData fromJson(RecordReader& r);
};

}  // namespace game
