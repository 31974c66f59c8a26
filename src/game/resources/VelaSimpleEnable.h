#pragma once
// Switches other objects on or off (as enableTarget says) when it is enabled, when it is
// disabled, or both, as the two flags choose.

#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class VelaSimpleEnable : public eng::Component {
public:
    eng::Ref<eng::GameObject> targetObj;
    std::vector<eng::Ref<eng::GameObject>> targetList;
    bool onEnableExec = true;
    bool onDiableExec = false;
    bool enableTarget = true;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void apply();
};

void describe(eng::TypeBuilder<VelaSimpleEnable>& t);

}  // namespace game
