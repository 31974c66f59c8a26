/*
 * Checks how object trees are copied, both from a JSON template and from a live object. Each test
 * builds or loads a tree, copies it, then compares names, fields and references; the shared
 * journal shows which Gear create hooks ran and in what order. References get the closest look:
 * one that points inside the source tree must point inside the copy, and one that points outside
 * must stay as it is. Copies that fail are tested too, and must leave the world's object count as
 * it was.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ComponentTest.h"
#include "engine/base/Errors.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"

namespace {

using eng::GameObject;
using eng::Value;
using scene_test::Gear;
using scene_test::journal;
using scene_test::Lines;

class Templates : public scene_test::ComponentTest {
protected:
    // A second call returns the same pointer, as the first test checks, so tests get separate
    // objects only through Instantiate.
    std::shared_ptr<const eng::Template> quiver() {
        return eng::Template::load("templates/quiver.json", fixtures);
    }
    static GameObject& child(const GameObject& o, const char* path) {
        // Find gives null when no object matches the path. Throwing here fails the test with the
        // path in the message, before the null can be dereferenced.
        eng::Transform* t = o.transform().Find(path);
        if (!t) throw std::runtime_error(std::string("no child ") + path);
        return t->gameObject();
    }
};

// Every reference of a copy of the quiver points inside that copy.
void expectSelfContained(const GameObject& copy) {
    SCOPED_TRACE(copy.name());
    GameObject& arrow = copy.transform().Find("Arrow")->gameObject();
    GameObject& second = copy.transform().Find("Second")->gameObject();
    GameObject& tip = copy.transform().Find("Third/Tip")->gameObject();
    const Gear& g = *copy.GetComponent<Gear>();
    EXPECT_EQ(g.partner.get(), arrow.GetComponent<Gear>());
    // A failed ASSERT returns from this helper only, which keeps the indexing below in range; the
    // calling test goes on.
    ASSERT_EQ(g.waypoints.size(), 3u);
    EXPECT_EQ(g.waypoints[0].get(), &arrow);
    EXPECT_EQ(g.waypoints[1].get(), &second);
    // The list also names the root itself, so the root has to be remapped like any child.
    EXPECT_EQ(g.waypoints[2].get(), &copy);
    EXPECT_EQ(arrow.GetComponent<Gear>()->partner.get(), &g);
    const Gear& third = *copy.transform().Find("Third")->gameObject().GetComponent<Gear>();
    EXPECT_EQ(third.anchor.get(), &tip.transform());
    EXPECT_EQ(third.target.get(), &tip);
}

TEST_F(Templates, EachCopyIsNamedByTheRuleAndRefersToItself) {
    auto t = quiver();
    // Compares the pointers, so both calls must give the very same object and not just equal
    // content.
    EXPECT_EQ(quiver(), t) << "cached";
    EXPECT_EQ(t->name(), "Quiver");
    GameObject& a = t->Instantiate();
    GameObject& b = t->Instantiate();
    EXPECT_EQ(a.name(), "Quiver(clone)");
    EXPECT_EQ(b.name(), "Quiver(clone)");
    EXPECT_EQ(a.transform().GetChild(0).gameObject().name(), "Arrow") << "only the root is renamed";
    EXPECT_EQ(a.tag(), "Quiver");
    EXPECT_EQ(a.transform().localPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(a.GetComponent<Gear>()->coins.get(), 3);
    // Checked only after the second copy exists, so a copy that redirected the references of an
    // earlier one would show up here.
    expectSelfContained(a);
    expectSelfContained(b);
    // Wakes whole: references are set before the first create; the inactive child sleeps.
    EXPECT_EQ(journal(), (Lines{"Quiver(clone):create partner=Arrow", "Arrow:create partner=Quiver(clone)",
                                "Third:create partner=none", "Quiver(clone):create partner=Arrow",
                                "Arrow:create partner=Quiver(clone)", "Third:create partner=none"}));
}

TEST_F(Templates, UnderAParentTheFilePlacementIsLocal) {
    auto& holder = GameObject::Create("Holder");
    holder.transform().setPosition({10, 0, 0});
    GameObject& copy = quiver()->Instantiate(&holder.transform());
    EXPECT_EQ(copy.transform().parent(), &holder.transform());
    // The holder stands at x = 10 and the file puts the root at (0, 1, 0), which adds up to (10,
    // 1, 0) in the world. The tip lies a further 1.5 along z.
    EXPECT_EQ(copy.transform().position(), glm::vec3(10, 1, 0));
    EXPECT_EQ(child(copy, "Third/Tip").transform().position(), glm::vec3(10, 1, 1.5f));
}

TEST_F(Templates, ARefusedFieldValueFailsTheCopyAndLeavesNothing) {
    auto t = eng::Template::fromJson(nlohmann::json::parse(R"({"name": "Root", "children": [
        {"name": "Child", "components": [{"type": "Gear", "fields": {"safety": -1}}]}]})"),
                                     "t.json");
    // Counted after the template is parsed, so the comparison below covers only what the failed
    // copy made.
    const auto before = engine.world().objectCount();
    try {
        t.Instantiate();
        FAIL() << "the setter refuses -1";
    } catch (const eng::DataError& e) {
        // The text after "failed: " is what Gear::setSafety throws. The part before it gives the
        // source name passed to fromJson, the object's path and the field.
        EXPECT_STREQ(e.what(), "t.json: /Root/Child: float Gear.safety failed: safety must not be negative");
    }
    EXPECT_EQ(engine.world().objectCount(), before);
    // The child's Gear never reached its create hook: the value was refused before the tree woke.
    EXPECT_TRUE(journal().empty());
}

class Copies : public Templates {
protected:
    // Root (Gear referring inside and outside) with Child (a disabled Gear), and an outsider.
    Copies() {
        auto& r = GameObject::Create("Root");
        r.setTag("Quiver");
        r.setLayer(4);
        r.transform().setLocalPosition({1, 2, 3});
        auto& c = GameObject::Create("Child", r.transform());
        c.SetActive(false);
        auto& inner = c.AddComponent<Gear>();
        inner.setEnabled(false);
        inner.anchor = &r.transform();
        auto& g = r.AddComponent<Gear>();
        g.label = "root";
        g.coins = 9;
        g.curve = {1, 2};
        g.anything = Value(Value::List{Value(1), Value(&c)});
        // Set to something other than the default, so that the 0 found in the copy proves the
        // field was skipped.
        g.hits = 5;
        g.target = outside;
        g.partner = &inner;
        // One entry inside the tree, one outside and one empty: the copy has to remap the first,
        // keep the second and leave the third empty.
        g.waypoints = {&c, outside, nullptr};
        root = &r;
        // Drops whatever the set-up itself wrote, so the tests read only the hooks of their
        // copies.
        journal().clear();
    }
    // Member initializers run before the constructor body, so this object already exists when the
    // body stores it in target and waypoints.
    GameObject* outside = &GameObject::Create("Outside");
    GameObject* root = nullptr;
};

TEST_F(Copies, ALiveCopyRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject& copy = eng::Instantiate(*root);
    EXPECT_EQ(copy.name(), "Root(clone)");
    EXPECT_EQ(copy.tag(), "Quiver");
    EXPECT_EQ(copy.layer(), 4);
    EXPECT_EQ(copy.transform().localPosition(), glm::vec3(1, 2, 3));
    GameObject& c = child(copy, "Child");
    EXPECT_FALSE(c.activeSelf());
    const Gear& g = *copy.GetComponent<Gear>();
    const Gear& inner = *c.GetComponent<Gear>();
    EXPECT_EQ(g.label, "root");
    EXPECT_EQ(g.coins.get(), 9);
    EXPECT_EQ(g.curve, (std::vector<float>{1, 2}));
    EXPECT_EQ(g.hits, 0) << "not a stored field";
    EXPECT_EQ(g.target.get(), outside) << "outside the tree: kept";
    EXPECT_EQ(g.partner.get(), &inner);
    ASSERT_EQ(g.waypoints.size(), 3u);
    EXPECT_EQ(g.waypoints[0].get(), &c);
    EXPECT_EQ(g.waypoints[1].get(), outside);
    EXPECT_FALSE(g.waypoints[2]);
    // Here c is the copy's child, so the reference nested in the list must have been remapped and
    // not merely carried over.
    EXPECT_EQ(g.anything, Value(Value::List{Value(1), Value(&c)})) << "a value field's references too";
    EXPECT_FALSE(inner.enabled());
    EXPECT_EQ(inner.anchor.get(), &copy.transform());
    // One line only, because the child is inactive in the copy as well. The partner is already set
    // when the hook runs, and the child has kept its plain name.
    EXPECT_EQ(journal(), (Lines{"Root(clone):create partner=Child"}));

    EXPECT_EQ(eng::Instantiate(copy).name(), "Root(clone)(clone)");
    // Copying the child alone turns its parent into an outsider, so the anchor that the first copy
    // remapped is now kept.
    GameObject& under = eng::Instantiate(c, &outside->transform());
    EXPECT_EQ(under.name(), "Child(clone)");
    EXPECT_EQ(under.GetComponent<Gear>()->anchor.get(), &copy.transform()) << "its parent is outside it";
}

TEST_F(Copies, AComponentOfAnUnregisteredClassCannotBeCopied) {
    child(*root, "Child").AddComponent<scene_test::Unlisted>();
    const auto before = engine.world().objectCount();
    try {
        eng::Instantiate(*root);
        FAIL() << "Unlisted is not registered";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(
            e.what(),
            "Instantiate: copy of 'Root': /Root/Child: component 2 is of a class that is not registered "
            "(it reads as Component), so it cannot be copied");
    }
    // The refusal comes from a component on the child, yet no part of the tree may remain, not
    // even the root.
    EXPECT_EQ(engine.world().objectCount(), before);
}

}  // namespace
