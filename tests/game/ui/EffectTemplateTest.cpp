// The effects as a template carries them: curves with their keys and wrap, colours, picture
// lists, references to other objects and the physics settings, read from JSON and working in
// the copy; a bad wrap name is refused with its name.

#include <string>

#include <nlohmann/json.hpp>

#include "EffectFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/ui/VelaColorAnims.h"
#include "game/ui/VelaFollowers.h"
#include "game/ui/VelaPhysicsNudges.h"
#include "game/ui/VelaSequenceAnims.h"
#include "game/ui/VelaSmallEffects.h"
#include "game/ui/VelaTextureTilingAnim.h"

namespace ui_test {
namespace {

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
    auto find = [&](const char* name) -> eng::GameObject& { return copy.transform().Find(name)->gameObject(); };

    auto* glow = find("Glow").GetComponent<game::VelaImageColorAnim>();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->img.get(), find("Glow").GetComponent<eng::UIImage>());
    EXPECT_TRUE(glow->ignoreTimeScale);
    EXPECT_EQ(glow->endColor, glm::vec4(0, 0, 1, 0.5f));
    EXPECT_EQ(glow->animCurve.postWrap(), eng::WrapMode::PingPong);
    EXPECT_EQ(glow->animCurve.keys().size(), 2u);

    auto* wind = find("Wind").GetComponent<game::VelaImageSeqAnim>();
    ASSERT_NE(wind, nullptr);
    EXPECT_FLOAT_EQ(wind->animSpeed, 2);
    EXPECT_EQ(wind->spriteSeq.size(), 2u);

    auto* follower = find("Follower").GetComponent<game::VelaLinkPosition>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->AnchorObj(), &find("Water"));
    EXPECT_EQ(find("Follower").transform().GetSiblingIndex(), 0);

    auto* drag = find("Leaf").GetComponent<game::VelaAddDrag>();
    ASSERT_NE(drag, nullptr);
    EXPECT_TRUE(drag->useY);
    EXPECT_FLOAT_EQ(find("Leaf").GetComponent<eng::Rigidbody>()->drag(), 0.5f);

    // The copy works: on real time under a pause the glow swings back from blue at 1 s to red.
    engine.time().setTimeScale(0);
    frames(6, 0.25f);
    EXPECT_NEAR(find("Glow").GetComponent<eng::UIImage>()->color.r, 0.5f, 1e-4);
    auto offset = [&] { return find("Water").GetComponent<eng::MeshRenderer>()->material().mainTextureOffset; };
    EXPECT_EQ(offset(), glm::vec2(0, 0)) << "the scroll is on game time";
    engine.time().setTimeScale(1);
    frames(1, 0.25f);
    EXPECT_EQ(find("Wind").GetComponent<eng::UIImage>()->texture, "builtin/checker");
    EXPECT_EQ(offset().x, 0);
    EXPECT_GT(offset().y, 0);
    EXPECT_EQ(find("Follower").transform().position(), find("Water").transform().position());
    EXPECT_FLOAT_EQ(find("Leaf").GetComponent<eng::Rigidbody>()->drag(), 3.0f) << "at y 0 the later drag applies";
}

TEST_F(EffectTest, ABadCurveWrapIsRefusedByName) {
    const auto bad = nlohmann::json::parse(R"({"name": "Fx", "components": [
        {"type": "VelaColorAnim", "fields": {"animCurveWrap": "bounce"}}]})");
    try {
        eng::Template::fromJson(bad, "fx").Instantiate();
        FAIL() << "a wrap that is not known was taken";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("bounce"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace ui_test
