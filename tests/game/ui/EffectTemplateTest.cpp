// The effects as a template carries them: curves with their keys and wrap, colours, picture
// and material lists, references to other objects, the physics settings and sorting layers,
// read from JSON and working in the copy; a bad wrap name is refused with its name.

#include <string>

#include <nlohmann/json.hpp>

#include "EffectFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/ui/VelaColorAnims.h"
#include "game/ui/VelaFollowers.h"
#include "game/ui/VelaFragment.h"
#include "game/ui/VelaHoverMove.h"
#include "game/ui/VelaMaterialSwaps.h"
#include "game/ui/VelaMeshNumberArray.h"
#include "game/ui/VelaParticleEffects.h"
#include "game/ui/VelaPhysicsNudges.h"
#include "game/ui/VelaSequenceAnims.h"
#include "game/ui/VelaSmallEffects.h"
#include "game/ui/VelaTextureTilingAnim.h"

namespace ui_test {
namespace {

// References are paths that start at the template's root name. Adding "component" makes one point
// at that component; without it, it points at the object. Each curve key is a list whose first two
// numbers are time and value, so both curves here rise from 0 to 1 over a second.
const char* const kTemplate = R"({
  "name": "Fx",
  "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Glow", "components": [
      {"type": "RectTransform"}, {"type": "UIImage"},
      {"type": "VelaImageColorAnim", "fields": {
        "img": {"ref": "/Fx/Glow", "component": "UIImage"},
        "animCurve": [[0, 0, 1, 1], [1, 1, 1, 1]], "animCurveWrap": "pingpong",
        "startColor": [1, 0, 0, 1], "endColor": [0, 0, 1, 0.5], "ignoreTimeScale": true}}
    ]},
    {"name": "Wind", "components": [
      {"type": "RectTransform"}, {"type": "UIImage"},
      {"type": "VelaImageSeqAnim", "fields": {
        "spriteSeq": ["builtin/white", "builtin/checker"], "animCurve": [[0, 0, 1, 1], [1, 1, 1, 1]],
        "animSpeed": 2}}
    ]},
    {"name": "Water", "components": [
      {"type": "MeshRenderer"}, {"type": "VelaTextureTilingAnim", "fields": {"speed": [0, 0.25]}}
    ]},
    {"name": "Follower", "components": [
      {"type": "VelaLinkPosition", "fields": {"anchorObj": {"ref": "/Fx/Water"}}},
      {"type": "VelaSendMessage", "fields": {"target": {"ref": "/Fx/Water"}}},
      {"type": "VelaSiblingControl", "fields": {"siblingIndex": 0, "immediatly": true}}
    ]},
    {"name": "Leaf", "components": [
      {"type": "BoxCollider"}, {"type": "Rigidbody", "fields": {"useGravity": false}},
      {"type": "VelaAddDrag", "fields": {
        "initDrag": 0.5, "drag": 3, "angularDrag": 4, "useY": true, "posY": 0, "tolerance": 0.1}}
    ]}
  ]
})";

