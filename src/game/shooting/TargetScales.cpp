/*
 * Each UpdateTargetScale reads the live match data, returns without touching the transform when
 * there is none or the mode is not its own, and otherwise sets one factor on x, y and z. The
 * distance and shot-count scalers split on elite mode, so they do not both write in one match. The
 * friend scaler shares its mode with the distance scaler, so whichever of those two runs last
 * decides the size.
 */
#include "game/shooting/TargetScales.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/VelaConst.h"
#include "game/profile/UserData.h"
#include "game/shooting/MatchLink.h"

namespace game {

namespace {

void setUniformScale(eng::Component& c, float s) {
    c.transform().setLocalScale({s, s, s});
}

}  // namespace

void TargetScalePerDist::UpdateTargetScale() {
    DataClass* data = DataClass::Instance();
    // The elite game sizes the same target by its shot count instead.
    if (!data || data->gameData.gameMode == VelaGameMode::elite) return;
    const float bonus = data->IsEnlargerBonusTime() ? VelaConst::enlargetScale : 1.0f;
    // The curve is read at the target's world z. The scale is set outright, not multiplied onto
    // the old one, so repeated calls do not compound and the bonus drops out at the first call
    // after it ends.
    setUniformScale(*this, data->appData.targetScalePerDist.evaluate(transform().position().z) * bonus);
}

void TargetScalePerShotCount::UpdateTargetScale() {
    DataClass* data = DataClass::Instance();
    if (!data || data->gameData.gameMode != VelaGameMode::elite) return;
    const float shots = static_cast<float>(static_cast<int>(data->gameData.currentShotCount));
    setUniformScale(*this, data->appData.eliteTargetScalePerShotCount.evaluate(shots) * standardScale);
}

void TargetScaleInFriendGame::UpdateTargetScale() {
    DataClass* data = DataClass::Instance();
    // Outside friend games the target keeps the size its other scaler gave it.
    if (!data || !data->userData() || scalePerSize.empty() || data->gameData.gameMode != VelaGameMode::friend_)
        return;
    // A stored setting outside the table takes its nearest end rather than reading past it.
    const int size =
        std::clamp(data->userData()->friendGameData.targetSize, 0, static_cast<int>(scalePerSize.size()) - 1);
    // With the default table a stored 5 becomes index 2 and scale 0.75, and -1 becomes index 0 and
    // 1.5. The return on an empty table keeps the clamp's upper bound from falling to -1, below
    // its lower bound, which std::clamp does not allow.
    setUniformScale(*this, scalePerSize[static_cast<std::size_t>(size)]);
}

void describe(eng::TypeBuilder<TargetScalePerDist>& t) {
    t.name("TargetScalePerDist");
    t.method("UpdateTargetScale", &TargetScalePerDist::UpdateTargetScale);
}

void describe(eng::TypeBuilder<TargetScalePerShotCount>& t) {
    t.name("TargetScalePerShotCount");
    t.field("standardScale", &TargetScalePerShotCount::standardScale);
    t.method("UpdateTargetScale", &TargetScalePerShotCount::UpdateTargetScale);
}

void describe(eng::TypeBuilder<TargetScaleInFriendGame>& t) {
    t.name("TargetScaleInFriendGame");
    t.field("scalePerSize", &TargetScaleInFriendGame::scalePerSize);
    t.method("UpdateTargetScale", &TargetScaleInFriendGame::UpdateTargetScale);
}

}  // namespace game
