// What physics costs: one fixed step of a field with a tumbling can pile and arrows in flight,
// with the substeps cans need, and ray casts into a field of targets.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

// Boxes made here get a collider but no Rigidbody, so they stay static unless the caller adds one,
// as the can pile does. The pile benchmark times a physics step plus the dispatch of its contacts,
// and its scene carries over from one iteration to the next. The ray benchmark never steps the
// world and times single casts.
eng::GameObject& box(glm::vec3 position, glm::vec3 size) {
    auto& o = eng::GameObject::Create("Box");
    o.transform().setPosition(position);
    o.AddComponent<eng::BoxCollider>().setSize(size);
    return o;
}

// Cans in a pyramid of state.range(0) rows, knocked over by arrows, plus static targets.
void FixedStepOfAPile(benchmark::State& state) {
    eng::Engine engine;
    eng::PhysicsWorld physics(engine);
    // The slab is 1 thick and centred at -0.5, which puts its top at y = 0.
    box({0, -0.5f, 0}, {100, 1, 100});
    for (int i = 0; i < 20; ++i)
        box({static_cast<float>(i) * 3 - 30, 1, 30}, {2, 2, 0.1f})
            .GetComponent<eng::Collider>()
            ->setIsTrigger(true);
    const int rows = static_cast<int>(state.range(0));
    // Four rows give 4 + 3 + 2 + 1 = 10 cans, ten rows give 55.
    int cans = 0;
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < rows - row; ++i, ++cans) {
            // Centres each row on x = 0: with 4 rows the lowest runs from -0.315 to 0.315, the
            // next from -0.21 to 0.21. The 0.21 spacing leaves 0.01 between cans.
            const float x = (static_cast<float>(i) - static_cast<float>(rows - row - 1) * 0.5f) * 0.21f;
            auto& can = box({x, 0.1f + static_cast<float>(row) * 0.2f, 20}, {0.2f, 0.2f, 0.2f});
            can.GetComponent<eng::Collider>()->setRollingFriction(0.03f);
            can.AddComponent<eng::Rigidbody>().setAngularDrag(0.5f);
        }
    for (int i = 0; i < 3; ++i) {
        auto& arrow = eng::GameObject::Create("Arrow");
        arrow.transform().setPosition({static_cast<float>(i) * 0.2f - 0.2f, 0.3f, 0});
        arrow.AddComponent<eng::SphereCollider>().setRadius(0.02f);
        auto& rb = arrow.AddComponent<eng::Rigidbody>();
        // At 60 along z an arrow covers 1.2 per 0.02 step, six times a can's depth, so discrete
        // checks could skip the pile.
        rb.setCollisionDetectionMode(eng::CollisionDetectionMode::Continuous);
        rb.setVelocity({0, 2, 60});
    }
    for (auto _ : state) {
        physics.physicsStep(0.02f);
        physics.dispatchContacts();
    }
    state.SetItemsProcessed(state.iterations() * cans);
}
BENCHMARK(FixedStepOfAPile)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

void RaycastIntoTargets(benchmark::State& state) {
    eng::Engine engine;
    eng::PhysicsWorld physics(engine);
    for (int i = 0; i < 200; ++i)
        box({static_cast<float>(i % 20) * 3 - 30, 1, 10 + static_cast<float>(i / 20) * 5}, {2, 2, 0.5f});
    float x = -30;
    for (auto _ : state) {
        benchmark::DoNotOptimize(physics.Raycast({x, 1, 0}, {0, 0, 1}, 100));
        // Origins run from -30 to 30.2 and restart, so rays meet both targets and the gaps between
        // columns.
        x = x > 30 ? -30 : x + 0.7f;
    }
}
BENCHMARK(RaycastIntoTargets)->Unit(benchmark::kMicrosecond);

}  // namespace
