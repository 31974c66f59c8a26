// Readers of the records that are only fields: missions and rivals.
#include "game/content/MissionOriginalData.h"
#include "game/content/RecordReader.h"
#include "game/content/RivalOriginalData.h"

namespace game {

MissionOriginalData MissionOriginalData::fromJson(RecordReader& r) {
    MissionOriginalData m;
    m.id = r.key("id");
    m.desc = r.text("desc");
    m.missionType = r.enumValue<MissionType>("missionType");
    m.count = r.curve("count");
    return m;
}

RivalOriginalData RivalOriginalData::fromJson(RecordReader& r) {
    RivalOriginalData rival;
    rival.id = r.key("id");
    rival.name = r.text("name");
    rival.faceSprite = r.text("faceSprite");
    return rival;
}

}  // namespace game
