// What one frame of the scene core costs: 2,000 objects with two updating components each,
// the shape of a busy match scene.

#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

class Spinner : public eng::Component {
public:
    float angle = 0;

protected:
    void onUpdate() override { angle += 1.0f; }
};

class Counter : public eng::Component {
public:
    int ticks = 0;

protected:
    void onUpdate() override { ++ticks; }
};

void OneFrame(benchmark::State& state) {
    eng::Engine engine;
    const int objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i) {
        auto& o = eng::GameObject::Create("Object");
        o.AddComponent<Spinner>();
        o.AddComponent<Counter>();
    }
    engine.tick(1.0f / 60);  // the starts
    for (auto _ : state)
        engine.tick(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * objects * 2);
}
BENCHMARK(OneFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same frame while a few routines wait and a few objects come and go each frame.
void OneFrameWithChurn(benchmark::State& state) {
    eng::Engine engine;
    auto wait = []() -> eng::Routine {
        for (;;)
            co_await eng::NextFrame{};
    };
    for (int i = 0; i < 2000; ++i) {
        auto& o = eng::GameObject::Create("Object");
        o.AddComponent<Spinner>();
        auto& c = o.AddComponent<Counter>();
        if (i % 20 == 0) c.StartCoroutine(wait());
    }
    engine.tick(1.0f / 60);
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i)
            eng::Destroy(eng::GameObject::Create("Temp").AddComponent<Spinner>().gameObject());
        engine.tick(1.0f / 60);
    }
}
BENCHMARK(OneFrameWithChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
