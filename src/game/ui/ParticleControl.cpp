/*
 * Finds a particle interface on an object by testing its components in order.
 */
#include "game/ui/ParticleControl.h"

#include "engine/scene/GameObject.h"

namespace game {

namespace {

template <typename Interface>
Interface* firstOf(const eng::GameObject& obj) {
    // A cast is needed because the interfaces do not derive from the component type; children are
    // not searched.
    for (std::size_t i = 0; i < obj.componentCount(); ++i)
        if (auto* p = dynamic_cast<Interface*>(&obj.componentAt(i))) return p;
    return nullptr;
}

}  // namespace

ParticleControl* ParticleControl::of(const eng::GameObject& obj) { return firstOf<ParticleControl>(obj); }

ParticleEmission* ParticleEmission::of(const eng::GameObject& obj) { return firstOf<ParticleEmission>(obj); }

}  // namespace game
