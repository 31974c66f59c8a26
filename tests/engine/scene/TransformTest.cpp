/*
 * Checks positions, rotations, scales and the parent and sibling links of transforms, mostly by
 * setting a value and reading it back in world or local terms. Angles are in degrees, forward is
 * +z and right is +x. Rotations are compared as rotations and not by their numbers, because
 * different angles or quaternions can describe the same one. Bad values and parent loops must
 * throw.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "SceneTestSupport.h"
#include "engine/scene/Euler.h"
#include "engine/scene/Transform.h"

namespace {

using eng::GameObject;
using eng::Transform;

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation (q and -q are one rotation).
void expectSameRotation(const glm::quat& a, const glm::quat& b) {
    // For unit quaternions the dot product is 1 when they are equal and -1 when one is the
    // negative of the other; both mean the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
}

class Transforms : public scene_test::SceneTest {
protected:
    Transform& make(const char* name, Transform* parent = nullptr) {
        // Without a parent the object becomes a root, which matters to tests that count siblings
        // among the roots.
        return parent ? GameObject::Create(name, *parent).transform() : GameObject::Create(name).transform();
    }
};

// The angles set and the angles expected back, in degrees. They may differ while the rotation is
// the same, as when 370 comes back as 10.
struct EulerCase {
    glm::vec3 set;
    glm::vec3 readBack;
};

class EulerReadBack : public Transforms, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(EulerReadBack, ComesBackInZeroTo360AsTheSameRotation) {
    Transform& t = make("T");
    t.setEulerAngles(GetParam().set);
    const glm::vec3 e = t.eulerAngles();
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(e[i], 0.0f);
        // The upper bound is open: a full turn has to read as 0. The case with -0.00001 checks
        // this, since adding 360 to it in float would round to 360.
        EXPECT_LT(e[i], 360.0f);
    }
    expectNear(e, GetParam().readBack, 2e-3f);
    expectSameRotation(eng::quatFromEuler(e), t.rotation());
}

// X comes back between -90 and 90, written as 0 to 90 or 270 to 360, so 180 about X reads as 180
// about both Y and Z. At X = 90 only the difference of Y and Z counts, 30 - 20 = 10; at X = -90
// only their sum does, 30 + 20 = 50.
INSTANTIATE_TEST_SUITE_P(
    Scene, EulerReadBack,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{30, 45, 60}, {30, 45, 60}},
                      EulerCase{{-90 + 1, 0, 0}, {271, 0, 0}}, EulerCase{{0, -90, 0}, {0, 270, 0}},
                      EulerCase{{0, 370, -10}, {0, 10, 350}}, EulerCase{{0, -0.00001f, 0}, {0, 0, 0}},
                      EulerCase{{180, 0, 0}, {0, 180, 180}},
                      // Straight down: Y and Z share an axis, all of it reads as Y.
                      EulerCase{{90, 30, 20}, {90, 10, 0}}, EulerCase{{-90, 30, 20}, {270, 50, 0}}));

TEST_F(Transforms, EulerAnglesTurnZThenXThenY) {
    const glm::vec3 e(20, 30, 40);
    // The rightmost factor of a quaternion product turns first, so this reads Z, then X, then Y.
    const glm::quat expected = glm::angleAxis(glm::radians(e.y), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(e.x), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(e.z), glm::vec3(0, 0, 1));
    Transform& t = make("T");
    t.setEulerAngles(e);
    expectSameRotation(t.rotation(), expected);
    t.setEulerAngles({0, 90, 0});
    expectNear(t.forward(), {1, 0, 0});  // a quarter turn right
    t.setEulerAngles({90, 0, 0});
    expectNear(t.forward(), {0, -1, 0});  // pitched down
}

TEST_F(Transforms, WorldAndLocalValuesRoundTripThroughParents) {
    Transform& root = make("Root");
    root.setPosition({1, 2, 3});
    root.setEulerAngles({10, 70, -20});
    // Uneven scale on a turned parent makes the round trips below sensitive to the order in which
    // scale, rotation and position are undone.
    root.setLocalScale({2, 3, 0.5f});
    Transform& mid = make("Mid", &root);
    mid.setLocalPosition({-1, 0.5f, 4});
    mid.setLocalEulerAngles({0, -30, 45});
    Transform& leaf = make("Leaf", &mid);

    leaf.setPosition({5, -6, 7});
    expectNear(leaf.position(), {5, -6, 7});
    const glm::quat q = eng::quatFromEuler({15, 25, 35});
    leaf.setRotation(q);
    expectSameRotation(leaf.rotation(), q);

    const glm::vec3 p(0.3f, -2, 9);
    expectNear(leaf.InverseTransformPoint(leaf.TransformPoint(p)), p);
    expectNear(leaf.TransformPoint(glm::vec3(0)), leaf.position());
    // The matrix and TransformPoint must agree, as callers may use either.
    const glm::vec4 byMatrix = leaf.localToWorldMatrix() * glm::vec4(p, 1);
    expectNear(leaf.TransformPoint(p), glm::vec3(byMatrix));
    // Directions turn but do not scale.
    expectNear(leaf.TransformDirection({0, 0, 1}), leaf.forward());
    EXPECT_NEAR(glm::length(leaf.TransformDirection({0, 0, 1})), 1.0f, 1e-5f);
    expectNear(leaf.InverseTransformDirection(leaf.forward()), {0, 0, 1});
}

TEST_F(Transforms, LossyScaleFollowsTheChildsOwnAxes) {
    Transform& parent = make("Parent");
    parent.setLocalScale({2, 1, 1});
    Transform& child = make("Child", &parent);
    child.setLocalEulerAngles({0, 0, 90});  // its x lies along the parent's y
    child.setLocalScale({1, 1, 3});
    // The child's x lies along the parent's y, with scale 1, and its y along the parent's x, with
    // scale 2. That gives 1 * 1, 1 * 2 and 3 * 1.
    expectNear(child.lossyScale(), {1, 2, 3});
    child.setLossyScale({4, 4, 4});
    expectNear(child.lossyScale(), {4, 4, 4});
    // The same factors undone: 4 / 1, 4 / 2 and 4 / 1.
    expectNear(child.localScale(), {4, 2, 4});
}

TEST_F(Transforms, SetParentKeepsWorldOrLocalValuesAsAsked) {
    Transform& a = make("A");
    a.setPosition({10, 0, 0});
    a.setEulerAngles({0, 90, 0});
    a.setLocalScale({2, 2, 2});
    Transform& b = make("B");
    b.setPosition({1, 2, 3});
    b.setEulerAngles({0, 45, 0});

    b.SetParent(&a);
    expectNear(b.position(), {1, 2, 3});
    expectNear(b.eulerAngles(), {0, 45, 0});
    expectNear(b.lossyScale(), {1, 1, 1});
    // The parent scales by 2, so a half keeps the world scale at 1.
    expectNear(b.localScale(), {0.5f, 0.5f, 0.5f});

    // With false the local values stay, so the object moves in the world; without a parent, local
    // and world position are then the same.
    b.SetParent(nullptr, false);
    expectNear(b.position(), b.localPosition());
    b.SetParent(&a, false);
    expectNear(b.localScale(), {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(&b.root(), &a);
    EXPECT_TRUE(b.IsChildOf(a));
    EXPECT_FALSE(a.IsChildOf(b));
}

TEST_F(Transforms, SiblingsKeepTheirOrder) {
    Transform& p = make("P");
    Transform& x = make("x", &p);
    Transform& y = make("y", &p);
    Transform& z = make("z", &p);
    auto order = [&] {
        std::string s;
        for (std::size_t i = 0; i < p.childCount(); ++i)
            s += p.GetChild(i).gameObject().name();
        return s;
    };
    EXPECT_EQ(order(), "xyz");
    z.SetSiblingIndex(0);
    EXPECT_EQ(order(), "zxy");
    // An index past the end means the last place, and a negative one, tried below, means the
    // first.
    z.SetSiblingIndex(99);
    EXPECT_EQ(order(), "xyz");
    y.SetAsFirstSibling();
    EXPECT_EQ(order(), "yxz");
    y.SetSiblingIndex(-5);
    EXPECT_EQ(order(), "yxz");
    EXPECT_EQ(x.GetSiblingIndex(), 1);
    x.SetParent(nullptr);
    EXPECT_EQ(order(), "yz");
    // P was made first and holds place 0; an object that leaves its parent goes to the end of the
    // roots.
    EXPECT_EQ(x.GetSiblingIndex(), 1) << "roots are siblings too, after P";
    x.SetAsFirstSibling();
    EXPECT_EQ(&engine.scenes().activeScene().root(0), &x.gameObject());
    // x has left, so only places 0 and 1 remain.
    EXPECT_THROW(p.GetChild(2), std::out_of_range);
    EXPECT_EQ(p.Find("z"), &z);
    make("deep", &z);
    EXPECT_EQ(p.Find("z/deep")->gameObject().name(), "deep");
    EXPECT_EQ(p.Find("z/none"), nullptr);
    // An empty path finds nothing, not the transform itself.
    EXPECT_EQ(p.Find(""), nullptr);
}

TEST_F(Transforms, LookAtTurnsForwardToTheTarget) {
    Transform& eye = make("Eye");
    eye.setPosition({1, 1, 1});
    eye.LookAt(glm::vec3(4, 5, 1));
    // From (1, 1, 1) to (4, 5, 1) is (3, 4, 0), of length 5, so forward is (0.6, 0.8, 0).
    expectNear(eye.forward(), glm::normalize(glm::vec3(3, 4, 0)));
    // The eye must not end up upside down; the small margin allows for rounding.
    EXPECT_GT(glm::dot(eye.up(), glm::vec3(0, 1, 0)), -1e-5f);
    expectNear(eye.right(), glm::cross(eye.up(), eye.forward()));
    // Straight up along worldUp still gives a proper rotation.
    eye.LookAt(glm::vec3(1, 10, 1));
    // Forward now runs along the up direction, which leaves the roll open, so only forward and the
    // quaternion's length are checked.
    expectNear(eye.forward(), {0, 1, 0});
    EXPECT_NEAR(glm::length(eye.rotation()), 1.0f, 1e-5f);
    const glm::quat before = eye.rotation();
    // A target at the eye's own position gives no direction, so the rotation stays as it was.
    eye.LookAt(eye.position());
    expectSameRotation(eye.rotation(), before);
}

TEST_F(Transforms, BadValuesAndLoopsAreRefused) {
    Transform& a = make("A");
    Transform& b = make("B", &a);
    const float nan = std::nanf("");
    EXPECT_THROW(a.setPosition({nan, 0, 0}), std::invalid_argument);
    // Zero is accepted as a scale, as used below; it is the infinity that is refused.
    EXPECT_THROW(a.setLocalScale({0, INFINITY, 0}), std::invalid_argument);
    // A quaternion of length zero cannot be normalized into a rotation.
    EXPECT_THROW(a.setRotation(glm::quat(0, 0, 0, 0)), std::invalid_argument);
    EXPECT_THROW(a.setEulerAngles({0, nan, 0}), std::invalid_argument);
    // b is already a child of a, so this would close a loop.
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
    EXPECT_THROW(a.SetParent(&a), std::invalid_argument);
    // The refused position left the old one untouched.
    expectNear(a.position(), {0, 0, 0});
    // A squashed axis maps back to 0 instead of dividing by zero.
    a.setLocalScale({0, 1, 1});
    expectNear(a.InverseTransformPoint({5, 6, 7}), {0, 6, 7});
    EXPECT_THROW(a.gameObject().setLayer(32), std::out_of_range);
    EXPECT_THROW(a.gameObject().setLayer(-1), std::out_of_range);
}

}  // namespace