TEST_F(EffectTest, TemplatesCarryTheEffects) {
    const eng::Template fx = eng::Template::fromJson(nlohmann::json::parse(kTemplate), "fx");
    eng::GameObject& copy = fx.Instantiate();
    // The name must exist in the template, because the result of `Find` is used without a null
    // check.
    auto find = [&](const char* name) -> eng::GameObject& { return copy.transform().Find(name)->gameObject(); };

    auto* glow = find("Glow").GetComponent<game::VelaImageColorAnim>();
    ASSERT_NE(glow, nullptr);
    // The path in the JSON must resolve to the image inside this copy, which is why the pointers
    // are compared and not just tested for null.
    EXPECT_EQ(glow->img.get(), find("Glow").GetComponent<eng::UIImage>());
    EXPECT_TRUE(glow->ignoreTimeScale);
    EXPECT_EQ(glow->endColor, glm::vec4(0, 0, 1, 0.5f));
    // Checks that the word "pingpong" became the wrap mode; the run under a pause further down
    // depends on it.
    EXPECT_EQ(glow->animCurve.postWrap(), eng::WrapMode::PingPong);
    EXPECT_EQ(glow->animCurve.keys().size(), 2u);

    auto* wind = find("Wind").GetComponent<game::VelaImageSeqAnim>();
    ASSERT_NE(wind, nullptr);
    EXPECT_FLOAT_EQ(wind->animSpeed, 2);
    EXPECT_EQ(wind->spriteSeq.size(), 2u);

    auto* follower = find("Follower").GetComponent<game::VelaLinkPosition>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->AnchorObj(), &find("Water"));
    // "Follower" is the fourth child in the JSON. With `immediatly` set it is already first here,
    // before a frame has run.
    EXPECT_EQ(find("Follower").transform().GetSiblingIndex(), 0);

    auto* drag = find("Leaf").GetComponent<game::VelaAddDrag>();
    ASSERT_NE(drag, nullptr);
    EXPECT_TRUE(drag->useY);
    // The initial drag reaches the body on enabling. It is read before the first frame because the
    // frames below replace it with the later drag of 3.
    EXPECT_FLOAT_EQ(find("Leaf").GetComponent<eng::Rigidbody>()->drag(), 0.5f);

    // The copy works: on real time under a pause the glow swings back from blue at 1 s to red.
    engine.time().setTimeScale(0);
    // Six frames are 1.5 s of real time. Ping-pong turns back at 1 s, so the curve reads 0.5 and
    // red, going from 1 to 0, is at 0.5; a curve held at its end would leave red at 0.
    frames(6, 0.25f);
    EXPECT_NEAR(find("Glow").GetComponent<eng::UIImage>()->color.r, 0.5f, 1e-4);
    auto offset = [&] { return find("Water").GetComponent<eng::MeshRenderer>()->material().mainTextureOffset; };
    EXPECT_EQ(offset(), glm::vec2(0, 0)) << "the scroll is on game time";
    engine.time().setTimeScale(1);
    frames(1, 0.25f);
    // One frame at full speed is enough for the second picture: 0.25 s * speed 2 = 0.5 on the
    // ramp, and 0.5 * 2 pictures = 1.
    EXPECT_EQ(find("Wind").GetComponent<eng::UIImage>()->texture, "builtin/checker");
    EXPECT_EQ(offset().x, 0);
    // Only the direction is checked. The scroll goes by the smoothed frame time, which need not be
    // exactly 0.25 s after the paused frames. The x part stays 0 as its speed is 0.
    EXPECT_GT(offset().y, 0);
    EXPECT_EQ(find("Follower").transform().position(), find("Water").transform().position());
    // Gravity is off for the leaf, so it is still at y 0, the height given by `posY`, when the
    // drag is decided.
    EXPECT_FLOAT_EQ(find("Leaf").GetComponent<eng::Rigidbody>()->drag(), 3.0f) << "at y 0 the later drag applies";
}

const char* const kMoreEffects = R"({
  "name": "Fx2",
  "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Spark", "components": [
      {"type": "MeshRenderer"},
      {"type": "VelaSpriteColorAnim", "fields": {
        "animCurve": [[0, 1, 0, 0]], "startColor": [0, 0, 0, 1], "endColor": [0, 1, 0, 1]}},
      {"type": "VelaSpriteSeqAnim", "fields": {
        "sprite": {"ref": "/Fx2/Spark", "component": "MeshRenderer"},
        "spriteSeq": ["builtin/white", "builtin/checker"], "animCurve": [[0, 0.9, 0, 0]]}},
      {"type": "VelaParticleToLayer", "fields": {"sortingLayerName": "Effect"}},
      {"type": "VelaParticleRateAnim", "fields": {
        "rateCrv": [[0, 10, 0, 0]], "rateCrvWrap": "loop", "dontUseRate": false, "reset": true}}
    ]},
    {"name": "Crate", "components": [
      {"type": "VelaMatChangeAnimation", "fields": {
        "renderObject": [{"ref": "/Fx2/Crate/Lid", "component": "MeshRenderer"}],
        "changeMat": ["materials/bs01"], "animatCurve": [[0, 1, 0, 0]], "duration": 2}},
      {"type": "VelaFragmentMatSwitch", "fields": {"replaceMat": ["materials/bs02"]}},
      {"type": "VelaFragment", "fields": {
        "exploPoint": {"ref": "/Fx2/Spark"}, "exploPower": 80, "exploPowerVariable": 4, "force": [0, -1, 0],
        "torqueSpeed": 2, "life": 3, "lifeVariable": 0.5}}
    ], "children": [
      {"name": "Lid", "components": [{"type": "MeshFilter", "fields": {"mesh": "box"}}, {"type": "MeshRenderer"}]}
    ]},
    {"name": "Score", "components": [
      {"type": "VelaMeshNumberArray", "fields": {
        "numberMeshs": [{"ref": "/Fx2/Crate/Lid", "component": "MeshFilter"}],
        "numberObject": [{"ref": "/Fx2/Score/Slot"}]}}
    ], "children": [
      {"name": "Slot", "components": [{"type": "MeshFilter"}]}
    ]},
    {"name": "Badge", "components": [
      {"type": "RectTransform", "fields": {"anchoredPosition": [30, 40]}},
      {"type": "VelaHoverMoveRect", "fields": {"range": 2, "speed": 3, "x": false, "initPosEveryEnable": true}},
      {"type": "MeshRenderer"}, {"type": "VelaCanvasToLayer", "fields": {"sortingLayerName": "Back"}}
    ]}
  ]
})";

