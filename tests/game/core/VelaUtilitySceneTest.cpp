/*
 * Tests the VelaUtility helpers that act on live scene objects: reparenting, switching children
 * and tabs, setting layers, binding a delegate by name and computing positions. Each test builds
 * its own small hierarchy in a fresh engine. Where an object is destroyed, the test runs a tick
 * before checking how the helper treats the dead reference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/VelaUtility.h"

namespace {

using eng::GameObject;
using game::VelaUtility;

// Offers one operation without arguments and one that needs an argument, so the delegate test can
// show that only the first can be bound. The counter proves that the call really arrived.
class Door : public eng::Component {
public:
    int opened = 0;
    void Open() { ++opened; }
    void OpenBy(int n) { opened += n; }
};

// The strings given here are the names getDelegateVoid looks up. "Close" is not among them, which
// makes it the unknown name in the test.
void describe(eng::TypeBuilder<Door>& t) {
    t.name("Door");
    t.method("Open", &Door::Open);
    t.method("OpenBy", &Door::OpenBy);
}

// Compares by distance, so the tolerance covers the vector as a whole and not each coordinate.
void expectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(glm::length(a - b), 0.0f, 1e-4f) << a.x << " " << a.y << " " << a.z;
}

class SceneUtility : public ::testing::Test {
protected:
    eng::Engine engine;
};

TEST_F(SceneUtility, SetToChildPlacesInTheParentsFrameAndMayGoBack) {
    auto& parent = GameObject::Create("Parent");
    parent.transform().setPosition({10, 0, 0});
    // Turned by 90 degrees about y, the parent's local z axis points along world x. Local (0, 0,
    // 1) therefore lands at (10 + 1, 0, 0).
    parent.transform().setLocalEulerAngles({0, 90, 0});
    auto& home = GameObject::Create("Home");
    auto& obj = GameObject::Create("Obj", home.transform());
    const glm::quat turn = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1));

    // Only the frame: back under Home, where the parent's frame put it.
    VelaUtility::setToChild(obj, &parent, {0, 0, 1}, turn, {2, 2, 2}, false);
    EXPECT_EQ(obj.transform().parent(), &home.transform());
    expectNear(obj.transform().position(), {11, 0, 0});
    expectNear(obj.transform().lossyScale(), {2, 2, 2});

    // With true as the last argument the object stays under the new parent, so its local values
    // are exactly those passed in.
    VelaUtility::setToChild(obj, &parent, {0, 0, 2}, turn, {2, 2, 2}, true);
    EXPECT_EQ(obj.transform().parent(), &parent.transform());
    expectNear(obj.transform().localPosition(), {0, 0, 2});
    expectNear(obj.transform().localScale(), {2, 2, 2});
    expectNear(obj.transform().position(), {12, 0, 0});
    // A dot product of 1 between unit quaternions means the same rotation.
    EXPECT_NEAR(glm::dot(obj.transform().localRotation(), turn), 1.0f, 1e-5f);

    // Left-out arguments mean the identity placement, which must overwrite the offset, turn and
    // scale of the previous call.
    VelaUtility::setToChild(obj, &parent);
    expectNear(obj.transform().localPosition(), {0, 0, 0});
    expectNear(obj.transform().localEulerAngles(), {0, 0, 0});
    expectNear(obj.transform().localScale(), {1, 1, 1});

    VelaUtility::setToChild(obj, nullptr);
    EXPECT_EQ(obj.transform().parent(), nullptr);
    // Inner hangs below obj, so making it obj's parent would close a loop in the hierarchy.
    auto& inner = GameObject::Create("Inner", obj.transform());
    EXPECT_THROW(VelaUtility::setToChild(obj, &inner), std::invalid_argument);
}

TEST_F(SceneUtility, ChildrenTabsAndLayers) {
    auto& root = GameObject::Create("Root");
    auto& a = GameObject::Create("A", root.transform());
    auto& b = GameObject::Create("B", root.transform());
    auto& grandchild = GameObject::Create("Grandchild", a.transform());
    // Switched off beforehand, so that activating the direct children below would reveal a helper
    // that goes deeper.
    grandchild.SetActive(false);

    VelaUtility::setActiveChild(root, false);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    VelaUtility::setActiveChild(root, true);
    EXPECT_TRUE(a.activeSelf());
    EXPECT_FALSE(grandchild.activeSelf()) << "direct children only";

    auto& c = GameObject::Create("C");
    auto& gone = GameObject::Create("Gone");
    // The second entry is destroyed before the list is used. It must be skipped but still hold its
    // place, so that index 2 means b.
    std::vector<eng::Ref<GameObject>> tabs{&a, &gone, &b, &c};
    eng::Destroy(gone);
    engine.tick(1.0f / 60);
    VelaUtility::tabSelect(tabs, 2);
    EXPECT_EQ((std::vector<bool>{a.activeSelf(), b.activeSelf(), c.activeSelf()}),
              (std::vector<bool>{false, true, false}));
    // An index past the end selects nothing and switches every remaining tab off.
    VelaUtility::tabSelect(tabs, 7);
    EXPECT_EQ((std::vector<bool>{a.activeSelf(), b.activeSelf(), c.activeSelf()}),
              (std::vector<bool>{false, false, false}));

    VelaUtility::ChangeLayersRecursively(root, 9);
    EXPECT_EQ((std::vector<int>{root.layer(), a.layer(), b.layer(), grandchild.layer()}),
              (std::vector<int>{9, 9, 9, 9}));
    // Layer 32 is refused without touching the tree, as the grandchild's unchanged layer 9 shows.
    EXPECT_THROW(VelaUtility::ChangeLayersRecursively(root, 32), std::out_of_range);
    EXPECT_EQ(grandchild.layer(), 9);
}

TEST_F(SceneUtility, DelegatesAreBoundToAnOperationWithoutArguments) {
    eng::registerType<Door>();
    auto& door = GameObject::Create("Door").AddComponent<Door>();
    auto open = VelaUtility::getDelegateVoid(&door, "Open");
    ASSERT_TRUE(open);
    EXPECT_TRUE((*open)());
    EXPECT_EQ(door.opened, 1);
    EXPECT_FALSE(VelaUtility::getDelegateVoid(&door, "OpenBy")) << "needs an argument";
    EXPECT_FALSE(VelaUtility::getDelegateVoid(&door, "Close"));
    EXPECT_FALSE(VelaUtility::getDelegateVoid(nullptr, "Open"));
    eng::Destroy(door.gameObject());
    engine.tick(1.0f / 60);
    // The delegate may outlive its target: it then reports false and does not call into the
    // destroyed component.
    EXPECT_FALSE((*open)()) << "the door is gone";
}

TEST_F(SceneUtility, PositionsAndHitPoints) {
    auto& source = GameObject::Create("Source");
    source.transform().setPosition({1, 2, 3});
    auto& holder = GameObject::Create("Holder");
    holder.transform().setPosition({5, 5, 5});
    auto& target = GameObject::Create("Target", holder.transform());
    target.transform().setLocalPosition({1, -1, 4});
    // Takes x and y from the target's world position, 5 + 1 and 5 - 1, and keeps the source's own
    // z of 3.
    VelaUtility::posMatchXY(source.transform(), target.transform());
    expectNear(source.transform().position(), {6, 4, 3});

    struct Case {
        float radius;
        glm::vec3 expected;
    };
    const glm::vec3 dealer(0, 0, 0), suffer(6, 8, 0);  // 10 apart
    // The point lies radius units from dealer towards suffer, held between the two: 5 of 10 gives
    // the midpoint (3, 4, 0), 25 stops at suffer and -3 at dealer.
    const Case cases[] = {{5, {3, 4, 0}}, {10, suffer}, {25, suffer}, {0, dealer}, {-3, dealer}};
    for (const Case& c : cases)
        expectNear(VelaUtility::getHitPoint(dealer, suffer, c.radius), c.expected);
    // Coinciding points have no direction, and normalising the zero vector would yield NaN.
    expectNear(VelaUtility::getHitPoint(suffer, suffer, 2), suffer);
    EXPECT_THROW(VelaUtility::getHitPoint(dealer, suffer, NAN), std::invalid_argument);
}

}  // namespace
