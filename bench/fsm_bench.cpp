// How long events take through a machine of the game's size: 50 states in a ring, each running
// two actions (a variable write and a wait), one "NEXT" event per step. One iteration sends
// 10,000 events by name.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachine.h"

namespace {

constexpr int kStates = 50;
constexpr int kEvents = 10000;

std::string ringGraph() {
    std::string json = R"({"events": ["NEXT"], "variables": {"step": {"type": "int"}}, "states": [)";
    for (int i = 0; i < kStates; ++i) {
        if (i) json += ",";
        json += R"({"name": "s)" + std::to_string(i) + R"(", "actions": [)" +
                R"({"action": "SetVariable", "variable": "step", "value": )" + std::to_string(i) + "}," +
                R"({"action": "WaitSeconds", "seconds": 1000}],)" + R"("transitions": {"NEXT": "s)" +
                std::to_string((i + 1) % kStates) + R"("}})";
    }
    return json + "]}";
}

void TenThousandEventsThroughFiftyStates(benchmark::State& state) {
    eng::StateMachine machine(eng::FsmGraph::parse(ringGraph(), "ring.json"));
    machine.start();
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i)
            machine.sendEvent("NEXT");
        benchmark::DoNotOptimize(machine.activeState());
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(TenThousandEventsThroughFiftyStates)->Unit(benchmark::kMillisecond);

// The same with a frame between events, as a game sends them: every unfinished action updates.
void TenThousandEventsWithAFrameEach(benchmark::State& state) {
    eng::StateMachine machine(eng::FsmGraph::parse(ringGraph(), "ring.json"));
    machine.start();
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) {
            machine.update(0.016f, 0.016f);
            machine.sendEvent("NEXT");
        }
        benchmark::DoNotOptimize(machine.activeState());
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(TenThousandEventsWithAFrameEach)->Unit(benchmark::kMillisecond);

}  // namespace
