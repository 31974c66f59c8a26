#pragma once
// Put in every play scene: opened on its own, without the start scene's managers (no object
// tagged "StartScene" anywhere), the game goes to the start scene (build index 0) at once.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace game {

class JumpTo0Scene : public eng::Component {
protected:
    void onCreate() override;
};

void describe(eng::TypeBuilder<JumpTo0Scene>& t);

}  // namespace game
