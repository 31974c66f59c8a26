/*
 * Loads scene 0 when no object carries the start scene's tag, and otherwise leaves the current
 * scene alone.
 */
#include "game/startup/JumpTo0Scene.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/content/LoaderComponents.h"

namespace game {

void JumpTo0Scene::onCreate() {
    if (eng::GameObject::FindWithTag(kStartSceneTag)) return;
    eng::Engine::current().scenes().LoadScene(0);
}

void describe(eng::TypeBuilder<JumpTo0Scene>& t) {
    t.name("JumpTo0Scene");
}

}  // namespace game
