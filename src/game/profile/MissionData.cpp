/*
 * Makes a mission by picking its kind from the content list and drawing its points and goal from
 * the shared generator. An order outside the list returns before any draw, so the generator's
 * sequence is not moved on.
 */
#include "game/profile/MissionData.h"

#include <cmath>

#include "engine/base/Rng.h"
#include "game/content/MissionOriginalData.h"

namespace game {

namespace {
// Content curves are authored, so a goal far outside int is a content fault; keep it whole.
int wholeGoal(float goal) {
    // The negated test turns NaN into 0 too. The cast then drops the fraction: 7.5 becomes 7.
    if (!(goal > 0.0f)) return 0;
    return goal >= 2e9f ? 2000000000 : static_cast<int>(goal);
}
}  // namespace

MissionData::MissionData(int order, int lvl, int fullShotCount) {
    Init();
    const auto& kinds = MissionOriginalData::list;
    if (order < 0 || static_cast<std::size_t>(order) >= kinds.size()) return;
    const MissionOriginalData& kind = *kinds[static_cast<std::size_t>(order)];
    id = kind.id;
    eng::Rng& rng = eng::Rng::shared();
    missionPoint = rng.range(1, 10);
    float shots = static_cast<float>(fullShotCount);
    if (kind.missionType == MissionType::TotalScore) {
        // A round of 10 shots draws its score goal between 50 and 90.
        missionCount = wholeGoal(std::floor(rng.range(5.0f * shots, 9.0f * shots)));
    } else {
        // The curve is read at a random point from one level below to one above, so missions of
        // the same level differ.
        float at = rng.range(static_cast<float>(lvl - 1), static_cast<float>(lvl + 1));
        missionCount = wholeGoal(kind.count.evaluate(at) * shots);
    }
}

// Leaves level, missionPoint and missionCount untouched.
void MissionData::Init() {
    isClear = false;
    id.clear();
    count = 0;
}

void describe(eng::TypeBuilder<MissionData>& t) {
    t.name("MissionData");
    t.field("id", &MissionData::id);
    t.field("isClear", &MissionData::isClear);
    t.field("count", &MissionData::count);
    t.field("level", &MissionData::level);
    t.field("missionPoint", &MissionData::missionPoint);
    t.field("missionCount", &MissionData::missionCount);
}

}  // namespace game
