// State-machine graphs are JSON files of the data folder. A bad graph must be a DataError; a
// good one must have a consistent transition table and must run: it is carried on an object of
// a fresh engine, sent every event it declares and ticked for a few frames.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "QuietLog.h"
#include "engine/base/Errors.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

// Every name the graph declares must find its own index, every transition a real state.
void checkTables(const eng::FsmGraph& graph) {
    const int states = static_cast<int>(graph.states().size());
    const int events = static_cast<int>(graph.events().size());
    if (states < 1 || graph.startState() < 0 || graph.startState() >= states) std::abort();
    if (graph.findEvent(eng::kFinishedName) != eng::kFinishedEvent) std::abort();
    for (int e = 0; e < events; ++e)
        if (graph.findEvent(graph.events()[static_cast<std::size_t>(e)]) != e) std::abort();
    for (int s = 0; s < states; ++s) {
        if (graph.findState(graph.states()[static_cast<std::size_t>(s)].name) != s) std::abort();
        for (int e = 0; e < events; ++e) {
            const int to = graph.target(s, e);
            if (to < -1 || to >= states) std::abort();
        }
    }
    for (std::size_t v = 0; v < graph.variables().size(); ++v)
        if (graph.findVariable(graph.variables()[v].name) != static_cast<int>(v)) std::abort();
}

void run(const std::shared_ptr<const eng::FsmGraph>& graph) {
    eng::Engine engine;
    auto& carrier = eng::GameObject::Create("storyboard");
    auto& component = carrier.AddComponent<eng::StateMachineComponent>(graph);
    if (!component.machine()) std::abort();
    engine.tick(0.1f);
    for (int round = 0; round < 2; ++round) {
        for (const std::string& event : graph->events()) {
            eng::StateMachineComponent::sendEvent("storyboard", event);
            engine.tick(0.25f);
        }
        component.ReturnToPrevious();
        engine.tick(1.0f);
    }
    if (component.machine()->activeState() < 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_log::quiet();  // parse() registers the built-in actions itself
    std::shared_ptr<const eng::FsmGraph> graph;
    try {
        graph =
            eng::FsmGraph::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const eng::DataError&) {
        return 0;
    }
    checkTables(*graph);
    run(graph);
    return 0;
}
