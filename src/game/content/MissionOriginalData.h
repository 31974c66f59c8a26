#pragma once
// One mission kind: what a single-mode round's mission asks for, its description format and
// the curve that turns a round's level into the size of the goal.

#include <string>

#include "engine/base/Curve.h"
#include "game/content/ContentEnums.h"
#include "game/content/Registry.h"

namespace game {

class RecordReader;

struct MissionOriginalData {
    std::string id;
    std::string desc;  // localization key of the description format
    MissionType missionType = MissionType::None;
    eng::Curve count;  // goal as a ratio of the round's shots, by level

    static inline RecordDict<std::string, MissionOriginalData> dict;
    static inline RecordList<MissionOriginalData> list;  // registration order; missions are drawn by index

    static const MissionOriginalData* Find(const std::string& id) { return FindRecord(dict, id); }
    static void ClearRegistry() {
        dict.clear();
        list.clear();
    }

    static MissionOriginalData fromJson(RecordReader& r);
};

}  // namespace game
