#pragma once
// The three ways a target takes its size before each shot, each a uniform scale of its own
// object: by distance (larger while the target-enlarger bonus runs), by the elite shot count,
// and by the friend game's size setting. UpdateTargetScale runs at the first frame and whenever
// the match broadcasts it by name. The friend scaler acts in friend games only, so a target
// template can carry it after the distance scaler, which it then overrides.

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class TargetScalePerDist : public eng::Component {
public:
    void UpdateTargetScale();

protected:
    void onStart() override { UpdateTargetScale(); }
};

class TargetScalePerShotCount : public eng::Component {
public:
    float standardScale = 1;
    void UpdateTargetScale();

protected:
    void onStart() override { UpdateTargetScale(); }
};

class TargetScaleInFriendGame : public eng::Component {
public:
    // By the friend game's target size setting 0, 1, 2.
    std::vector<float> scalePerSize{1.5f, 1.0f, 0.75f};
    void UpdateTargetScale();

protected:
    void onStart() override { UpdateTargetScale(); }
};

void describe(eng::TypeBuilder<TargetScalePerDist>& t);
void describe(eng::TypeBuilder<TargetScalePerShotCount>& t);
void describe(eng::TypeBuilder<TargetScaleInFriendGame>& t);

}  // namespace game
