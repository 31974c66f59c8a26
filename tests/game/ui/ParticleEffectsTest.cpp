// The particle curves on a stand-in particle system, frame by frame, and renderers put on
// sorting layers when their effects are enabled.

#include <algorithm>
#include <string>
#include <vector>

#include "EffectCases.h"
#include "EffectFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayers.h"
#include "game/ui/ParticleControl.h"
#include "game/ui/VelaParticleEffects.h"

namespace ui_test {
namespace {

// Keeps what it is told; -1 for never set.
class Emitter : public eng::Component, public game::ParticleEmission {
public:
    float rate = -1, speed = -1, size = -1;
    // A count instead of a flag, so a second clear would read 2 where a case expects 1.
    int clears = 0;
    void SetEmissionRate(float perSecond) override { rate = perSecond; }
    void SetStartSpeed(float s) override { speed = s; }
    void SetStartSize(float s) override { size = s; }
    void Clear() override { ++clears; }
};

// One emitter pointer serves the whole table. Each case's setup points it at its own emitter, so
// setup must run before that case's reader, and the cases must run one after another.
TEST_F(EffectTest, ParticleCurvesDriveTheSystemFrameByFrame) {
    Emitter* emitter = nullptr;
    // Rate 0 to 100, speed 0 to 10 and size 0 to 1 over a second.
    auto rated = [&](eng::GameObject& o, bool rate, bool speed, bool size, bool reset) -> game::VelaParticleRateAnim& {
        auto& a = o.AddComponent<game::VelaParticleRateAnim>();
        // The arguments are start time, start value, end time and end value. At 0.25 s a frame the
        // first frame reads 25 and the second 50. Six more go well past the one-second end and
        // read 100, so the last value is held.
        a.rateCrv = eng::Curve::linear(0, 0, 1, 100);
        a.speedCrv = eng::Curve::linear(0, 0, 1, 10);
        a.sizeCrv = eng::Curve::linear(0, 0, 1, 1);
        // The component's flags say what to leave out, so the helper's "use it" arguments are
        // negated here.
        a.dontUseRate = !rate;
        a.dontUseSpeed = !speed;
        a.dontUseSize = !size;
        a.reset = reset;
        return a;
    };
    auto reads = [&] {
        // The pointer is captured by reference and read at each call. The clear count is cast
        // because the expected values are floats.
        return [&] { return Values{emitter->rate, emitter->speed, emitter->size, static_cast<float>(emitter->clears)}; };
    };
    const std::vector<EffectCase> cases{
        {"every flag on by default: nothing is set",
         [&](eng::GameObject& o) -> Reader {
             emitter = &o.AddComponent<Emitter>();
             // A flat curve of 5: if the default flags let the rate through, it would read 5
             // instead of -1.
             o.AddComponent<game::VelaParticleRateAnim>().rateCrv = eng::Curve::linear(0, 5, 1, 5);
             return reads();
         },
         {{3, {-1, -1, -1, 0}}}},
        {"the rate alone, the particles out kept",
         [&](eng::GameObject& o) -> Reader {
             emitter = &o.AddComponent<Emitter>();
             rated(o, true, false, false, false);
             return reads();
         },
         {{1, {25, -1, -1, 0}}, {1, {50, -1, -1, 0}}, {6, {100, -1, -1, 0}}}},
        {"all three, cleared when enabled, on the system of another object",
         [&](eng::GameObject& o) -> Reader {
             auto& other = eng::GameObject::Create("sparks");
             emitter = &other.AddComponent<Emitter>();
             // The object under test has no emitter of its own here, so values can only arrive
             // through ptc. The row of zero frames shows the clear happening on enabling, before a
             // curve sets anything. Two frames later time is 0.5 s, giving 50, 5 and 0.5, and the
             // count is still 1.
             rated(o, true, true, true, true).ptc = &other;
             return reads();
         },
         {{0, {-1, -1, -1, 1}}, {2, {50, 5, 0.5f, 1}}}},
    };
    for (const EffectCase& c : cases)
        runEffectCase(c, idle(c.name), [&](int n, float dt) { frames(n, dt); });
}

TEST_F(EffectTest, ParticleCurvesWithoutASystemSayItOnce) {
    auto& o = idle("lonely");
    auto& a = o.AddComponent<game::VelaParticleRateAnim>();
    // With every flag at its default the component sets nothing, so one value is switched on to
    // give it something to drive.
    a.dontUseSize = false;
    o.SetActive(true);
    frames(3, 0.25f);
    // Three frames run without a system. A message repeated every frame would count 3, and a
    // silent component 0.
    const auto said = std::count_if(log.lines.begin(), log.lines.end(),
                                    [](const std::string& l) { return l.find("no particle system") != std::string::npos; });
    EXPECT_EQ(said, 1);
}

TEST_F(EffectTest, RenderersGoOnTheirSortingLayerWhenEnabled) {
    // The layer list is static and outlives this test, so it is put back at the end. The checks
    // below are EXPECTs, which carry on after a failure; an ASSERT would return early and skip the
    // reset.
    eng::SortingLayers::Set({"Back", "Effect"});
    auto& own = idle("own");
    auto& ownRenderer = own.AddComponent<eng::MeshRenderer>();
    own.AddComponent<game::VelaCanvasToLayer>().sortingLayerName = "Back";

    auto& system = idle("system");
    auto& systemRenderer = system.AddComponent<eng::MeshRenderer>();
    auto& viaSystem = idle("via system");
    auto& p1 = viaSystem.AddComponent<game::VelaParticleToLayer>();
    // The renderer sits on the object named here, while the component's own object has none.
    p1.ptcSystem = &system;
    p1.sortingLayerName = "Effect";

    auto& named = idle("named");
    auto& namedRenderer = named.AddComponent<eng::MeshRenderer>();
    auto& p2 = idle("by reference").AddComponent<game::VelaParticleToLayer>();
    // The renderer is given directly and ptcSystem stays unset, which covers the other way of
    // naming the target.
    p2.psRenderer = &namedRenderer;
    p2.sortingLayerName = "Effect";

    auto& unknown = idle("unknown");
    auto& unknownRenderer = unknown.AddComponent<eng::MeshRenderer>();
    // A layer that was not set above: the renderer stays on "Default" and the log mentions the
    // name.
    unknown.AddComponent<game::VelaCanvasToLayer>().sortingLayerName = "Nowhere";
    auto& bare = idle("bare");
    bare.AddComponent<game::VelaCanvasToLayer>().sortingLayerName = "Back";

    // The objects are enabled only once every field is filled in, since the layer is applied on
    // enabling. The object of p2 was never kept in a variable, so it is reached through its
    // component.
    for (eng::GameObject* o : {&own, &system, &viaSystem, &named, &p2.gameObject(), &unknown, &bare})
        o->SetActive(true);
    EXPECT_EQ(ownRenderer.sortingLayerName(), "Back");
    EXPECT_EQ(systemRenderer.sortingLayerName(), "Effect");
    EXPECT_EQ(namedRenderer.sortingLayerName(), "Effect");
    EXPECT_EQ(unknownRenderer.sortingLayerName(), "Default");
    EXPECT_TRUE(log.saw("Nowhere"));
    EXPECT_TRUE(log.saw("bare: no renderer"));
    eng::SortingLayers::Reset();
}

}  // namespace
}  // namespace ui_test
