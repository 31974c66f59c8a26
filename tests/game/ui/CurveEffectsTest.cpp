// The curve-driven effects run by real frames: colours, positions, scales, picture sequences,
// the stepped wave and the texture scroll, on game or real time, with what each shows at once
// when switched on.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "EffectFixture.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/VelaColorAnims.h"
#include "game/ui/VelaMoveAnims.h"
#include "game/ui/VelaSequenceAnims.h"
#include "game/ui/VelaTextureTilingAnim.h"

namespace ui_test {
namespace {

using Values = std::vector<float>;
using Reader = std::function<Values()>;

Values rgba(glm::vec4 c) { return {c.r, c.g, c.b, c.a}; }
Values xyz(glm::vec3 v) { return {v.x, v.y, v.z}; }

// One leg of a case: `before` runs first, then the frames, then the reading is compared with
// `expect`. With `frames` at 0 the comparison shows what `before` did by itself, without the
// engine ticking.
struct Step {
    int frames;
    Values expect;
    std::function<void()> before = nullptr;  // done before the frames
};

// `build` is called while the object is still switched off, so the fields it sets are in place
// when the effect is enabled. The steps add up: each continues from the state the last one left.
struct Case {
    std::string name;
    float timeScale;
    // Builds the effect on the switched-off object and returns what the case reads.
    std::function<Reader(eng::GameObject&)> build;
    Values atEnable;  // read right after switching on, before a frame; empty: not checked
    std::vector<Step> steps;
};

const glm::vec4 kBlack{0, 0, 0, 1};
const glm::vec4 kWhite{1, 1, 1, 1};
// Because the end value is held, a step that runs past one second expects exactly the end value,
// as in the colour case, which reads white after 8 frames (2 s).
const eng::Curve kRamp = eng::Curve::linear(0, 0, 1, 1);  // 0 to 1 over a second, then held

TEST_F(EffectTest, CurveDrivenMembersFollowTheirCurvesFrameByFrame) {
    // Filled by the build of the real-time colour case and called by one of its later steps. It
    // stands outside the table because the two lambdas share it by reference, and it holds a plain
    // pointer that is good until that case's object is destroyed.
    std::function<void()> refresh;
    const std::vector<std::string> pictures{"builtin/white", "builtin/checker", "builtin/grass", "builtin/wood"};
    auto imageOn = [](eng::GameObject& o) -> eng::UIImage& {
        o.AddComponent<eng::RectTransform>();
        return o.AddComponent<eng::UIImage>();
    };
    // `tag` carries the component type into the generic lambda and is never dereferenced, so the
    // callers pass a typed null pointer. The image is added before the effect, and the reader
    // refers to that image, so it must not be used after the object is destroyed.
    auto colourOn = [&](eng::GameObject& o, auto* tag) -> Reader {
        using Anim = std::remove_pointer_t<decltype(tag)>;
        eng::UIImage& img = imageOn(o);
        auto& a = o.AddComponent<Anim>();
        a.animCurve = kRamp;
        a.startColor = kBlack;
        a.endColor = kWhite;
        return [&img] { return rgba(img.color); };
    };
    auto seqOn = [&](eng::GameObject& o, float speed) -> Reader {
        eng::UIImage& img = imageOn(o);
        auto& a = o.AddComponent<game::VelaImageSeqAnim>();
        a.spriteSeq = pictures;
        a.animCurve = kRamp;
        // The speed scales the time at which the curve is read. At 0.52, two frames give 0.5 s *
        // 0.52 = 0.26, and 0.26 * 4 pictures = 1.04, so picture 1; after 8 frames the ramp is held
        // at 1, so picture 3. At 1.04 the same two frames give 0.52 * 4 = 2.08, so picture 2.
        a.animSpeed = speed;
        return [&img, pictures] {
            for (std::size_t i = 0; i < pictures.size(); ++i)
                if (img.texture == pictures[i]) return Values{static_cast<float>(i)};
            // No listed picture matches, so the reading is -1, which cannot equal an expected
            // index.
            return Values{-1};
        };
    };

    const std::vector<Case> cases{
        // First, while every frame so far was 0.25 s at full speed, so the smoothed frame
        // time is exactly 0.25 and the wrap lands on 0.
        {"texture scroll wraps after a whole turn", 1,
         [&](eng::GameObject& o) -> Reader {
             auto& r = o.AddComponent<eng::MeshRenderer>();
             // Half a texture a second: four frames of 0.25 s reach 0.5, and four more reach 1.0,
             // which is a whole turn and reads as 0.
             o.AddComponent<game::VelaTextureTilingAnim>().speed = {0.5f, 0};
             return [&r] { return Values{r.material().mainTextureOffset.x, r.material().mainTextureOffset.y}; };
         },
         {},
         {{4, {0.5f, 0}}, {4, {0, 0}}}},
        {"colour on game time", 1,
         [&](eng::GameObject& o) { return colourOn(o, static_cast<game::VelaColorAnim*>(nullptr)); },
         {},
         {{2, {0.5f, 0.5f, 0.5f, 1}}, {6, rgba(kWhite)}}},
        {"colour holds while game time is frozen", 0,
         [&](eng::GameObject& o) { return colourOn(o, static_cast<game::VelaColorAnim*>(nullptr)); },
         {},
         {{4, rgba(kBlack)}}},
        {"a looping curve starts over", 1,
         [&](eng::GameObject& o) {
             Reader r = colourOn(o, static_cast<game::VelaColorAnim*>(nullptr));
             // The same keys with looping at both ends replace the held ramp before the object is
             // switched on. Three frames read 0.75; two more bring the time to 1.25 s, which loops
             // to 0.25 where the held ramp would give 1.
             o.GetComponent<game::VelaColorAnim>()->animCurve =
                 eng::Curve(kRamp.keys(), eng::WrapMode::Loop, eng::WrapMode::Loop);
             return r;
         },
         {},
         {{3, {0.75f, 0.75f, 0.75f, 1}}, {2, {0.25f, 0.25f, 0.25f, 1}}}},
        {"image colour on real time runs through a pause", 0,
         [&](eng::GameObject& o) {
             Reader r = colourOn(o, static_cast<game::VelaImageColorAnim*>(nullptr));
             auto* a = o.GetComponent<game::VelaImageColorAnim>();
             // The case runs at time scale 0, so the colour can move only on real time. Three
             // frames reach 0.75, the refresh puts it back to black with no frame run, and two
             // more frames give 0.5. Without the restart the time would be 1.25 s and the colour
             // white.
             a->ignoreTimeScale = true;
             refresh = [a] { a->OnRefresh(); };
             return r;
         },
         {},
         {{3, {0.75f, 0.75f, 0.75f, 1}},
          {0, rgba(kBlack), [&] { refresh(); }},
          {2, {0.5f, 0.5f, 0.5f, 1}}}},
        {"text colour on half-speed game time", 0.5f,
         [&](eng::GameObject& o) -> Reader {
             // Four frames of 0.25 s at half speed are 0.5 s of game time, hence mid-grey.
             o.AddComponent<eng::RectTransform>();
             auto& text = o.AddComponent<eng::Text>();
             auto& a = o.AddComponent<game::VelaTextColorAnim>();
             a.animCurve = kRamp;
             a.startColor = kBlack;
             a.endColor = kWhite;
             return [&text] { return rgba(text.color); };
         },
         {},
         {{4, {0.5f, 0.5f, 0.5f, 1}}}},
        {"local position waits for the first frame", 1,
         [&](eng::GameObject& o) -> Reader {
             // A start place unlike either end of the move shows that enabling leaves the object
             // alone: {9, 9, 9} is still read before the first frame. `pos1` keeps its default,
             // and the halfway reading {2, 4, 0} holds if that is the origin.
             o.transform().setLocalPosition({9, 9, 9});
             auto& a = o.AddComponent<game::VelaLocalPosAnim>();
             a.animCurve = kRamp;
             a.pos2 = {4, 8, 0};
             return [&o] { return xyz(o.transform().localPosition()); };
         },
         {9, 9, 9},
         {{2, {2, 4, 0}}, {10, {4, 8, 0}}}},
        {"anchored position is placed at once", 1,
         [&](eng::GameObject& o) -> Reader {
             auto& rect = o.AddComponent<eng::RectTransform>();
             auto& a = o.AddComponent<game::VelaAnchorPositionAnim>();
             a.animCurve = kRamp;
             a.pos1 = {10, 20, 5};
             a.pos2 = {30, 40, -5};
             // x and y are read from the anchored position but z from the local position, since
             // the anchored position has two parts. Halfway, z is midway between 5 and -5, so 0.
             return [&rect] {
                 return Values{rect.anchoredPosition.x, rect.anchoredPosition.y, rect.transform().localPosition().z};
             };
         },
         {10, 20, 5},
         {{2, {20, 30, 0}}}},
        {"scale on y alone leaves x and z", 1,
         [&](eng::GameObject& o) -> Reader {
             o.transform().setLocalScale({7, 1, 9});
             auto& a = o.AddComponent<game::VelaLocalScaleAnim>();
             // The curve starts at 2, not at the 1 the object has on y, so the reading at enable
             // proves the scale is applied before a frame. The 7 and 9 on the switched-off axes
             // must survive.
             a.animCurve = eng::Curve::linear(0, 2, 1, 3);
             a.x = false;
             a.z = false;
             return [&o] { return xyz(o.transform().localScale()); };
         },
         {7, 2, 9},
         {{2, {7, 2.5f, 9}}}},
        {"picture sequence: 0.26 shows the second, 1 the last", 1,
         [&](eng::GameObject& o) { return seqOn(o, 0.52f); },
         {},
         {{2, {1}}, {6, {3}}}},
        {"a faster sequence is further on", 1,
         [&](eng::GameObject& o) { return seqOn(o, 1.04f); },
         {},
         {{2, {2}}}},
        {"the wave steps once an interval", 1,
         [&](eng::GameObject& o) -> Reader {
             eng::UIImage& a = image("wave0", *root, {10, 10});
             eng::UIImage& b = image("wave1", *root, {10, 10});
             auto& w = o.AddComponent<game::VelaAlphaWaveAnim>();
             w.spriteArray = {&a, &b};
             w.alphaCurve = kRamp;
             // The first frame reads the ramp at 0.25 and 0.75 for the two images. The second
             // comes 0.25 s later, short of the interval, so nothing changes. The third is 0.5 s
             // on from the first: 0.75, and 1.25 held at 1.
             w.interval = 0.5f;
             return [&a, &b] { return Values{a.color.a, b.color.a}; };
         },
         {},
         {{1, {0.25f, 0.75f}}, {1, {0.25f, 0.75f}}, {1, {0.75f, 1}}}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each row before its object is built, so no row depends on the scale the last one
        // used.
        engine.time().setTimeScale(c.timeScale);
        eng::GameObject& o = idle(c.name);
        const Reader read = c.build(o);
        o.SetActive(true);
        // The size assertion leaves just this lambda when it fails, which keeps the loop from
        // indexing past the shorter list; the remaining steps of the case still run.
        auto check = [&](const Values& expect, const std::string& when) {
            const Values got = read();
            ASSERT_EQ(got.size(), expect.size()) << when;
            for (std::size_t i = 0; i < got.size(); ++i)
                EXPECT_NEAR(got[i], expect[i], 1e-4) << when << ", value " << i;
        };
        // Must stay ahead of the step loop, because the first tick would hide what enabling did.
        if (!c.atEnable.empty()) check(c.atEnable, "when enabled");
        int done = 0;
        for (const Step& s : c.steps) {
            if (s.before) s.before();
            frames(s.frames, 0.25f);
            done += s.frames;
            check(s.expect, "after " + std::to_string(done) + " frames");
        }
        eng::Destroy(o);
        // This spacer frame has the same 0.25 s length as the steps, but runs at the finished
        // row's time scale, as the next one is set at the top of the loop.
        frames(1, 0.25f);
    }
}

TEST_F(EffectTest, APictureSequenceSizesTheImageToThePicture) {
    eng::GameObject& o = idle("seq");
    auto& rect = o.AddComponent<eng::RectTransform>();
    auto& img = o.AddComponent<eng::UIImage>();
    // With a single picture the index can only be 0, so the curve can stay at its default.
    o.AddComponent<game::VelaImageSeqAnim>().spriteSeq = {"builtin/white"};
    o.SetActive(true);
    frames(1, 0.25f);
    EXPECT_EQ(img.texture, "builtin/white");
    EXPECT_EQ(rect.sizeDelta, img.pictureSize());
}

// The index is value * n rounded down, then held to 0..n-1: 0.999 * 4 = 3.996 gives 3, while 1 * 4
// = 4 and 7 * 4 = 28 are held at 3 and -0.5 at 0. An empty list also gives 0, which is no valid
// element, so a caller has to test for an empty list before indexing.
TEST_F(EffectTest, TheSequenceIndexIsHeldToTheList) {
    struct Row {
        float value;
        int n;
        int index;
    };
    for (const Row& r : {Row{0, 4, 0}, Row{0.26f, 4, 1}, Row{0.999f, 4, 3}, Row{1, 4, 3}, Row{7, 4, 3},
                         Row{-0.5f, 4, 0}, Row{0.5f, 0, 0}})
        EXPECT_EQ(game::VelaImageSeqAnim::frameFor(r.value, r.n), r.index) << r.value << " of " << r.n;
}

}  // namespace
}  // namespace ui_test
