/*
 * Looks up components and objects by class, name and tag: on one object, down to children, up to
 * parents and across the whole scene. Shape has two subclasses and Other stands apart, so a search
 * by base class gives a different answer from a search by exact class. Results are compared by
 * address and in order, and then again after objects have been switched off.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/scene/Find.h"

namespace {

using eng::GameObject;

class Shape : public eng::Component {};
class Circle : public Shape {};
// The override is protected, yet hooksOf has to detect it from outside the class.
class Square : public Shape {
protected:
    void onUpdate() override {}
};
class Other : public eng::Component {
private:
    void onLateUpdate() override {}
};

// Only the hooks a class really overrides are called every frame.
static_assert(eng::Component::hooksOf<Shape>() == 0);
// Checked while compiling, so a hook that is no longer detected breaks the build before any test
// runs.
static_assert(eng::Component::hooksOf<Square>() == eng::Component::kUpdate);
static_assert(eng::Component::hooksOf<Other>() == eng::Component::kLateUpdate);

class Queries : public scene_test::SceneTest {};

TEST_F(Queries, ComponentsAreFoundByTheirClassOrABase) {
    auto& o = GameObject::Create("O");
    auto& circle = o.AddComponent<Circle>();
    auto& square = o.AddComponent<Square>();
    // Both components are Shapes; the one added first wins.
    EXPECT_EQ(o.GetComponent<Shape>(), &circle);
    EXPECT_EQ(o.GetComponent<Square>(), &square);
    EXPECT_EQ(o.GetComponent<Other>(), nullptr);
    // The Transform counts as a component and is found by the same lookup.
    EXPECT_EQ(o.GetComponent<eng::Transform>(), &o.transform());
    EXPECT_EQ(o.GetComponents<Shape>(), (std::vector<Shape*>{&circle, &square}));
    // A component passes the search on to its object, so it finds its siblings.
    EXPECT_EQ(circle.GetComponent<Square>(), &square);
}

TEST_F(Queries, ChildrenAndParentsAreSearchedInOrderSkippingInactiveUnlessAsked) {
    auto& top = GameObject::Create("Top");
    auto& mid = GameObject::Create("Mid", top.transform());
    auto& low = GameObject::Create("Low", mid.transform());
    auto& midShape = mid.AddComponent<Circle>();
    auto& lowShape = low.AddComponent<Square>();
    auto& topOther = top.AddComponent<Other>();

    EXPECT_EQ(top.GetComponentInChildren<Shape>(), &midShape);
    EXPECT_EQ(top.GetComponentsInChildren<Shape>(), (std::vector<Shape*>{&midShape, &lowShape}));
    EXPECT_EQ(low.GetComponentInParent<Other>(), &topOther);
    EXPECT_EQ(low.GetComponentInParent<Shape>(), &lowShape) << "the object itself comes first";

    // This hides Low as well, although Low itself was not turned off, so neither shape is left for
    // the search from Top.
    mid.SetActive(false);
    EXPECT_EQ(top.GetComponentInChildren<Shape>(), nullptr);
    EXPECT_EQ(top.GetComponentInChildren<Shape>(true), &midShape);
    // The inactive Mid is skipped but does not end the climb, which is why Other on Top is still
    // found below.
    EXPECT_EQ(low.GetComponentInParent<Circle>(), nullptr);
    EXPECT_EQ(low.GetComponentInParent<Circle>(true), &midShape);
    EXPECT_EQ(low.GetComponentInParent<Other>(), &topOther) << "the active ancestor still counts";
}

TEST_F(Queries, SceneWideSearchesSeeActiveObjectsOnly) {
    auto& a = GameObject::Create("A");
    a.setTag("Target");
    auto& aShape = a.AddComponent<Square>();
    auto& b = GameObject::Create("B", a.transform());
    b.setTag("Target");
    auto& bShape = b.AddComponent<Circle>();
    auto& kept = GameObject::Create("Kept");
    kept.setTag("Target");
    auto& keptShape = kept.AddComponent<Circle>();
    // Surviving scene loads must not take the object out of the searches: Kept still appears in
    // the results below.
    eng::DontDestroyOnLoad(kept);
    auto& off = GameObject::Create("Off");
    off.setTag("Target");
    off.AddComponent<Circle>();
    off.SetActive(false);

    EXPECT_EQ(eng::FindObjectOfType<Circle>(), &bShape);
    EXPECT_EQ(eng::FindObjectsOfType<Shape>(), (std::vector<Shape*>{&aShape, &bShape, &keptShape}));
    EXPECT_EQ(GameObject::FindWithTag("Target"), &a);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Target"), (std::vector<GameObject*>{&a, &b, &kept}));
    EXPECT_EQ(GameObject::Find("Kept"), &kept);
    EXPECT_EQ(GameObject::Find("Off"), nullptr);
    // All four objects carry the tag "Target", so nothing matches.
    EXPECT_EQ(GameObject::FindWithTag("Untagged"), nullptr);
    EXPECT_TRUE(b.CompareTag("Target"));

    // B goes inactive with its parent, so the first Circle is now the one on Kept.
    a.SetActive(false);
    EXPECT_EQ(eng::FindObjectOfType<Circle>(), &keptShape);
    EXPECT_EQ(eng::FindObjectOfType<Other>(), nullptr);
}

TEST_F(Queries, AComponentMadeElsewhereCanBeAttachedOnce) {
    auto& o = GameObject::Create("O");
    auto made = std::make_unique<Circle>();
    // Taken before the move, because made is empty afterwards and the address is needed to show
    // that the object holds this very component.
    Circle* raw = made.get();
    EXPECT_EQ(&o.AddComponent(std::move(made), eng::Component::hooksOf<Circle>()), raw);
    EXPECT_EQ(o.GetComponent<Circle>(), raw);
    // Null is refused with an exception and leaves no trace: the count below is still 2, the
    // Transform at index 0 and the Circle.
    EXPECT_THROW(o.AddComponent(nullptr), std::invalid_argument);
    EXPECT_EQ(o.componentCount(), 2u);
    EXPECT_EQ(&o.componentAt(0), &o.transform());
}

}  // namespace
