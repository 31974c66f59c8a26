#pragma once
// The centre marker of a target face (an object tagged "TargetCenter"), and where a target that
// places itself stands.

#include <array>

#include "engine/scene/Component.h"

namespace eng {
class Transform;
}

namespace game {

struct TargetCenter {
    // The marker of the target nearest to the shooter (smallest world z); null when none.
    static eng::Transform* GetTargetCenter();
};

// A target that sets its own distance by season and round, and makes itself the current target.
class TargetPosition : public eng::Component {
public:
    std::array<float, 4> seasonDist{18, 50, 70, 90};
    std::array<float, 4> roundDist{0.4f, 0.4f, 0.4f, 1.0f};

    // The z it takes for that mode, season and round.
    float DistanceFor(bool duel, int season, int round) const;

protected:
    void onEnable() override;
};

void describe(eng::TypeBuilder<TargetPosition>& t);

}  // namespace game
