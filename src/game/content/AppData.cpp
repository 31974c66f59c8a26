/*
 * Builds the tuning record from a reader in a single pass and looks up font rows in it afterwards.
 * fromJson fills a local AppData field by field, gives nested objects and lists to callbacks that
 * write into that same local, and returns it by value. GetLocalData then searches the rows in the
 * order they were read.
 */
#include "game/content/AppData.h"

#include "game/content/Localization.h"
#include "game/content/RecordReader.h"

namespace game {

// Localization::SameLanguage decides the match and the first row it accepts wins, so row order
// matters. The pointer leads into localData and holds until that vector changes or the record is
// gone.
const LocalData* AppData::GetLocalData(const std::string& localCode) const {
    for (const auto& row : localData)
        if (Localization::SameLanguage(row.localCode, localCode)) return &row;
    return nullptr;
}

AppData AppData::fromJson(RecordReader& r) {
    AppData a;
    // The position in the list is the level, so entry 3 belongs to level 3.
    for (float v : r.numberList("scoreBonusByLevel", kLevelCount))
        a.scoreBonusByLevel.emplace_back(v);
    for (int v : r.integerList("reqWinPerLevel", kLevelCount))
        a.reqWinPerLevel.emplace_back(v);
    a.dcRate = r.number("dcRate");
    a.arrowRefillCost = r.cost("arrowRefillCost");
    a.scoreAddBonusCost = r.cost("scoreAddBonusCost");
    a.zoomScopeCost = r.cost("zoomScopeCost");
    a.bigTargetBonusCost = r.cost("bigTargetBonusCost");
    a.rivalTierToDist = r.rangeCurve("rivalTierToDist");
    a.targetScalePerDist = r.curve("targetScalePerDist");
    a.camFOVPerTargetDist = r.curve("camFOVPerTargetDist");
    a.huntingMissionCountRatioPerLevel = r.curve("huntingMissionCountRatioPerLevel");
    r.object("friendTargetMoveStat",
             [&](RecordReader& o) { a.friendTargetMoveStat = TargetMoveStat::fromJson(o); });
    r.object("eliteTargetMoveStat",
             [&](RecordReader& o) { a.eliteTargetMoveStat = TargetMoveStat::fromJson(o); });
    a.eliteTargetScalePerShotCount = r.curve("eliteTargetScalePerShotCount");
    a.eliteContinueCost = r.cost("eliteContinueCost");
    r.objectList("localData", [&](RecordReader& o, std::size_t) {
        LocalData row;
        row.localCode = o.key("localCode");
        row.font = o.key("font");
        row.defaultFontScale = o.number("defaultFontScale");
        row.defaultLineSpacing = o.number("defaultLineSpacing");
        a.localData.push_back(row);
    });
    a.attRewardList = r.costList("attRewardList", kMinAttendanceDays);
    return a;
}

}  // namespace game
