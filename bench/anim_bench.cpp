// What animation costs per frame: animators whose clips drive three Transform values each (the
// slow kind: one component of a vector, so each write also reads), with an event per loop, and
// tweens moving objects.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

// Both benchmarks fill a scene with state.range(0) objects before the timed loop, so only
// AnimationSystem::animate at a 1/60 s step is measured. The animators all share the one const
// controller built here, while each moving object gets a tween of its own. The engine is declared
// first because the animation system is constructed on it and must be destroyed before it.
std::shared_ptr<const eng::AnimatorController> threeTracks() {
    auto track = [](const char* field, int index, float to) {
        return eng::PropertyTrack{"", "Transform", field, index, eng::Curve::linear(0, 0, 1, to)};
    };
    auto clip = std::make_shared<const eng::AnimationClip>(
        "bob", 1.0f, eng::AnimWrap::Loop,
        std::vector<eng::PropertyTrack>{track("localPosition", 1, 2), track("localEulerAngles", 1, 360),
                                        track("localScale", 0, 2)},
        std::vector<eng::AnimationEvent>{{0.5f, "NoReceiver", {}}});
    eng::AnimatorLayer layer{"Base", {eng::AnimatorState{"bob", 0, clip, 1, {}}}, {}, 0};
    return std::make_shared<const eng::AnimatorController>(std::vector<eng::AnimatorParameter>{},
                                                           std::vector<eng::AnimatorLayer>{layer});
}

void AnimatorsOfThreeTracks(benchmark::State& state) {
    eng::Engine engine;
    eng::AnimationSystem animation(engine);
    const auto controller = threeTracks();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& o = eng::GameObject::Create("Animated " + std::to_string(i));
        // The clip's position track drives component 1 alone, so the x given here keeps the
        // objects apart while they animate.
        o.transform().setLocalPosition({static_cast<float>(i), 0, 0});
        auto& animator = o.AddComponent<eng::Animator>();
        animator.setController(controller);
        // With 500 animators the start phases lie 0.002 apart, so a 1/60 step carries about 8 of
        // them past the event at 0.5 in each frame, instead of all 500 in the same one.
        animator.Play("bob", 0, static_cast<float>(i) / static_cast<float>(count));  // spread over the loop
    }
    for (auto _ : state)
        animation.animate(1.0f / 60);
    // One item is one animator for one frame, covering its three tracks together.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(AnimatorsOfThreeTracks)->Arg(500)->Unit(benchmark::kMicrosecond);

void Tweens(benchmark::State& state) {
    eng::Engine engine;
    eng::AnimationSystem animation(engine);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& o = eng::GameObject::Create("Tweened " + std::to_string(i));
        // Targets differ in z, from {0, 1, 0} to {0, 1, 499} for 500 objects.
        eng::Tween::Move(o.transform(), {0, 1, static_cast<float>(i)}, 1,
                         {.ease = eng::Ease::InOutSine, .loops = -1, .loop = eng::TweenLoop::PingPong});
    }
    for (auto _ : state)
        animation.animate(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(Tweens)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
