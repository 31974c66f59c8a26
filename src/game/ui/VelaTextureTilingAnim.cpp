/*
 * Moves a texture offset a little each frame and hands it to the mesh renderer, which onEnable
 * looks up on the own object when none was set.
 */
#include "game/ui/VelaTextureTilingAnim.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

void VelaTextureTilingAnim::onEnable() {
    currentOffset = {0, 0};
    if (!render) render = gameObject().GetComponent<eng::MeshRenderer>();
}

void VelaTextureTilingAnim::onUpdate() {
    const float dt = eng::Engine::current().time().smoothDeltaTime();
    currentOffset += speed * dt;
    // fmod keeps the sign of the offset: 1.02 becomes 0.02, while a negative speed takes -1.02 to
    // -0.02.
    currentOffset = {std::fmod(currentOffset.x, 1.0f), std::fmod(currentOffset.y, 1.0f)};
    if (auto* r = render.get()) r->setMainTextureOffset(currentOffset);
}

void describe(eng::TypeBuilder<VelaTextureTilingAnim>& t) {
    t.name("VelaTextureTilingAnim");
    t.field("render", &VelaTextureTilingAnim::render);
    t.field("speed", &VelaTextureTilingAnim::speed);
    t.field("currentOffset", &VelaTextureTilingAnim::currentOffset).notStored();
}

}  // namespace game
