// Readers of the three season tables and their small records.
#include "game/content/SeasonOriginalData.h"

#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/RecordReader.h"

namespace game {

namespace {

constexpr int kMaxRounds = 1000;
constexpr int kMaxShots = 1000;

// Silent when the field is not a list or roundSize is 0, since the readers have already reported
// those cases. Otherwise 4 entries with a roundSize of 5 are a problem, and so is an empty list.
void perRound(RecordReader& r, const char* field, std::size_t entries, int roundSize) {
    if (r.isList(field) && roundSize > 0 && entries != static_cast<std::size_t>(roundSize))
        r.problem(field, std::to_string(entries) + " entries for " + std::to_string(roundSize) +
                             " rounds; expected one per round");
}

// One entry per round, so every round number the rules look up has one.
std::vector<RoundStat> readRoundStat(RecordReader& r, int roundSize) {
    std::vector<RoundStat> out;
    // An element that fails still adds a RoundStat, so the size compared below is the length of
    // the JSON array.
    r.objectList("roundStat", [&](RecordReader& e, std::size_t) { out.push_back(RoundStat::fromJson(e)); });
    perRound(r, "roundStat", out.size(), roundSize);
    return out;
}

// If the object is absent, the problem is reported and the default TargetMoveStat is returned.
TargetMoveStat readTargetMoveStat(RecordReader& r) {
    TargetMoveStat out;
    r.object("targetMoveStat", [&](RecordReader& o) { out = TargetMoveStat::fromJson(o); });
    return out;
}

}  // namespace

TargetMoveStat TargetMoveStat::fromJson(RecordReader& r) {
    TargetMoveStat s;
    s.targetDistance = r.optionalCurve("targetDistance");
    s.verticalAnimSizePerRound = r.curve("verticalAnimSizePerRound");
    s.speedPerRound = r.curve("speedPerRound");
    return s;
}

RoundStat RoundStat::fromJson(RecordReader& r) {
    RoundStat s;
    s.isMovingTarget = r.flag("isMovingTarget");
    return s;
}

// roundSize has to be read before roundStat, whose length is checked against it. With a lower
// bound of 1, a roundSize of 0 can only mean that its read failed.
void SeasonOriginalData::readShared(RecordReader& r) {
    seasonNumber = r.integer("seasonNumber", 0);
    seasonName = r.optionalText("seasonName");
    backgroundId = r.key("backgroundId");
    roundSize = r.integer("roundSize", 1, kMaxRounds);
    shotCount = r.integer("shotCount", 1, kMaxShots);
    arrowCount = r.integer("arrowCount", 1, kMaxShots);
    windCurve = r.rangeCurve("windCurve");
    distanceCurve = r.curve("distanceCurve");
    shakeCurve = r.curve("shakeCurve");
    scoreCurve = r.curve("scoreCurve");
    targetMoveStat = readTargetMoveStat(r);
    roundStat = readRoundStat(r, roundSize);
}

SingleSeasonOrigianlData SingleSeasonOrigianlData::fromJson(RecordReader& r) {
    SingleSeasonOrigianlData s;
    s.readShared(r);
    // has guards the call because rangeCurve reports an absent field. When the field is left out,
    // missionCurve keeps its default.
    if (r.has("missionCurve")) s.missionCurve = r.rangeCurve("missionCurve");
    return s;
}

HuntingSeasonOriginalData HuntingSeasonOriginalData::fromJson(RecordReader& r) {
    HuntingSeasonOriginalData s;
    s.readShared(r);
    // Here missionCurve is a plain curve, not a range curve as in the single table, so
    // optionalCurve covers the absent case.
    s.missionCurve = r.optionalCurve("missionCurve");
    return s;
}

// Does not go through readShared, as this table has no arrowCount, shakeCurve or scoreCurve;
// finish reports those names as unknown if a record carries them.
DualSeasonOrigianlData DualSeasonOrigianlData::fromJson(RecordReader& r) {
    DualSeasonOrigianlData s;
    s.seasonNum = r.integer("seasonNum", 0);
    s.seasonName = r.optionalText("seasonName");
    s.backgroundId = r.key("backgroundId");
    s.seasonNumber = r.integer("seasonNumber", 0);
    s.roundSize = r.integer("roundSize", 1, kMaxRounds);
    s.shotCount = r.integer("shotCount", 1, kMaxShots);
    // Both numbers must be read by now. A failed read counts as 0, so seasonNum 3 with
    // seasonNumber missing gives two problems: the missing field and the mismatch.
    if (s.seasonNumber != s.seasonNum)
        r.problem("seasonNumber", "must equal seasonNum (" + std::to_string(s.seasonNum) + ")");
    s.rivalIDPerRound = r.textList("rivalIDPerRound");
    // A rival entry that is not a text still counts towards the length, because textList keeps an
    // empty text in its place.
    perRound(r, "rivalIDPerRound", s.rivalIDPerRound.size(), s.roundSize);
    s.windCurve = r.rangeCurve("windCurve");
    s.distanceCurve = r.curve("distanceCurve");
    s.rivalCurve = r.rangeCurve("rivalCurve");
    s.roundStat = readRoundStat(r, s.roundSize);
    s.targetMoveStat = readTargetMoveStat(r);
    return s;
}

}  // namespace game