TEST_F(EffectTest, TemplatesCarryTheSpriteMaterialFragmentAndParticleEffects) {
    // The template names these layers, so they are set before it is instantiated.
    eng::SortingLayers::Set({"Back", "Effect"});
    const eng::Template fx = eng::Template::fromJson(nlohmann::json::parse(kMoreEffects), "fx2");
    eng::GameObject& copy = fx.Instantiate();
    auto find = [&](const char* path) -> eng::GameObject& { return copy.transform().Find(path)->gameObject(); };

    auto* seq = find("Spark").GetComponent<game::VelaSpriteSeqAnim>();
    ASSERT_NE(seq, nullptr);
    EXPECT_EQ(seq->sprite.get(), find("Spark").GetComponent<eng::MeshRenderer>());
    auto* rate = find("Spark").GetComponent<game::VelaParticleRateAnim>();
    ASSERT_NE(rate, nullptr);
    EXPECT_FALSE(rate->dontUseRate);
    // The template does not mention `dontUseSpeed`, so it keeps its default of true, while
    // `dontUseRate` just above was overridden. Together they show that a field left out is not
    // reset.
    EXPECT_TRUE(rate->dontUseSpeed);
    EXPECT_TRUE(rate->reset);
    EXPECT_EQ(rate->rateCrv.postWrap(), eng::WrapMode::Loop);
    auto* flash = find("Crate").GetComponent<game::VelaMatChangeAnimation>();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->changeMat, std::vector<std::string>{"materials/bs01"});
    EXPECT_FLOAT_EQ(flash->duration, 2);
    auto* fragment = find("Crate").GetComponent<game::VelaFragment>();
    ASSERT_NE(fragment, nullptr);
    EXPECT_EQ(fragment->exploPoint.get(), &find("Spark"));
    EXPECT_EQ(fragment->force, glm::vec3(0, -1, 0));
    EXPECT_FLOAT_EQ(fragment->lifeVariable, 0.5f);
    // The lid is the crate's one child, and it becomes the fragment's one piece.
    EXPECT_EQ(fragment->pieces().size(), 1u);
    auto* hover = find("Badge").GetComponent<game::VelaHoverMoveRect>();
    ASSERT_NE(hover, nullptr);
    EXPECT_FALSE(hover->x);
    // The resting place comes from the rect's anchored position, with z 0, and is already taken
    // before a frame has run.
    EXPECT_EQ(hover->initPos, glm::vec3(30, 40, 0));

    // The copy works: the sprite turns green on the second picture, the lid flashes, the
    // replacement material dresses the lid, the digit shows, the layers are set.
    frames(1, 0.25f);
    auto* spark = find("Spark").GetComponent<eng::MeshRenderer>();
    // The curve is constantly 1, so the colour is exactly the end colour and can be compared
    // without a tolerance.
    EXPECT_EQ(spark->material().color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(spark->mainTexture(), "builtin/checker");
    EXPECT_EQ(spark->sortingLayerName(), "Effect");
    EXPECT_EQ(find("Badge").GetComponent<eng::MeshRenderer>()->sortingLayerName(), "Back");
    auto* lid = find("Crate/Lid").GetComponent<eng::MeshRenderer>();
    // The flash does not begin by itself; it is started here. One frame of 0.25 s is well inside
    // its duration of 2, so the lid is still flashing when it is read.
    flash->MatChangeAnimStart();
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(lid->material().color.r, 0.93f);
    find("Crate").GetComponent<game::VelaFragmentMatSwitch>()->ReplaceMat(0);
    // The argument is an index into `replaceMat`. The new material shows at once, with no frame
    // between, and its red differs from the 0.93 of the flash, so the two readings cannot be
    // confused.
    EXPECT_FLOAT_EQ(lid->material().color.r, 0.7f);
    find("Score").GetComponent<game::VelaMeshNumberArray>()->DisplayNumber(0);
    // Digit 0 picks the first entry of `numberMeshs`, which is the lid's filter. The slot is given
    // no mesh in the template, so equal meshes mean the digit was put there.
    EXPECT_EQ(find("Score/Slot").GetComponent<eng::MeshFilter>()->mesh(),
              find("Crate/Lid").GetComponent<eng::MeshFilter>()->mesh());
    // The layer list is set through static calls, not on this test's engine, so it is put back for
    // the tests that follow.
    eng::SortingLayers::Reset();
}

TEST_F(EffectTest, ABadCurveWrapIsRefusedByName) {
    const auto bad = nlohmann::json::parse(R"({"name": "Fx", "components": [
        {"type": "VelaColorAnim", "fields": {"animCurveWrap": "bounce"}}]})");
    // Caught by hand so the message can be read, which a plain check for a throw would not allow.
    // Reading the template and instantiating it are both inside the block, so the refusal may come
    // from either.
    try {
        eng::Template::fromJson(bad, "fx").Instantiate();
        FAIL() << "a wrap that is not known was taken";
    } catch (const std::exception& e) {
        // Any standard exception will do as long as its text holds the bad name, so that whoever
        // wrote the template can find the entry.
        EXPECT_NE(std::string(e.what()).find("bounce"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace ui_test
