#pragma once
// One mission of a single-mode round, as the profile stores it: which kind it is, whether it is
// cleared, the progress of the current attempt and the goal drawn for it.

#include <string>

#include "engine/base/Protected.h"
#include "engine/reflect/ObjectStream.h"

namespace game {

struct MissionData {
    std::string id;  // MissionOriginalData id; empty for a mission made without a kind
    bool isClear = false;
    eng::Protected<int> count = 0;  // progress of the current attempt
    eng::Protected<int> level = 0;  // carried along; no rule sets it
    eng::Protected<int> missionPoint = 0;
    eng::Protected<int> missionCount = 0;

    MissionData() = default;
    // A mission of the kind at position `order` of MissionOriginalData::list, its goal drawn from
    // the shared generator for `level` and a round of `fullShotCount` shots. An order outside the
    // list gives an empty mission.
    MissionData(int order, int level, int fullShotCount);

    void Init();
    void ResetCount() { count = 0; }
};

void describe(eng::TypeBuilder<MissionData>& t);

}  // namespace game
