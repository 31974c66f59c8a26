// Sprites and materials run by real frames: a sprite's colour and picture along their curves,
// the material flash of a list of renderers, and the pieces of a fragment dressed in one
// material; the materials are the data folder's own.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "EffectCases.h"
#include "EffectFixture.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/VelaColorAnims.h"
#include "game/ui/VelaMaterialSwaps.h"
#include "game/ui/VelaSequenceAnims.h"

namespace ui_test {
namespace {

// Drives sprite and material components with engine frames and reads the result off the renderers,
// as a colour, a picture or just the red channel. The first test is a table: each case has a
// builder that sets up an object and returns a Reader, followed by steps of frames, expected
// values and sometimes an action. The other tests each hold one rule, such as own materials coming
// back on enabling, a failed load being logged, or a bad index being refused without effect.
const eng::Curve kRamp = eng::Curve::linear(0, 0, 1, 1);  // 0 to 1 over a second, then held
// Up to 4 at 0.5 s and back to 0 at 1 s, in straight lines: at least 1 from 1/16 s to 15/16 s.
const eng::Curve kPeak({{0, 0, 16, 16}, {0.5f, 4, 16, -16}, {1, 0, -16, -16}}, eng::WrapMode::Clamp,
                       eng::WrapMode::Clamp);
// The red of the three materials the cases use, and of a renderer's own white.
constexpr float kOwn = 1, kBs01 = 0.93f, kBs02 = 0.7f;

// Red alone is enough to tell the materials apart, as the three values 1, 0.93 and 0.7 are all
// different.
float red(const eng::MeshRenderer& r) { return r.material().color.r; }

TEST_F(EffectTest, SpritesAndMaterialFlashesRunFrameByFrame) {
    const std::vector<std::string> pictures{"builtin/white", "builtin/checker", "builtin/grass", "builtin/wood"};
    // Filled in by the builders and used by the step actions, which capture them by reference
    // because the table is written before any component exists.
    game::VelaMatChangeAnimation* flash = nullptr;
    game::VelaSpriteColorAnim* tint = nullptr;
    auto flashOn = [&](eng::GameObject& o, const eng::Curve& curve, float duration) -> Reader {
        auto& a = eng::GameObject::Create("A", o.transform()).AddComponent<eng::MeshRenderer>();
        auto& b = eng::GameObject::Create("B", o.transform()).AddComponent<eng::MeshRenderer>();
        auto& c = eng::GameObject::Create("C", o.transform()).AddComponent<eng::MeshRenderer>();
        flash = &o.AddComponent<game::VelaMatChangeAnimation>();
        flash->renderObject = {&a, &b, &c};
        flash->changeMat = {"materials/bs01", "materials/bs02"};  // none for the third
        flash->animatCurve = curve;
        flash->duration = duration;
        // The captures refer to the renderers themselves, not to the local names, so the Reader
        // still works after the builder has returned.
        return [&a, &b, &c] { return Values{red(a), red(b), red(c)}; };
    };
    // Looks up flash when it runs, so it starts the component of the case in progress.
    auto start = [&] { flash->MatChangeAnimStart(); };
    // The third renderer has no changed material, so it stays white in both sets.
    const Values own{kOwn, kOwn, kOwn}, worn{kBs01, kBs02, kOwn};

    // A step runs its frames and then compares; one with an action and 0 frames shows the state
    // right after that action. Frames last 0.25 s unless the case ends with its own length.
    const std::vector<EffectCase> cases{
        {"sprite colour on game time, restarted by OnRefresh",
         [&](eng::GameObject& o) -> Reader {
             auto& r = o.AddComponent<eng::MeshRenderer>();
             tint = &o.AddComponent<game::VelaSpriteColorAnim>();
             tint->animCurve = kRamp;
             // Two frames put the ramp at 0.5, giving red 0.5, green 0.25 and alpha 0.5. After
             // OnRefresh the time starts again from 0, so one frame gives a quarter of the way.
             tint->startColor = {0, 0, 0, 1};
             tint->endColor = {1, 0.5f, 1, 0};
             return [&r] { return Values{r.material().color.r, r.material().color.g, r.material().color.a}; };
         },
         {{2, {0.5f, 0.25f, 0.5f}}, {6, {1, 0.5f, 0}}, {0, {0, 0, 1}, [&] { tint->OnRefresh(); }}, {1, {0.25f, 0.125f, 0.75f}}}},
        {"sprite sequence: the curve over the pictures, held to the last",
         [&](eng::GameObject& o) -> Reader {
             auto& r = o.AddComponent<eng::MeshRenderer>();
             auto& a = o.AddComponent<game::VelaSpriteSeqAnim>();
             a.spriteSeq = pictures;
             // With frames of 0.3 s the ramp stands at 0.3, 0.6 and 0.9, which show pictures 1, 2
             // and 3; eight more frames run past its end and stay on 3.
             a.animCurve = kRamp;
             return [&r, pictures] {
                 for (std::size_t i = 0; i < pictures.size(); ++i)
                     if (r.mainTexture() == pictures[i]) return Values{static_cast<float>(i)};
                 // No picture has this index, so an unknown texture fails the comparison.
                 return Values{-1};
             };
         },
         {{1, {1}}, {1, {2}}, {1, {3}}, {8, {3}}},
         0.3f},
        {"flash: the changed materials while the curve is at 1 or more, then the own ones",
         [&](eng::GameObject& o) { return flashOn(o, kPeak, 1); },
         {{2, own}, {1, worn, start}, {2, worn}, {1, own}, {1, own}, {0, own, start}, {2, worn}}},
        {"flash: a curve still at 1 when the time is up leaves the flash on",
         [&](eng::GameObject& o) { return flashOn(o, eng::Curve::linear(0, 1, 1, 1), 0.5f); },
         {{0, own, start}, {1, worn}, {2, worn}, {0, own, [&] { flash->DefaultMat(); }}, {2, own}}},
    };
    for (const EffectCase& c : cases)
        runEffectCase(c, idle(c.name), [&](int n, float dt) { frames(n, dt); });
}

TEST_F(EffectTest, AFlashPutsTheOwnMaterialsBackWhenEnabled) {
    auto& o = idle("flash");
    auto& r = eng::GameObject::Create("R", o.transform()).AddComponent<eng::MeshRenderer>();
    // Set before the object is activated, so that this is the material the component takes as the
    // renderer's own.
    r.setMaterialName("materials/bs02");
    auto& flash = o.AddComponent<game::VelaMatChangeAnimation>();
    flash.renderObject = {&r};
    flash.changeMat = {"materials/bs01"};
    o.SetActive(true);
    // Red is now 0, so the 0.7 expected below can only come from the material being put back.
    r.setColor({0, 0, 0, 1});  // changed from outside while on
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_FLOAT_EQ(red(r), kBs02);
}

TEST_F(EffectTest, AFlashWithAMaterialThatCannotBeHadFailsWhenMadeAndKeepsTheOwnOnes) {
    auto& o = idle("flash");
    auto& r = o.AddComponent<eng::MeshRenderer>();
    r.setMaterialName("materials/bs02");
    auto& flash = o.AddComponent<game::VelaMatChangeAnimation>();
    flash.renderObject = {&r};
    flash.changeMat = {"materials/noSuchMaterial"};
    o.SetActive(true);
    // The failure reaches the log and does not stop the test.
    EXPECT_TRUE(log.saw("noSuchMaterial"));
    // Blackened first, so that DefaultMat has something to undo: the own material was kept
    // although the changed one could not be loaded.
    r.setColor({0, 0, 0, 1});
    flash.DefaultMat();
    EXPECT_FLOAT_EQ(red(r), kBs02);
}

TEST_F(EffectTest, ASpriteSequenceAsksForAPictureThatCannotBeHadOnce) {
    auto& o = idle("sprite sequence");
    o.AddComponent<eng::MeshRenderer>();
    auto& seq = o.AddComponent<game::VelaSpriteSeqAnim>();
    seq.spriteSeq = {"textures/noSuchPicture"};
    seq.animCurve = eng::Curve::linear(0, 0, 1, 1);
    auto asked = [this] {
        return std::count_if(log.lines.begin(), log.lines.end(),
                             [](const std::string& l) { return l.find("noSuchPicture") != std::string::npos; });
    };
    o.SetActive(true);
    frames(1, 1.0f / 30);
    // The count after one frame is the reference. It must be above 0, or two counts of nothing
    // would agree below.
    long first = asked();
    EXPECT_GT(first, 0) << "the failure is told";
    frames(29, 1.0f / 30);
    EXPECT_EQ(asked(), first) << "not again every frame";
}

TEST_F(EffectTest, FragmentMaterialsDressEveryPiece) {
    auto& o = idle("fragments");
    std::vector<eng::MeshRenderer*> pieces;
    for (const char* name : {"P0", "P1", "P2"})
        pieces.push_back(&eng::GameObject::Create(name, o.transform()).AddComponent<eng::MeshRenderer>());
    pieces[0]->setMaterialName("materials/bs02");  // the first piece's material is the default
    // A child without a MeshRenderer must be passed over by both switches.
    eng::GameObject::Create("no renderer", o.transform());
    auto& sw = o.AddComponent<game::VelaFragmentMatSwitch>();
    sw.replaceMat = {"materials/bs01"};
    o.SetActive(true);
    auto reds = [&] { return Values{red(*pieces[0]), red(*pieces[1]), red(*pieces[2])}; };

    sw.ReplaceMat(0);
    EXPECT_EQ(reds(), (Values{kBs01, kBs01, kBs01}));
    // The list has one entry, so 1 and -1 are the nearest indices outside it on either side.
    EXPECT_THROW(sw.ReplaceMat(1), std::out_of_range);
    EXPECT_THROW(sw.ReplaceMat(-1), std::out_of_range);
    // The refused calls must not have changed any piece before throwing.
    EXPECT_EQ(reds(), (Values{kBs01, kBs01, kBs01}));
    sw.SetToDefaultMat();
    EXPECT_EQ(reds(), (Values{kBs02, kBs02, kBs02}));

    // Another anchor whose first child draws nothing: no default to give.
    auto& other = idle("other");
    // Created before the other child, because the default is taken from the first one.
    eng::GameObject::Create("bare", other.transform());
    auto& kept = eng::GameObject::Create("kept", other.transform()).AddComponent<eng::MeshRenderer>();
    kept.setMaterialName("materials/bs01");
    auto& holder = idle("holder");
    auto& sw2 = holder.AddComponent<game::VelaFragmentMatSwitch>();
    // The pieces are those under this anchor, not the children of the component's own object.
    sw2.matAnchor = &other;
    holder.SetActive(true);
    // With no default to hand out, the call leaves the other child in its own material.
    sw2.SetToDefaultMat();
    EXPECT_FLOAT_EQ(red(kept), kBs01);
}

}  // namespace
}  // namespace ui_test
