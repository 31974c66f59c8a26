// The character models from the equipped character item, placed under their anchors.
#include <gtest/gtest.h>

#include "ControlFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/match/DataClass.h"

namespace control_test {

namespace {

// Creates both anchors as members, after the base fixture is ready, and tags them in the
// constructor so that the controller can find them. The game data is fetched anew at each use.
class Models : public ControlTest {
protected:
    Models() {
        third.setTag(game::kPlayerModelAnchorTag);
        first.setTag(game::k1stModelAnchorTag);
    }
    game::GameData& g() { return game::DataClass::Instance()->gameData; }

    eng::GameObject& third = eng::GameObject::Create("third person");
    eng::GameObject& first = eng::GameObject::Create("first person");
};

}  // namespace

TEST_F(Models, TheThirdPersonModelIsReusedAndTheFirstPersonOneMadeAnew) {
    control->EnablePlayerModel();
    eng::GameObject* model = g().currentPlayerModel.get();
    ASSERT_NE(model, nullptr) << "the equipped character's model";
    EXPECT_EQ(&model->transform().parent()->gameObject(), &third);
    control->UpdatePlayerModel();
    // The same address after the update means the model was kept, not rebuilt.
    EXPECT_EQ(g().currentPlayerModel.get(), model);

    control->Enable1stModel();
    eng::GameObject* arms = g().current1stModel.get();
    ASSERT_NE(arms, nullptr);
    // The second call replaces the arms, so the earlier pointer is not used again. The child count
    // is checked after a frame, when the old model's destruction has taken effect.
    control->Enable1stModel();
    frames(1);
    EXPECT_NE(g().current1stModel.get(), nullptr);
    EXPECT_EQ(first.transform().childCount(), 1u) << "the old first-person model is gone";

    control->DisablePlayerModel();
    control->Disable1stModel();
    EXPECT_FALSE(model->activeSelf());
    EXPECT_FALSE(g().current1stModel->activeSelf());
}

TEST_F(Models, WithoutAnchorsNothingIsMade) {
    // The anchors are gone after the next frame, so the two references must not be touched again
    // in this test.
    eng::Destroy(third);
    eng::Destroy(first);
    frames(1);
    control->EnablePlayerModel();
    control->Enable1stModel();
    // Animating with no model made must simply do nothing.
    control->AnimatePlayerModel("aimReady");
    EXPECT_EQ(g().currentPlayerModel.get(), nullptr);
    EXPECT_EQ(g().current1stModel.get(), nullptr);
}

}  // namespace control_test
