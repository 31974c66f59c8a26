#pragma once
// A field piece that plays an animation whenever an arrow hits (GameData.OnArrowHitTarget).

#include <string>

#include "engine/scene/Component.h"
#include "game/shooting/MatchLink.h"

namespace game {

class ArrowHitAndAnim : public eng::Component {
public:
    std::string animName = "hit";
    void PlayHit();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    MatchEventLink hit_;
};

void describe(eng::TypeBuilder<ArrowHitAndAnim>& t);

}  // namespace game
