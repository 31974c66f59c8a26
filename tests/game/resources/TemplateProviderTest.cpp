/*
 * Follows a template from its name to a placed copy in the scene. The fixture sets up one provider
 * with test resources and a tagged anchor, and the tests then ask that provider directly, through
 * state machine actions, or go past it to the resource cache. The options decide the parent, the
 * placement and whether the copy is started with an argument, while anything that cannot be loaded
 * ends in a null result.
 */
#include <algorithm>

#include "ResourcesTestSupport.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachineComponent.h"
#include "game/match/BridgeActions.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/resources/TemplateProvider.h"

namespace {

using eng::GameObject;
using game::InstanceOptions;
using game::TemplateProvider;
using resources_test::Lines;

class Templates : public resources_test::ResourcesTest {
protected:
    Templates() {
        auto& holder = GameObject::Create("templates");
        holder.SetActive(false);
        // The holder object owns the component; this pointer only refers to it.
        provider = &holder.AddComponent<TemplateProvider>();
        provider->useResources(files);
        holder.SetActive(true);
        auto& anchor = GameObject::Create("UIAnchor");
        anchor.setTag("UIAnchor");
        // A scale other than 1 shows whether a copy keeps its own local scale under the anchor.
        // One that kept its world size would end up at 0.5.
        anchor.transform().setLocalScale({2, 2, 2});
    }
    TemplateProvider* provider = nullptr;
};

TEST_F(Templates, CopiesAreNamedByTheCopyRuleAndPlacedUnderTheirParent) {
    GameObject* root = provider->InstanceTemplate("dlg", InstanceOptions{});
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "dlg(clone)");
    EXPECT_EQ(root->transform().localPosition(), glm::vec3(0, 2, 0))
        << "the file's placement without a parent";
    EXPECT_EQ(root->transform().childCount(), 2u);

    InstanceOptions under;
    under.parentTag = "UIAnchor";
    GameObject* child = provider->InstanceTemplate("dlg", under);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(&child->transform().parent()->gameObject(), GameObject::FindWithTag("UIAnchor"));
    // Under a parent the file's own (0, 2, 0) is dropped and the copy sits at the parent's origin,
    // unless the options give a position.
    EXPECT_EQ(child->transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(child->transform().localScale(), glm::vec3(1));

    // Copied from the options above, so the anchor is still the parent and the position given is
    // local to it.
    InstanceOptions placed = under;
    placed.position = glm::vec3(1, 2, 3);
    placed.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    GameObject* at = provider->InstanceTemplate("dlg", placed);
    EXPECT_EQ(at->transform().localPosition(), glm::vec3(1, 2, 3));
    // Compared with a tolerance because the angle goes through a quaternion and back.
    EXPECT_NEAR(at->transform().localEulerAngles().y, 90.0f, 1e-3f);

    InstanceOptions noParent;
    noParent.parentTag = "NoSuchTag";
    EXPECT_EQ(provider->InstanceTemplate("dlg", noParent)->transform().parent(), nullptr)
        << "a tag that finds nothing means no parent";
}

TEST_F(Templates, AnArgumentStartsTheCopyUpThroughItsOwnHooks) {
    InstanceOptions options;
    options.arg = eng::Value("hello");
    ASSERT_NE(provider->InstanceTemplate("door", options), nullptr);
    ASSERT_NE(provider->InstanceTemplate("door", InstanceOptions{}), nullptr);
    // Two doors were made but one line is logged, so the start-up hook ran only for the copy that
    // was given an argument. The string shows in quotes because the value is written out as a
    // literal.
    EXPECT_EQ(takeCalls(), (Lines{"door.Startup \"hello\""})) << "without an argument nobody is started";
}

TEST_F(Templates, UnknownEmptyAndBrokenTemplatesGiveNone) {
    EXPECT_EQ(provider->GetTemplateObject(""), nullptr);
    EXPECT_EQ(provider->GetTemplateObject("nothing"), nullptr);
    EXPECT_EQ(provider->InstanceTemplate("broken", InstanceOptions{}), nullptr);
    EXPECT_TRUE(provider->GetTemplateObjects("nothing").empty());
    // The whole line is compared, so the message must give the resource, the path inside the
    // template and the unknown component.
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                        "resource templates/broken.json cannot be loaded: templates/broken.json: /broken: "
                        "unknown component 'NoSuchComponent'"),
              log.lines.end());
}

TEST_F(Templates, ListedTemplatesAreFoundByTheirRootName) {
    auto& holder = GameObject::Create("later");
    holder.AddComponent<TemplateProvider>();
    // A frame is run before the second component is expected to be gone. The first provider stays
    // the instance.
    frames(1);
    EXPECT_EQ(TemplateProvider::Instance(), provider) << "a second provider removes itself";
    EXPECT_EQ(holder.GetComponent<TemplateProvider>(), nullptr);

    // The list is filled after the provider was switched on, and the look-up that follows uses the
    // root name and not the path.
    provider->templateObject = {"templates/spark.json"};
    auto spark = provider->GetTemplateObject("spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->name(), "spark");
}

TEST_F(Templates, TheMachinesInstancingActionsCreateThroughTheProviderAndThePools) {
    // The graph names PMInstance and PLInstance, so they are registered before it is parsed.
    game::registerBridgeActions();
    // The arrays of an action are read side by side: "dlg" goes with "UIAnchor" and "made", "door"
    // with an empty parent. There is no second variable, so the door is made but not stored and
    // has to be found by name.
    auto graph = eng::FsmGraph::parse(R"({
      "variables": {"made": {"type": "object"}, "fx": {"type": "object"}},
      "states": [{"name": "a", "actions": [
        {"action": "PMInstance", "objs": ["dlg", "door"], "parents": ["UIAnchor", ""], "variable": ["made"]},
        {"action": "PLInstance", "poolName": ["fx"], "objs": ["spark"], "parent": ["UIAnchor"], "variable": ["fx"]}]}]
    })",
                                      "storyboard.json");
    auto& m = GameObject::Create("storyboard").AddComponent<eng::StateMachineComponent>(graph);
    frames(1);
    // The cast gives null when the variable holds no game object, which the asserts below catch.
    auto stored = [&](const char* name) {
        return dynamic_cast<GameObject*>(m.machine()->variables().get(name).value().asObject().get());
    };
    GameObject* dlg = stored("made");
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->name(), "dlg(clone)");
    EXPECT_EQ(dlg->transform().parent()->gameObject().name(), "UIAnchor");
    EXPECT_NE(GameObject::Find("door(clone)"), nullptr);
    GameObject* spark = stored("fx");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->name(), "spark(clone)");
    // PLInstance takes its copy from the named pool, unlike PMInstance, so the spark can later go
    // back there.
    EXPECT_TRUE(game::PoolUtility::IsSpawned("fx", *spark));
    EXPECT_EQ(spark->transform().parent()->gameObject().name(), "UIAnchor");
}

TEST_F(Templates, AResourceTemplateIsMadeWithoutEnteringTheCache) {
    game::InstanceOptions options;
    options.position = glm::vec3(0, 0, 3);
    GameObject* made = game::SceneObjectProvider::InstanceResource("templates/dlg", options);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "dlg(clone)");
    // World and local position agree because the copy has no parent.
    EXPECT_EQ(made->transform().position(), glm::vec3(0, 0, 3));
    EXPECT_FALSE(game::VelaResources::IsCached("templates/dlg"));
    EXPECT_EQ(game::SceneObjectProvider::InstanceResource("templates/none", options), nullptr);
}

}  // namespace
