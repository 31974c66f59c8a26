#pragma once
// Put on an object a scene enables after a heavy screen: each time it is enabled, the resource
// cache lets go of everything it holds and the engine frees the loaded files nobody uses.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace game {

class GCCollection : public eng::Component {
protected:
    void onEnable() override;
};

void describe(eng::TypeBuilder<GCCollection>& t);

}  // namespace game
