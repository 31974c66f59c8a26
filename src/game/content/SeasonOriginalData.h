#pragma once
// The season tables of the single and hunting modes: per season the rounds, shots and arrows,
// and curves by round number for wind, distance, sway, target score and target movement.
// Season numbers run 0, 1, 2 ... so that index i of the ordered list is season i.

#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Protected.h"
#include "game/content/Registry.h"
#include "game/content/SeasonStats.h"
#include "game/core/RangeCurve.h"

namespace game {

class RecordReader;

// The fields both tables share.
struct SeasonOriginalData {
    eng::Protected<int> seasonNumber = 0;
    std::string seasonName;  // not displayed
    std::string backgroundId;
    eng::Protected<int> roundSize = 0;
    eng::Protected<int> shotCount = 0;   // scored shots per round
    eng::Protected<int> arrowCount = 0;  // arrows for a round before the ExtendArrow bonus
    RangeCurve windCurve;
    eng::Curve distanceCurve;
    eng::Curve shakeCurve;  // read in single mode only
    eng::Curve scoreCurve;  // target score, rounded up
    TargetMoveStat targetMoveStat;
    std::vector<RoundStat> roundStat;  // one per round

protected:
    void readShared(RecordReader& r);
};

struct SingleSeasonOrigianlData : SeasonOriginalData {
    RangeCurve missionCurve;  // not consulted

    static inline RecordDict<int, SingleSeasonOrigianlData> dict;
    static inline RecordList<SingleSeasonOrigianlData> list;

    // Replaces list with the seasons in number order.
    static void MakeList() { RebuildInKeyOrder(dict, list); }
    static const SingleSeasonOrigianlData* Find(int seasonNumber) { return FindRecord(dict, seasonNumber); }
    static void ClearRegistry() {
        dict.clear();
        list.clear();
    }

    static SingleSeasonOrigianlData fromJson(RecordReader& r);
};

struct HuntingSeasonOriginalData : SeasonOriginalData {
    eng::Curve missionCurve;  // not consulted

    static inline RecordDict<int, HuntingSeasonOriginalData> dict;
    static inline RecordList<HuntingSeasonOriginalData> list;

    static void MakeList() { RebuildInKeyOrder(dict, list); }
    static const HuntingSeasonOriginalData* Find(int seasonNumber) { return FindRecord(dict, seasonNumber); }
    static void ClearRegistry() {
        dict.clear();
        list.clear();
    }

    static HuntingSeasonOriginalData fromJson(RecordReader& r);
};

}  // namespace game
