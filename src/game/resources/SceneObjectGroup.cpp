/*
 * Registers this component's objects with the scene's registry by running Join at creation and
 * again at start. Both runs end in the provider's InsertObject, which skips an object already
 * listed under its name, so the second adds just what the first did not.
 */
#include "game/resources/SceneObjectGroup.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/resources/SceneObjectProvider.h"

namespace game {

bool SceneObjectGroup::Join() {
    SceneObjectProvider* named = SceneObjectProvider::Instance();
    if (!named) return false;
    named->InsertObjectList(preparedObjects);
    // The anchor itself is not entered, nor anything deeper than its direct children.
    for (const auto& anchor : grabAnchor)
        if (anchor) named->InsertObjectList(anchor->transform().childObjects());
    return true;
}

void SceneObjectGroup::onCreate() {
    Join();
}

void SceneObjectGroup::onStart() {
    // Registering twice is harmless; never registering leaves the objects unreachable.
    if (!Join())
        eng::log::warning("SceneObjectGroup " + gameObject().name() +
                          ": the scene has no SceneObjectProvider");
}

void describe(eng::TypeBuilder<SceneObjectGroup>& t) {
    t.name("SceneObjectGroup");
    t.field("grabAnchor", &SceneObjectGroup::grabAnchor);
    t.field("preparedObjects", &SceneObjectGroup::preparedObjects);
    t.method("Join", &SceneObjectGroup::Join);
}

}  // namespace game
