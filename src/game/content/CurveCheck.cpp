// The validator's checks of curves and numbers: every curve covers the positions the rules
// read it at, the values there make sense, every round can be won, and the game never eases
// off from one round or season to the next.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Format.h"
#include "game/content/ContentCheck.h"
#include "game/core/VelaConst.h"

namespace game::check {

namespace {

constexpr float kOpen = std::numeric_limits<float>::infinity();  // no upper end
constexpr float kEps = 1e-3f;
// Target distances the target provider fixes: friend and elite fields.
constexpr float kFriendDistance = 50.0f;
constexpr float kEliteDistance = 30.0f;
// Friend mode reads its movement curves at round -1.
constexpr float kFriendRound = -1.0f;
// Elite curves are read at the shot count; checked this far.
constexpr int kEliteShotsChecked = 200;
// Bonus rounds take three shots.
constexpr int kBonusShots = 3;
// Single-mode shots score at most 10; mission goals are drawn at levels 0 to 9, +-1.
constexpr int kSingleMaxPerShot = 10;
constexpr float kMissionLow = -1.0f, kMissionHigh = 10.0f;
constexpr int kMissionSamples = 220;  // every 0.05 levels

struct Where {
    std::string file;
    std::string record;
    std::string field;

    // A field inside this one ("windCurve" then "minRange").
    Where sub(const std::string& f) const { return {file, record, field.empty() ? f : field + "." + f}; }
};

std::string num(float v) {
    return eng::format::number(v, "0.###");
}

void add(ContentProblems& p, const Where& w, const std::string& message) {
    p.add(w.file, w.record, w.field, message);
}

// A curve with one key is a constant and covers everything; otherwise its keys must reach
// from lo to hi. Answers whether the curve can be read there.
bool covers(const eng::Curve& c, float lo, float hi, const Where& w, ContentProblems& p) {
    if (c.empty()) {
        add(p, w, "has no keys");
        return false;
    }
    if (c.keys().size() == 1) return true;
    bool highOk = hi == kOpen || c.lastKeyTime() >= hi;
    if (c.firstKeyTime() > lo || !highOk) {
        std::string range = hi == kOpen ? num(lo) + " on" : num(lo) + " to " + num(hi);
        add(p, w,
            "keys run from " + num(c.firstKeyTime()) + " to " + num(c.lastKeyTime()) +
                "; the rules read it from " + range);
    }
    return true;
}

bool covers(const RangeCurve& c, float lo, float hi, const Where& w, ContentProblems& p) {
    bool a = covers(c.minRange, lo, hi, w.sub("minRange"), p);
    bool b = covers(c.maxRange, lo, hi, w.sub("maxRange"), p);
    return a && b;
}

bool isBonusRound(int r) {
    return (r + 1) % 5 == 0;
}

// The rounds whose target the curves place: all but the bonus rounds in single and hunting.
std::vector<int> playedRounds(int roundSize, bool hasBonus) {
    std::vector<int> out;
    for (int r = 0; r < roundSize; ++r)
        if (!hasBonus || !isBonusRound(r)) out.push_back(r);
    return out;
}

// Reports the first round at which the value drops below `floor` or below the previous
// round's value.
void checkSeries(const eng::Curve& c, const std::vector<int>& rounds, float floor, const Where& w,
                 ContentProblems& p) {
    float previous = -kOpen;
    for (int r : rounds) {
        float v = c.evaluate(static_cast<float>(r));
        if (v < floor - kEps) {
            add(p, w,
                "is " + num(v) + " at round " + std::to_string(r) + "; it must not go below " + num(floor));
            return;
        }
        if (v < previous - kEps) {
            add(p, w,
                "falls at round " + std::to_string(r) + " (" + num(previous) + " to " + num(v) +
                    "); rounds must not get easier");
            return;
        }
        previous = v;
    }
}

// Season k+1 must be at least as hard as season k at every round both have.
void checkAgainstPrevious(const eng::Curve& now, const eng::Curve& before, const std::vector<int>& rounds,
                          const Where& w, ContentProblems& p) {
    for (int r : rounds) {
        float a = now.evaluate(static_cast<float>(r)), b = before.evaluate(static_cast<float>(r));
        if (a < b - kEps) {
            add(p, w,
                "is " + num(a) + " at round " + std::to_string(r) + ", below the " + num(b) +
                    " of the season before; seasons must not get easier");
            return;
        }
    }
}

// A curve read at the played rounds of a season: it covers them, stays at `floor` or above,
// never falls from one round to the next and never lies below the season before (when given).
// Answers whether it covers the rounds.
bool checkRising(const eng::Curve& c, const eng::Curve* before, float floor, const std::vector<int>& rounds,
                 float last, const Where& w, ContentProblems& p) {
    if (!covers(c, 0, last, w, p)) return false;
    checkSeries(c, rounds, floor, w, p);
    if (before && !before->empty()) checkAgainstPrevious(c, *before, rounds, w, p);
    return true;
}

bool checkRising(const RangeCurve& c, const RangeCurve* before, float floor, const std::vector<int>& rounds,
                 float last, const Where& w, ContentProblems& p) {
    bool a = checkRising(c.minRange, before ? &before->minRange : nullptr, floor, rounds, last,
                         w.sub("minRange"), p);
    bool b = checkRising(c.maxRange, before ? &before->maxRange : nullptr, floor, rounds, last,
                         w.sub("maxRange"), p);
    return a && b;
}

struct Distances {
    float min = kOpen, max = -kOpen;
    void add(float d) {
        min = std::min(min, d);
        max = std::max(max, d);
    }
};

// The curves every season table has, of this season and of the one before it.
struct SeasonCurves {
    const RangeCurve& wind;
    const eng::Curve& distance;
    const TargetMoveStat& move;
};

// Wind, distance and target movement of a season; the distances read go into `distances`.
void checkSharedCurves(const SeasonCurves& s, const SeasonCurves* before, const std::vector<int>& rounds,
                       float last, const Where& at, Distances& distances, ContentProblems& p) {
    checkRising(s.wind, before ? &before->wind : nullptr, 0, rounds, last, at.sub("windCurve"), p);
    if (checkRising(s.distance, before ? &before->distance : nullptr, 1, rounds, last,
                    at.sub("distanceCurve"), p))
        for (int r : rounds)
            distances.add(s.distance.evaluate(static_cast<float>(r)));
    Where move = at.sub("targetMoveStat");
    checkRising(s.move.verticalAnimSizePerRound, nullptr, 0, rounds, last,
                move.sub("verticalAnimSizePerRound"), p);
    checkRising(s.move.speedPerRound, nullptr, 0, rounds, last, move.sub("speedPerRound"), p);
}

template <typename Season>
SeasonCurves curvesOf(const Season& s) {
    return {s.windCurve, s.distanceCurve, s.targetMoveStat};
}

// The single and hunting tables; hunting never reads its sway curve.
template <typename Season>
void checkModeSeason(const Season& s, const Season* before, const char* file, int maxPerShot, bool readsShake,
                     Distances& distances, ContentProblems& p) {
    Where at{file, "seasonNumber " + std::to_string(s.seasonNumber), ""};
    const float last = static_cast<float>(s.roundSize - 1);
    std::vector<int> rounds = playedRounds(s.roundSize, true);

    SeasonCurves previous = before ? curvesOf(*before) : curvesOf(s);
    checkSharedCurves(curvesOf(s), before ? &previous : nullptr, rounds, last, at, distances, p);
    if (readsShake)
        checkRising(s.shakeCurve, before ? &before->shakeCurve : nullptr, 0, rounds, last,
                    at.sub("shakeCurve"), p);
    if (checkRising(s.scoreCurve, before ? &before->scoreCurve : nullptr, 0, rounds, last,
                    at.sub("scoreCurve"), p)) {
        const int best = maxPerShot * s.shotCount;
        for (int r : rounds) {
            int target = static_cast<int>(std::ceil(s.scoreCurve.evaluate(static_cast<float>(r))));
            if (target > best) {
                add(p, at.sub("scoreCurve"),
                    "round " + std::to_string(r) + " asks for " + std::to_string(target) + " points; " +
                        std::to_string(s.shotCount) + " shots score at most " + std::to_string(best));
                break;
            }
        }
    }
    if (s.arrowCount < kBonusShots)
        add(p, at.sub("arrowCount"),
            "bonus rounds take " + std::to_string(kBonusShots) + " shots; give at least that many arrows");
}

void checkDuelSeason(const DualSeasonOrigianlData& s, const DualSeasonOrigianlData* before,
                     Distances& distances, ContentProblems& p) {
    Where at{ContentFolder::kDuelSeasonsFile, "seasonNum " + std::to_string(s.seasonNum), ""};
    const float last = static_cast<float>(s.roundSize - 1);
    std::vector<int> rounds = playedRounds(s.roundSize, false);

    SeasonCurves previous = before ? curvesOf(*before) : curvesOf(s);
    checkSharedCurves(curvesOf(s), before ? &previous : nullptr, rounds, last, at, distances, p);
    if (checkRising(s.rivalCurve, before ? &before->rivalCurve : nullptr, 0, rounds, last,
                    at.sub("rivalCurve"), p))
        for (int r : rounds)
            if (s.rivalCurve.maxRange.evaluate(static_cast<float>(r)) > 1 + kEps) {
                add(p, at.sub("rivalCurve.maxRange"),
                    "rises above tier 1 at round " + std::to_string(r) + "; the tier is cut to 0 to 1");
                break;
            }
}

// Loaders of one table in season-number order, first record of a number only.
template <typename Record, typename Loader>
std::vector<const Record*> bySeason(const std::vector<Loader>& loaders, int Record::*numberField = nullptr) {
    std::map<int, const Record*> seasons;
    for (const auto& l : loaders) {
        const Record& s = *l.gameInfoData;
        int n = numberField ? s.*numberField : static_cast<int>(s.seasonNumber);
        seasons.emplace(n, &s);
    }
    std::vector<const Record*> out;
    for (const auto& entry : seasons)
        out.push_back(entry.second);
    return out;
}

void checkMoveStat(const TargetMoveStat& m, float lo, float hi, const Where& w, ContentProblems& p) {
    for (auto [curve, name] : {std::pair{&m.verticalAnimSizePerRound, "verticalAnimSizePerRound"},
                               std::pair{&m.speedPerRound, "speedPerRound"}}) {
        Where cw = w.sub(name);
        if (!covers(*curve, lo, hi, cw, p)) continue;
        float end = hi == kOpen ? static_cast<float>(kEliteShotsChecked) : hi;
        for (float x = lo; x <= end; x += 1)  // whole rounds or shots
            if (curve->evaluate(x) < -kEps) {
                add(p, cw, "is below 0 at " + num(x));
                break;
            }
    }
}

// A curve read from lo to hi (or on from lo when hi is open) whose values must stay above
// `floor`; an open curve is sampled as far as the elite mode is checked.
void checkPositive(const eng::Curve& c, float lo, float hi, float floor, const Where& w, ContentProblems& p) {
    if (!covers(c, lo, hi, w, p)) return;
    if (hi == kOpen) hi = static_cast<float>(kEliteShotsChecked);
    const int steps = 100;
    for (int i = 0; i <= steps; ++i) {
        float x = lo + (hi - lo) * static_cast<float>(i) / steps;
        if (c.evaluate(x) <= floor) {
            add(p, w, "is " + num(c.evaluate(x)) + " at " + num(x) + "; it must stay above " + num(floor));
            return;
        }
    }
}

void checkAppData(const AppData& a, const Distances& d, const std::vector<int>& huntingShots,
                  ContentProblems& p) {
    auto at = [](const std::string& f) { return Where{ContentFolder::kAppDataFile, "appData", f}; };

    if (covers(a.rivalTierToDist, 0, 1, at("rivalTierToDist"), p))
        for (int i = 0; i <= 20; ++i) {
            float t = static_cast<float>(i) / 20;
            if (a.rivalTierToDist.minRange.evaluate(t) < -kEps ||
                a.rivalTierToDist.maxRange.evaluate(t) < -kEps) {
                add(p, at("rivalTierToDist"), "gives a distance below 0 at tier " + num(t));
                break;
            }
        }
    Distances all = d;
    for (float extra : {VelaConst::bonusPileDist, kFriendDistance, kEliteDistance})
        all.add(extra);
    if (all.min <= all.max) {
        checkPositive(a.targetScalePerDist, all.min, all.max, 0, at("targetScalePerDist"), p);
        checkPositive(a.camFOVPerTargetDist, all.min, all.max, 0, at("camFOVPerTargetDist"), p);
    }
    checkPositive(a.eliteTargetScalePerShotCount, 0, kOpen, 0, at("eliteTargetScalePerShotCount"), p);
    checkMoveStat(a.friendTargetMoveStat, kFriendRound, kFriendRound, at("friendTargetMoveStat"), p);
    checkMoveStat(a.eliteTargetMoveStat, 0, kOpen, at("eliteTargetMoveStat"), p);

    // Bullseyes a hunting round asks for at each level: at least one, at most its shots.
    Where ratio = at("huntingMissionCountRatioPerLevel");
    if (covers(a.huntingMissionCountRatioPerLevel, 0, AppData::kLevelCount - 1, ratio, p)) {
        bool reported = false;
        for (int shots : huntingShots)
            for (int level = 0; level < AppData::kLevelCount && !reported; ++level) {
                int need = static_cast<int>(std::ceil(
                    a.huntingMissionCountRatioPerLevel.evaluate(static_cast<float>(level)) * shots));
                if (need < 1 || need > shots) {
                    add(p, ratio,
                        "asks for " + std::to_string(need) + " bullseyes in " + std::to_string(shots) +
                            " shots at level " + std::to_string(level));
                    reported = true;
                }
            }
    }

    float previous = 0;
    for (std::size_t i = 0; i < a.scoreBonusByLevel.size(); ++i) {
        float m = a.scoreBonusByLevel[i];
        if (m <= 0 || m < previous - kEps) {
            add(p, at("scoreBonusByLevel[" + std::to_string(i) + "]"),
                "multipliers must be above 0 and must not fall as the level rises");
            break;
        }
        previous = m;
    }
    for (std::size_t i = 0; i < a.reqWinPerLevel.size(); ++i)
        if (a.reqWinPerLevel[i] < 1)
            add(p, at("reqWinPerLevel[" + std::to_string(i) + "]"), "a level needs at least one win");
    if (a.dcRate < 0 || a.dcRate >= 1) add(p, at("dcRate"), "a discount lies from 0 up to below 1");

    for (auto [cost, name] :
         {std::pair{&a.arrowRefillCost, "arrowRefillCost"},
          std::pair{&a.scoreAddBonusCost, "scoreAddBonusCost"}, std::pair{&a.zoomScopeCost, "zoomScopeCost"},
          std::pair{&a.bigTargetBonusCost, "bigTargetBonusCost"},
          std::pair{&a.eliteContinueCost, "eliteContinueCost"}})
        if (cost->type == VelaCostType::dia || cost->type == VelaCostType::notAvailable)
            add(p, at(std::string(name) + ".type"), "the offer could never be paid");
    for (std::size_t i = 0; i < a.attRewardList.size(); ++i)
        if (a.attRewardList[i].type != VelaCostType::gold || a.attRewardList[i].amount <= 0)
            add(p, at("attRewardList[" + std::to_string(i) + "]"), "only gold rewards pay anything");
}

// A mission's goal is its count curve at level +-1 times the round's shots, cut to a whole
// number: it must be at least 1 and reachable in the round.
void checkMissions(const ContentFolder& c, const std::vector<int>& singleShots, ContentProblems& p) {
    for (const auto& l : c.missions) {
        const auto& m = *l.missionInfoData;
        if (m.missionType == MissionType::None || m.missionType == MissionType::TotalScore) continue;
        Where w{ContentFolder::kMissionsFile, m.id, "count"};
        if (!covers(m.count, kMissionLow, kMissionHigh, w, p)) continue;
        bool totals = m.missionType == MissionType::OverScore;
        bool reported = false;
        for (int shots : singleShots) {
            const int most = totals ? kSingleMaxPerShot * shots : shots;
            for (int i = 0; i <= kMissionSamples && !reported; ++i) {
                float x =
                    kMissionLow + (kMissionHigh - kMissionLow) * static_cast<float>(i) / kMissionSamples;
                int goal = static_cast<int>(m.count.evaluate(x) * static_cast<float>(shots));
                if (goal < 1 || goal > most) {
                    add(p, w,
                        "gives a goal of " + std::to_string(goal) + " at level " + num(x) + " with " +
                            std::to_string(shots) + " shots; it must lie from 1 to " + std::to_string(most));
                    reported = true;
                }
            }
        }
    }
}

}  // namespace

void Curves(const ContentFolder& c, ContentProblems& p) {
    Distances distances;
    std::vector<int> singleShots, huntingShots;

    const SingleSeasonOrigianlData* before = nullptr;
    for (const auto* s : bySeason<SingleSeasonOrigianlData>(c.singleSeasons)) {
        checkModeSeason(*s, before, ContentFolder::kSingleSeasonsFile, kSingleMaxPerShot, true, distances, p);
        singleShots.push_back(s->shotCount);
        before = s;
    }
    const HuntingSeasonOriginalData* beforeHunt = nullptr;
    for (const auto* s : bySeason<HuntingSeasonOriginalData>(c.huntingSeasons)) {
        checkModeSeason(*s, beforeHunt, ContentFolder::kHuntingSeasonsFile,
                        VelaConst::animalTargetBullseyeScore, false, distances, p);
        huntingShots.push_back(s->shotCount);
        beforeHunt = s;
    }
    const DualSeasonOrigianlData* beforeDuel = nullptr;
    for (const auto* s :
         bySeason<DualSeasonOrigianlData>(c.duelSeasons, &DualSeasonOrigianlData::seasonNum)) {
        checkDuelSeason(*s, beforeDuel, distances, p);
        beforeDuel = s;
    }
    checkAppData(c.appData, distances, huntingShots, p);
    checkMissions(c, singleShots, p);
}

}  // namespace game::check
