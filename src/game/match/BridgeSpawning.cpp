/*
 * Holds one raw pointer for each of two spawner types, null until installed; installing again
 * replaces it, and nothing here deletes the object.
 */
#include "game/match/BridgeSpawning.h"

namespace game {

namespace {
TemplateSpawner* templates = nullptr;
PoolSpawner* pools = nullptr;
}  // namespace

TemplateSpawner* TemplateSpawner::current() {
    return templates;
}
void TemplateSpawner::install(TemplateSpawner* spawner) {
    templates = spawner;
}

PoolSpawner* PoolSpawner::current() {
    return pools;
}
void PoolSpawner::install(PoolSpawner* spawner) {
    pools = spawner;
}

}  // namespace game
