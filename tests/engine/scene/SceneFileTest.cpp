/*
 * Loads a scene from a JSON description and checks the objects, component fields, references and
 * settings that come out of it. sceneFileBuilder turns a path into a builder, the scene manager
 * runs it when the scene is loaded, and the journal shows what the components saw in their first
 * hooks. The expected values mirror scenes/field.json, so the two have to change together. The
 * other tests cover a file that cannot be found and the cache.
 */
#include <gtest/gtest.h>

#include "ComponentTest.h"
#include "engine/scene/SceneFile.h"

namespace {

using eng::GameObject;
using eng::Value;
using scene_test::Gear;
using scene_test::journal;
using scene_test::Lines;

class SceneFiles : public scene_test::ComponentTest {
protected:
    // The base class is constructed first, so engine already exists when this reference is bound.
    eng::SceneManager& scenes = engine.scenes();
};

// Allows for rounding, since Euler angles are worked out from a quaternion. Each part is compared
// as a plain number, so 0 and 360 degrees would count as different.
void expectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(SceneFiles, ASceneFileBuildsItsObjectsFieldsReferencesAndSettings) {
    scenes.registerScene(0, "Field", eng::sceneFileBuilder("scenes/field.json", fixtures));
    scenes.LoadScene("Field");
    eng::Scene& scene = scenes.activeScene();
    ASSERT_EQ(scene.rootCount(), 2u);
    GameObject& root = scene.root(0);
    GameObject& second = scene.root(1);
    EXPECT_EQ(second.name(), "Second");

    // The object itself.
    EXPECT_EQ(root.name(), "Root");
    EXPECT_EQ(root.tag(), "StartScene");
    EXPECT_EQ(root.layer(), 2);
    expectNear(root.transform().localPosition(), {1, 2, 3});
    expectNear(root.transform().localEulerAngles(), {0, 90, 0});
    expectNear(root.transform().localScale(), {2, 2, 2});
    expectNear(second.transform().localEulerAngles(), {0, 0, 180});  // the quaternion is normalised
    GameObject& range = root.transform().GetChild(0).gameObject();
    GameObject& target = *GameObject::Find("Target");
    // Reached through its parent, because Find sees active objects only and this one is inactive.
    GameObject& spot = range.transform().GetChild(1).gameObject();
    EXPECT_EQ(target.layer(), 5);
    EXPECT_FALSE(spot.activeSelf());

    // Every field kind.
    const Gear& g = *root.GetComponent<Gear>();
    EXPECT_TRUE(g.armed);
    EXPECT_EQ(g.count, 7);
    // This is 2 to the power of 53, plus 1. A parser that went through double would return a
    // number ending in 992.
    EXPECT_EQ(g.serial, 9007199254740993) << "whole numbers beyond a double's precision stay exact";
    EXPECT_FLOAT_EQ(g.power, 2.5f);
    EXPECT_DOUBLE_EQ(g.precise, 0.1);
    EXPECT_EQ(g.label, "main");
    EXPECT_EQ(g.aim, glm::vec2(1, 2));
    EXPECT_EQ(g.offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(g.tint, glm::vec4(0.1f, 0.2f, 0.3f, 1));
    // glm's constructor takes w first by default, which makes this a half turn about the y axis.
    EXPECT_EQ(g.spin, glm::quat(0, 0, 1, 0));
    EXPECT_EQ(g.mode, scene_test::Mode::Flying);
    EXPECT_EQ(g.coins.get(), 40);
    EXPECT_EQ(g.curve, (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(g.names, (std::vector<std::string>{"a", "b"}));
    // Each element keeps its own kind: a whole number, a string and a float.
    EXPECT_EQ(g.anything, Value(Value::List{Value(1), Value("two"), Value(3.5f)}));
    EXPECT_FLOAT_EQ(g.safety(), 0.5f);

    // References by path and id, to an object, a Transform, a component; lists with a gap.
    EXPECT_EQ(g.target.get(), &target);
    EXPECT_EQ(g.anchor.get(), &spot.transform());
    EXPECT_EQ(g.partner.get(), spot.GetComponent<Gear>());
    // Stops the test here if the size is wrong, before the elements are indexed. The gap stays as
    // an empty reference, so that the later entries keep their positions.
    ASSERT_EQ(g.waypoints.size(), 3u);
    EXPECT_EQ(g.waypoints[0].get(), &target);
    EXPECT_FALSE(g.waypoints[1]);
    EXPECT_EQ(g.waypoints[2].get(), &range);
    const Gear& spare = *spot.GetComponent<Gear>();
    EXPECT_FALSE(spare.enabled());
    // The Gears of Root and Spot point at each other, so no order of building would do if
    // references were set object by object: the components must exist before they are linked.
    EXPECT_EQ(spare.partner.get(), &g);
    EXPECT_EQ(second.GetComponent<Gear>()->partner.get(), &g);
    EXPECT_EQ(second.GetComponent<Gear>()->target.get(), &root);

    // Settings keep the kinds the file gives.
    EXPECT_EQ(*scene.setting("gravity"), Value(-9.81f));
    EXPECT_EQ(*scene.setting("fog"), Value(true));
    EXPECT_EQ(*scene.setting("skybox"), Value("dusk"));
    EXPECT_EQ(scene.setting("ambientLight")->asList().size(), 4u);
    // An unknown setting gives a null pointer, which sets it apart from a setting that has a
    // value.
    EXPECT_EQ(scene.setting("nothing"), nullptr);

    // Every reference was in place before the first hook ran; the inactive Spot sleeps.
    EXPECT_EQ(journal(), (Lines{"Root:create partner=Spot", "Second:create partner=Root"}));
    // Creation hooks ran during the load, but start waits for the next frame.
    frames(1);
    EXPECT_EQ(journal(), (Lines{"Root:create partner=Spot", "Second:create partner=Root", "Root:start",
                                "Second:start"}));
}

TEST_F(SceneFiles, ABrokenSceneFileFailsItsLoadAndLeavesTheOldScene) {
    scenes.registerScene(0, "Field", eng::sceneFileBuilder("scenes/field.json", fixtures));
    // Registering the missing file does not fail; the file is needed only when the scene is
    // loaded.
    scenes.registerScene(1, "Missing", eng::sceneFileBuilder("scenes/missing.json", fixtures));
    scenes.LoadScene("Field");
    try {
        scenes.LoadScene("Missing");
        FAIL() << "the load should fail";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("scenes/missing.json: not found"), std::string::npos)
            << e.what();
    }
    // The failed load must leave both the active scene and its objects in place.
    EXPECT_EQ(scenes.activeSceneName(), "Field");
    EXPECT_NE(GameObject::Find("Root"), nullptr);
}

TEST_F(SceneFiles, AFileIsReadOnceAndCached) {
    auto first = eng::SceneFile::load("scenes/field.json", fixtures);
    // Compares what the two calls return, so the second has to give back the same loaded file, not
    // an equal copy.
    EXPECT_EQ(eng::SceneFile::load("scenes/field.json", fixtures), first);
    // Counts nested objects too: the scene has only two roots but five objects.
    EXPECT_EQ(first->tree().objects.size(), 5u);
}

}  // namespace
