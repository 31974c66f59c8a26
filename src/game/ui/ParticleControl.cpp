#include "game/ui/ParticleControl.h"

#include "engine/scene/GameObject.h"

namespace game {

ParticleControl* ParticleControl::of(const eng::GameObject& obj) {
    for (std::size_t i = 0; i < obj.componentCount(); ++i)
        if (auto* p = dynamic_cast<ParticleControl*>(&obj.componentAt(i))) return p;
    return nullptr;
}

}  // namespace game
