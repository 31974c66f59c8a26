/*
 * Runs a timed spawning schedule as a coroutine. onEnable checks the settings, loads the templates
 * once and hands them to schedule, which calls spawnOne for each copy and waits in between. Each
 * copy draws its own point and template from the shared random generator and is made through
 * PoolUtility.
 */
#include "game/resources/SpawnInterval.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Rng.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/resources/PoolUtility.h"
#include "game/resources/SpawnArea.h"
#include "game/resources/VelaResources.h"

namespace game {

void SpawnInterval::onEnable() {
    // An object enabled this early gets no schedule later by itself; it has to be enabled again.
    if (eng::Engine::current().time().time() < kStartupQuiet) return;
    // Ends a run still in progress, so that two schedules never overlap.
    StopAllCoroutines();
    if (numOfItem <= 0 || repeatCount <= 0) return;
    auto entities = templates();
    if (entities.empty()) {
        eng::log::error(gameObject().name() + ": SpawnInterval has no template to spawn");
        return;
    }
    if (!spawnArea) {
        eng::log::error(gameObject().name() + ": SpawnInterval has no spawn area");
        return;
    }
    StartCoroutine(schedule(std::move(entities)));
}

void SpawnInterval::onDisable() {
    StopAllCoroutines();
}

std::vector<std::shared_ptr<const eng::Template>> SpawnInterval::templates() const {
    std::vector<std::shared_ptr<const eng::Template>> out;
    for (const auto& path : spawnEntity) {
        try {
            out.push_back(eng::Template::load(path, VelaResources::files()));
        } catch (const std::exception& e) {
            eng::log::error(gameObject().name() + ": SpawnInterval cannot use \"" + path + "\": " + e.what());
        }
    }
    return out;
}

void SpawnInterval::spawnOne(const std::vector<std::shared_ptr<const eng::Template>>& entities) {
    if (!spawnArea) return;  // the area went with its object
    const glm::vec3 at = getRandomPosFromCollider(*spawnArea);
    // The list is not empty here: onEnable starts no schedule without a template.
    const auto& templ = entities[static_cast<std::size_t>(
        eng::Rng::shared().range(0, static_cast<int>(entities.size())))];
    PoolUtility::Spawn(spawnPoolName, templ, at, glm::quat(1, 0, 0, 0));
}

// Taken by value so the coroutine's own frame keeps the templates alive; onEnable has long
// returned when it resumes.
eng::Routine SpawnInterval::schedule(std::vector<std::shared_ptr<const eng::Template>> entities) {
    // Even with a zero startDelay nothing is spawned from within onEnable.
    co_await eng::NextFrame{};
    co_await eng::WaitForSeconds(startDelay);
    for (int r = 0; r < repeatCount; ++r) {
        for (int i = 0; i < numOfItem; ++i) {
            spawnOne(entities);
            co_await eng::WaitForSeconds(intervalOfSpawn);
        }
        // The wait after a group's last copy comes on top of this one. With 3 items, 2 groups, an
        // interval of 1 and a repeat interval of 5, copies come at about 0, 1, 2, then 8, 9 and 10
        // seconds after the first.
        if (r + 1 < repeatCount) co_await eng::WaitForSeconds(repeatInterval);
    }
}

void describe(eng::TypeBuilder<SpawnInterval>& t) {
    using S = SpawnInterval;
    t.name("SpawnInterval");
    t.field("numOfItem", &S::numOfItem);
    t.field("startDelay", &S::startDelay);
    t.field("intervalOfSpawn", &S::intervalOfSpawn);
    t.field("repeatCount", &S::repeatCount);
    t.field("repeatInterval", &S::repeatInterval);
    t.field("spawnArea", &S::spawnArea);
    t.field("spawnEntity", &S::spawnEntity);
    t.field("spawnPoolName", &S::spawnPoolName);
}

}  // namespace game
