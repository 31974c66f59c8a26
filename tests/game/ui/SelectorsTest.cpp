// Selectors: a target sent or turned to one of several marks, in local or world space, at once
// or by a tween that a later selection replaces.

#include <glm/gtc/quaternion.hpp>

#include "WidgetFixture.h"
#include "game/ui/VelaSelect.h"

namespace ui_test {
namespace {

using eng::GameObject;

// The target and the marks hang under parents at different places, so a mix-up of local and world
// space gives a different number. Mark 1, for one, is at local x 10 but world x 60.
class Selectors : public Widgets {
protected:
    Selectors() {
        holder = &GameObject::Create("Holder");
        holder->transform().setPosition({0, 10, 0});
        marks = &GameObject::Create("Marks");
        marks->transform().setPosition({50, 0, 0});
    }
    // Three marks under Marks at x 0, 10, 20, turned 0, 30 and 60 degrees about y.
    std::vector<eng::Ref<GameObject>> makeMarks() {
        std::vector<eng::Ref<GameObject>> out;
        for (int i = 0; i < 3; ++i) {
            auto& m = GameObject::Create("mark", marks->transform());
            m.transform().setLocalPosition({10.0f * i, 0, 0});
            m.transform().setLocalEulerAngles({0, 30.0f * i, 0});
            out.emplace_back(&m);
        }
        return out;
    }
    GameObject& target() { return GameObject::Create("Target", holder->transform()); }

    GameObject* holder = nullptr;
    GameObject* marks = nullptr;
};

TEST_F(Selectors, PositionTakesTheMarksLocalOrWorldPlace) {
    auto& sel = GameObject::Create("Sel").AddComponent<game::VelaSelectPosition>();
    sel.posSelect = makeMarks();
    sel.target = &target();
    // The second argument asks for a tween; false moves at once. The mark's local place is copied
    // as it is, although the target has another parent, so in world space the target is at (20,
    // 10, 0).
    sel.Select(2, false);
    EXPECT_EQ(sel.target->transform().localPosition(), glm::vec3(20, 0, 0));
    EXPECT_EQ(sel.currentSelect, 2);
    sel.isLocal = false;
    sel.Select(1, false);
    // World x is 50 + 10. World y is 0, so the target has also left the height its holder gave it.
    EXPECT_NEAR(glm::distance(sel.target->transform().position(), glm::vec3(60, 0, 0)), 0, 1e-4f);
    // Outside the marks nothing moves.
    sel.Select(3, false);
    sel.Select(-1, true);
    EXPECT_NEAR(glm::distance(sel.target->transform().position(), glm::vec3(60, 0, 0)), 0, 1e-4f);
    EXPECT_EQ(sel.GetSelectLength(), 3);
}

TEST_F(Selectors, AnAnimatedMoveTakesItsTimeAndALaterSelectionReplacesIt) {
    auto& sel = GameObject::Create("Sel").AddComponent<game::VelaSelectPosition>();
    sel.posSelect = makeMarks();
    sel.target = &target();
    sel.animTime = 0.4f;
    sel.easeType = eng::Ease::InOutSine;
    sel.Select(2, true);
    // Four frames are 0.2 s of 0.4 s. The ease is symmetric, so half the time is half the way, x
    // 10. It is also steepest there: a tween one frame behind would be near 6.2 and fail the
    // tolerance.
    frames(4, 0.05f);  // half way
    const float x = sel.target->transform().localPosition().x;
    EXPECT_NEAR(x, 10, 1.0f);
    // At once, even with a tween under way: the tween is stopped, not left to pull it back.
    sel.Select(0, false);
    // Another 0.4 s, the full length of a tween: one still running would have carried the target
    // on towards 20.
    frames(8, 0.05f);
    EXPECT_EQ(sel.target->transform().localPosition(), glm::vec3(0));
    sel.Select(1, true);
    // Nine frames are 0.45 s, one more than the tween needs, so rounding in the summed time cannot
    // leave it unfinished.
    frames(9, 0.05f);
    EXPECT_NEAR(sel.target->transform().localPosition().x, 10, 1e-3f);
}

TEST_F(Selectors, RotateTakesTheMarksLocalOrWorldAngles) {
    // With the parent turned by 90 degrees, mark 1 has local angle 30 but world angle 120, and
    // mark 2 has 60 and 150.
    marks->transform().setEulerAngles({0, 90, 0});
    auto& sel = GameObject::Create("Sel").AddComponent<game::VelaSelectRotate>();
    sel.rotSelect = makeMarks();
    sel.target = &target();
    sel.Select(1, false);
    EXPECT_NEAR(sel.target->transform().localEulerAngles().y, 30, 1e-3f);
    sel.isLocal = false;
    sel.animTime = 0.2f;
    sel.Select(2, true);
    frames(6, 0.05f);
    EXPECT_NEAR(sel.target->transform().eulerAngles().y, 150, 1e-2f);
}

TEST_F(Selectors, EnablingGoesToTheFirstMarkAtOnceOnlyWhenAskedTo) {
    for (bool dontInit : {true, false}) {
        auto& o = GameObject::Create("Sel");
        // The first selection is made on enabling, so the object stays inactive until its fields
        // are filled in.
        o.SetActive(false);
        auto& sel = o.AddComponent<game::VelaSelectPosition>();
        sel.posSelect = makeMarks();
        sel.target = &target();
        // No mark is at -5, so an untouched target cannot be mistaken for a moved one.
        sel.target->transform().setLocalPosition({-5, 0, 0});
        sel.firstSelect = 1;
        sel.dontInit = dontInit;
        o.SetActive(true);
        SCOPED_TRACE(dontInit);
        EXPECT_EQ(sel.target->transform().localPosition(),
                  dontInit ? glm::vec3(-5, 0, 0) : glm::vec3(10, 0, 0));
        // The length is filled in on enabling even when dontInit holds the selection back.
        EXPECT_EQ(sel.selectLength, 3);
    }
}

}  // namespace
}  // namespace ui_test
