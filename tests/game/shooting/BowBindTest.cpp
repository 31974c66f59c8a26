// The nocked arrow and the bowstring following the drawing hand of the first-person character.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/shooting/BowHandBinds.h"
#include "game/shooting/ShootingTypes.h"

namespace {

using game::ArrowBind;
using game::BowStringBind;

// A character with a hand holding a nocked arrow and a bow point holding a bow whose rest and
// string pull point sit deeper in its model.
class BowBinds : public ::testing::Test {
protected:
    // Builds the scene by hand. Both binds get the same hand and bow point, and the rest and pull
    // points carry the names the binds look for.
    BowBinds() {
        game::registerShootingTypes();
        eng::GameObject& character = eng::GameObject::Create("Character");
        hand = &eng::GameObject::Create("Hand", character.transform()).transform();
        hand->setLocalPosition({0.1f, 0, -0.4f});
        nocked = &eng::GameObject::Create("Nocked Arrow", *hand).transform();
        bowPoint = &eng::GameObject::Create("Bow Point", character.transform()).transform();
        eng::Transform& bow = eng::GameObject::Create("Bow", *bowPoint).transform();
        eng::Transform& riser = eng::GameObject::Create("Riser", bow).transform();
        rest = &eng::GameObject::Create(ArrowBind::kRestName, riser).transform();
        // Placed in world space, off the arrow's own forward direction, so the arrow has to turn
        // to point at it.
        rest->setPosition({0.3f, 0.2f, 0.5f});
        pull = &eng::GameObject::Create(BowStringBind::kPullName, bow).transform();
        // This local position is the string's place at rest, which the tests expect back after
        // each release.
        pull->setLocalPosition({0, 0, 0.1f});
        arrowBind = &character.AddComponent<ArrowBind>();
        stringBind = &character.AddComponent<BowStringBind>();
        arrowBind->handArrowPoint = stringBind->handArrowPoint = hand;
        arrowBind->bowPoint = stringBind->bowPoint = bowPoint;
    }
    // The binds are checked after a tick, since they follow the hand frame by frame.
    void frame() { engine.tick(0.02f); }

    // As a member the engine exists before the constructor's body creates the first object.
    eng::Engine engine;
    eng::Transform* hand = nullptr;
    eng::Transform* nocked = nullptr;
    eng::Transform* bowPoint = nullptr;
    eng::Transform* rest = nullptr;
    eng::Transform* pull = nullptr;
    ArrowBind* arrowBind = nullptr;
    BowStringBind* stringBind = nullptr;
};

TEST_F(BowBinds, TheNockedArrowPointsAtTheRestUntilItLeavesTheHand) {
    frame();
    // Before binding the arrow points elsewhere; otherwise the alignment checked below would prove
    // nothing.
    EXPECT_LT(glm::dot(nocked->forward(), glm::normalize(rest->position() - nocked->position())), 0.99f);
    arrowBind->BindArrow();
    EXPECT_EQ(arrowBind->arrowPoint.get(), nocked);
    EXPECT_EQ(arrowBind->arrowHeadPoint.get(), rest);
    // The first place is where the hand already is, the second moves it, so a direction set once
    // at binding would fail the second round.
    for (glm::vec3 at : {glm::vec3(0.1f, 0, -0.4f), glm::vec3(-0.2f, 0.3f, -0.6f)}) {
        hand->setLocalPosition(at);
        frame();
        EXPECT_NEAR(glm::dot(nocked->forward(), glm::normalize(rest->position() - nocked->position())), 1, 1e-5f);
    }
    arrowBind->UnbindArrow();
    frame();
    EXPECT_EQ(hand->childCount(), 0u) << "the nocked arrow has left the hand";
    EXPECT_FALSE(arrowBind->bindStart);
}

TEST_F(BowBinds, TheStringFollowsTheHandAndSpringsBackWhenLetGo) {
    stringBind->BindString();
    ASSERT_EQ(stringBind->stringHandPoint.get(), pull);
    for (glm::vec3 at : {glm::vec3(0.1f, 0, -0.4f), glm::vec3(0, 0.1f, -0.7f)}) {
        hand->setLocalPosition(at);
        frame();
        // Compared in world space, because the hand and the pull point hang under different
        // parents.
        EXPECT_NEAR(glm::distance(pull->position(), hand->position()), 0, 1e-5f);
    }
    stringBind->UnbindString();
    frame();
    EXPECT_NEAR(glm::distance(pull->localPosition(), glm::vec3(0, 0, 0.1f)), 0, 1e-6f);

    // Switched off mid-draw, the string does not stay drawn.
    stringBind->BindString();
    // Draws the string again, so that switching the bind off has something to undo.
    frame();
    // No frame runs between this and the checks: disabling must itself end the binding and put the
    // string back.
    stringBind->setEnabled(false);
    EXPECT_FALSE(stringBind->bindStart);
    EXPECT_NEAR(glm::distance(pull->localPosition(), glm::vec3(0, 0, 0.1f)), 0, 1e-6f);

    // A character without a bow binds nothing and moves nothing.
    eng::Destroy(&bowPoint->GetChild(0).gameObject());
    // Lets the removal of the bow take effect before binding again. The rest and pull points sat
    // under that bow, so the test no longer touches them.
    frame();
    // The bind was switched off above and has to be on again, or the missing bow would not be what
    // is tested.
    stringBind->setEnabled(true);
    stringBind->BindString();
    frame();
    EXPECT_EQ(stringBind->stringHandPoint.get(), nullptr);
}

}  // namespace
