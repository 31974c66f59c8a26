#pragma once
// The single round panel's mission list: one star and one description line per mission of the
// current round, the star lit once the mission is cleared. It follows OnMissionStepChange while
// enabled, so a mission cleared while the panel is up lights its star at once.

#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace game {

class MissionSlot : public eng::Component {
public:
    std::vector<eng::Ref<eng::Transform>> missionCompleteStar;
    std::vector<eng::Ref<eng::Text>> missionDescText;

    void Refresh();

protected:
    void onEnable() override;
    void onDisable() override;
};

void describe(eng::TypeBuilder<MissionSlot>& t);

}  // namespace game
