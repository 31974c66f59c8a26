#include "game/startup/GCCollection.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/resources/VelaResources.h"

namespace game {

void GCCollection::onEnable() {
    VelaResources::UnloadAllCache();
    // Freed memory goes back at once in C++: there is no collector to run after this.
    VelaResources::UnloadUnusedAssets();
}

void describe(eng::TypeBuilder<GCCollection>& t) {
    t.name("GCCollection");
}

}  // namespace game
