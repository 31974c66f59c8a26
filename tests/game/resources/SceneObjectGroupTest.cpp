// A template's named objects joining the scene's registry: at creation when the registry is
// there, at the start when the group was built ahead of it, and a warning when there is none.

#include <algorithm>

#include "ResourcesTestSupport.h"
#include "game/resources/SceneObjectGroup.h"
#include "game/resources/SceneObjectProvider.h"

namespace {

using eng::GameObject;
using game::SceneObjectGroup;
using game::SceneObjectProvider;

class Group : public resources_test::ResourcesTest {
protected:
    // A group of `pop` and the children of `panel`, the way a template carries it.
    SceneObjectGroup& group() {
        auto& root = GameObject::Create("hud");
        root.SetActive(false);
        auto& pop = GameObject::Create("scorePop", root.transform());
        auto& panel = GameObject::Create("panel", root.transform());
        GameObject::Create("hudUI", panel.transform()).SetActive(false);
        auto& g = root.AddComponent<SceneObjectGroup>();
        g.preparedObjects.emplace_back(&pop);
        g.grabAnchor.emplace_back(&panel);
        root.SetActive(true);
        return g;
    }
    static SceneObjectProvider& registry() {
        return GameObject::Create("registry").AddComponent<SceneObjectProvider>();
    }
    static void expectJoined(SceneObjectProvider& r) {
        EXPECT_EQ(r.GetObjectList("scorePop").size(), 1u);
        EXPECT_EQ(r.GetObjectList("hudUI").size(), 1u) << "inactive children join too";
        EXPECT_TRUE(r.GetObjectList("panel").empty()) << "the anchor itself does not";
    }
};

TEST_F(Group, TheObjectsJoinTheRegistryOfTheSceneWhetherItCameFirstOrNot) {
    SceneObjectProvider& first = registry();
    group();
    expectJoined(first);
    frames(1);  // joining again at the start changes nothing
    expectJoined(first);
}

TEST_F(Group, BuiltAheadOfTheRegistryTheGroupJoinsAtItsStart) {
    group();
    SceneObjectProvider& later = registry();
    EXPECT_TRUE(later.GetObjectList("scorePop").empty());
    frames(1);
    expectJoined(later);
}

TEST_F(Group, WithoutARegistryItSaysSo) {
    group();
    frames(1);
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& l) {
        return l.find("hud: the scene has no SceneObjectProvider") != std::string::npos;
    }));
}

}  // namespace
