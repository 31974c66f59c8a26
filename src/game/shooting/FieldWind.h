#pragma once
// The wind as the field shows it: flags that swing around a heading set by the wind's strength,
// faster and wider the stronger it blows, and a sky dome that turns with it. Both follow
// GameData.OnWindChange while enabled and stay still without the data singleton.

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"
#include "game/shooting/MatchLink.h"

namespace game {

class FlagWindMove : public eng::Component {
public:
    eng::Curve rippleAnim;
    eng::Curve anglePerStrength;
    bool isStart = false;
    float currentWindStrength = 0;
    float startTime = 0;

    void UpdateWind();
    // The heading of the flag at game time t.
    float HeadingAt(float t) const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    MatchEventLink wind_;
};

class SkyWindSpin : public eng::Component {
public:
    float windSpeed = 0;
    // Degrees per second per unit of wind.
    float speed = 0.2f;

    void UpdateWind();

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    MatchEventLink wind_;
};

void describe(eng::TypeBuilder<FlagWindMove>& t);
void describe(eng::TypeBuilder<SkyWindSpin>& t);

}  // namespace game
