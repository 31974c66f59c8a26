// The stored fields of the friend and elite mode records.

#include "game/profile/EliteTargetGameData.h"
#include "game/profile/FriendGameData.h"

namespace game {

void describe(eng::TypeBuilder<FriendGameData>& t) {
    t.name("FriendGameData");
    t.field("bgId", &FriendGameData::bgId);
    t.field("targetType", &FriendGameData::targetType);
    t.field("movementFlag", &FriendGameData::movementFlag);
    t.field("targetSize", &FriendGameData::targetSize);
    t.field("windStrength", &FriendGameData::windStrength);
}

// The notifications are run-time subscriptions and have no field here.
void describe(eng::TypeBuilder<EliteTargetGameData>& t) {
    t.name("EliteTargetGameData");
    t.field("bgId", &EliteTargetGameData::bgId);
    t.field("totalScore", &EliteTargetGameData::totalScore);
    t.field("dailyBestScore", &EliteTargetGameData::dailyBestScore);
    t.field("bestScore", &EliteTargetGameData::bestScore);
}

}  // namespace game
