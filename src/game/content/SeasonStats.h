#pragma once
// Small records inside the season tables: how a moving target moves, and which rounds move.

#include "engine/base/Curve.h"

namespace game {

class RecordReader;

// Moving-target tuning of a season (and of the friend and elite modes), by round number.
struct TargetMoveStat {
    eng::Curve targetDistance;  // not consulted
    eng::Curve verticalAnimSizePerRound;
    eng::Curve speedPerRound;

    static TargetMoveStat fromJson(RecordReader& r);
};

struct RoundStat {
    bool isMovingTarget = false;

    static RoundStat fromJson(RecordReader& r);
};

}  // namespace game
