#pragma once
// The named objects of a template that is made inside a scene (the match HUD under the UI):
// when created, and again when it starts (for a group built before the scene's registry), it
// adds its listed objects and the direct children of each anchor to the scene's
// SceneObjectProvider, so the machines and the rules can open them by name.

#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class SceneObjectGroup : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> grabAnchor;
    std::vector<eng::Ref<eng::GameObject>> preparedObjects;

    // False when the scene has no registry (yet).
    bool Join();

protected:
    void onCreate() override;
    void onStart() override;
};

void describe(eng::TypeBuilder<SceneObjectGroup>& t);

}  // namespace game
