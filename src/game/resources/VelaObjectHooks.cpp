/*
 * Finds an object's hooks by trying a dynamic_cast on its components in index order.
 */
#include "game/resources/VelaObjectHooks.h"

#include "engine/scene/GameObject.h"

namespace game {

VelaObjectHooks* VelaObjectHooks::of(const eng::GameObject& obj) {
    for (std::size_t i = 0; i < obj.componentCount(); ++i)
        if (auto* hooks = dynamic_cast<VelaObjectHooks*>(&obj.componentAt(i))) return hooks;
    return nullptr;
}

}  // namespace game
