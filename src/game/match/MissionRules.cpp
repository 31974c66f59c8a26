/*
 * Decides whether a scored shot clears a mission, and builds the mission's text. CheckMission
 * finds the kind by the mission's id and passes the shot to reached, which moves the running count
 * as ruleFor directs. When the goal is met the mission is marked clear, announced, and the step
 * action raised. Progress lives in the MissionData itself between calls, so a shot must be checked
 * once per mission and in the order fired.
 */
#include "game/match/MissionRules.h"

#include "game/content/MissionOriginalData.h"
#include "game/match/MatchSeams.h"
#include "game/profile/MissionData.h"

namespace game {

namespace {

// Whether the kind counts this shot, and whether a shot it does not count ends the run.
struct ShotRule {
    bool counts = false;
    bool inARow = false;
};

// A kind not listed gives two false flags, which leaves the mission's count untouched.
ShotRule ruleFor(MissionType kind, const MissionData& m, int point, bool bullseye) {
    switch (kind) {
        case MissionType::PointNCount:
            return {point == m.missionPoint, false};
        case MissionType::PointNSerial:
            return {point == m.missionPoint, true};
        case MissionType::OverNCount:
            return {point >= m.missionPoint, false};
        case MissionType::OverNSerial:
            return {point >= m.missionPoint, true};
        case MissionType::BullsNCount:
            return {bullseye, false};
        case MissionType::BullsNSerial:
            return {bullseye, true};
        default:
            return {};
    }
}

// The check without its announcement: whether the mission is met now.
bool reached(MissionData& m, MissionType kind, int point, bool bullseye, bool total, bool final) {
    // A mission of this kind clears on its first check, whatever the shot was.
    if (kind == MissionType::None) return true;
    if (total) {
        if (kind == MissionType::OverScore) return point >= m.missionCount;
        // Here missionCount holds a score, not a number of shots. The match must be exact: with a
        // goal of 50, ending on 51 does not clear it.
        if (kind == MissionType::TotalScore) return final && point == m.missionCount;
        return false;
    }
    if (kind == MissionType::OverScore || kind == MissionType::TotalScore) return false;
    ShotRule rule = ruleFor(kind, m, point, bullseye);
    if (rule.counts) {
        ++m.count;
        return m.count >= m.missionCount;
    }
    // For a goal of 3 in a row, hit, hit, miss moves the count 1, 2, 0, and three new hits are
    // needed. The other kinds keep their count through a miss.
    if (rule.inARow) m.count = 0;
    return false;
}

}  // namespace

bool CheckMission(MissionData& mission, int point, bool bullseye, bool total, bool final,
                  const VelaAction<>& onMissionStepChange) {
    if (mission.isClear) return false;
    const MissionOriginalData* kind = MissionOriginalData::Find(mission.id);
    if (!kind) return false;
    if (!reached(mission, kind->missionType, point, bullseye, total, final)) return false;
    // Set before the message and the action, so a listener that reads the mission finds it
    // cleared; without a toaster it is cleared all the same.
    mission.isClear = true;
    if (MissionToaster* toaster = MissionToaster::current())
        toaster->ShowMissionSuccess(GetMissionDesc(mission));
    onMissionStepChange.doAction();
    return true;
}

std::string GetMissionDesc(const MissionData& mission, const Localization& loc) {
    const MissionOriginalData* kind = MissionOriginalData::Find(mission.id);
    if (!kind) return "";
    std::int64_t point = mission.missionPoint;
    std::int64_t goal = mission.missionCount;
    switch (kind->missionType) {
        case MissionType::None:
            return "";
        case MissionType::OverScore:
        case MissionType::TotalScore:
        case MissionType::BullsNCount:
        case MissionType::BullsNSerial:
            return loc.format(kind->desc, {goal});
        default:
            // The order of the arguments is fixed for the description texts: point first, then
            // goal, while the kinds above pass the goal alone.
            return loc.format(kind->desc, {point, goal});
    }
}

}  // namespace game
