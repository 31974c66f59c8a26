// What one frame of the scene core costs: 2,000 objects with two updating components each,
// the shape of a busy match scene; and what copying a template and destroying the copies costs.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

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

// A template of five objects and four components with plain fields and inner references,
// the size of an arrow or a pop-up: 1,000 copies made, started and destroyed per iteration.
class Part : public eng::Component {
public:
    float weight = 1;
    int slot = 0;
    std::string label;
};

class Link : public eng::Component {
public:
    eng::Ref<eng::GameObject> target;
    eng::Ref<Part> part;
    std::vector<eng::Ref<eng::GameObject>> stops;
};

void describe(eng::TypeBuilder<Part>& t) {
    t.name("BenchPart");
    t.field("weight", &Part::weight);
    t.field("slot", &Part::slot);
    t.field("label", &Part::label);
}

void describe(eng::TypeBuilder<Link>& t) {
    t.name("BenchLink");
    t.field("target", &Link::target);
    t.field("part", &Link::part);
    t.field("stops", &Link::stops);
}

constexpr const char* kTemplate = R"({
  "name": "Arrow", "tag": "Arrow", "layer": 3,
  "components": [
    {"type": "BenchPart", "fields": {"weight": 2.5, "slot": 1, "label": "shaft"}},
    {"type": "BenchLink", "fields": {"target": {"ref": "tip"}, "part": {"ref": "tip"},
                                     "stops": [{"ref": "/Arrow/Fletching"}, {"ref": "tip"}]}}
  ],
  "children": [
    {"name": "Fletching", "transform": {"localPosition": [0, 0, -0.4]}},
    {"name": "Shaft", "children": [
      {"id": "tip", "name": "Tip", "transform": {"localPosition": [0, 0, 0.4]},
       "components": [{"type": "BenchPart", "fields": {"weight": 0.5, "label": "tip"}}]}
    ]},
    {"name": "Trail", "active": false, "components": [{"type": "BenchPart"}]}
  ]
})";

void InstanceAndDestroy(benchmark::State& state) {
    eng::Engine engine;
    eng::registerTypes<Part, Link>();
    const auto arrow = eng::Template::fromJson(nlohmann::json::parse(kTemplate), "arrow.json");
    const int copies = static_cast<int>(state.range(0));
    std::vector<eng::GameObject*> made(static_cast<std::size_t>(copies));
    for (auto _ : state) {
        for (auto& m : made)
            m = &arrow.Instantiate();
        for (auto* m : made)
            eng::Destroy(m);
        engine.tick(1.0f / 60);  // the starts, then the destroys
    }
    state.SetItemsProcessed(state.iterations() * copies);
}
BENCHMARK(InstanceAndDestroy)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
