// The back key over the offers made from the start scene's templates: the elite continue ends
// the game and goes, one more arrow declines, and the enlarger does nothing during its video.

#include <gtest/gtest.h>

#include "ControlFixture.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/scene/GameObject.h"
#include "game/match/DataClass.h"
#include "game/match/ShotResults.h"
#include "engine/scene/Find.h"
#include "game/control/GameControl.h"
#include "game/offers/EliteContinueDlg.h"
#include "game/offers/EnlargerBonusDlg.h"
#include "game/resources/TemplateProvider.h"

namespace control_test {
namespace {

// Sets up a small state machine whose active state records which event an offer sent. The raw
// machine pointer belongs to the component, so it is valid only while the storyboard object lives.
class OfferBackKeyTest : public ControlTest {
protected:
    OfferBackKeyTest() {
        auto& object = eng::GameObject::Create("storyboard");
        // The storyboard has to outlive a scene change, or the pointer kept below would dangle.
        eng::DontDestroyOnLoad(object);
        storyboard = object.AddComponent<eng::StateMachineComponent>(eng::FsmGraph::parse(kGraph, "storyboard.json"))
                         .machine();
        frames(1);
    }
    // Makes an offer under the UI anchor and lets half a second pass before a key is pressed. The
    // result can be null, so callers assert on it first.
    eng::GameObject* made(const std::string& name) {
        eng::GameObject* o = game::TemplateProvider::Instance()->InstanceTemplate(name, game::kUIAnchorTag);
        seconds(0.5f);
        return o;
    }

    // Both events are global transitions to a state of the same name, so the state after the key
    // press names the event, and "offer" would mean that none arrived.
    static constexpr const char* kGraph = R"({"start": "offer", "events": ["NEXT", "GAMEOVER"],
        "globalTransitions": {"NEXT": "NEXT", "GAMEOVER": "GAMEOVER"},
        "states": [{"name": "offer"}, {"name": "NEXT"}, {"name": "GAMEOVER"}]})";
    eng::StateMachine* storyboard = nullptr;
};

TEST_F(OfferBackKeyTest, BackOnTheEliteContinueEndsTheGameAndRemovesIt) {
    game::DataClass& data = *game::DataClass::Instance();
    // The count lives in shared game data, so it is set here instead of relying on what was there.
    data.gameData.gameContinueCount = 0;
    game::EliteGameContinue(data);
    seconds(0.5f);
    pressBack();
    EXPECT_EQ(storyboard->activeStateName(), "NEXT");
    seconds(1.0f);
    EXPECT_EQ(exitDialogue(), nullptr);
    EXPECT_EQ(eng::FindObjectOfType<game::EliteContinueDlg>(), nullptr);
}

TEST_F(OfferBackKeyTest, BackOnOneMoreArrowDeclines) {
    eng::GameObject* offer = made("oneMoreArrow");
    ASSERT_NE(offer, nullptr);
    pressBack();
    EXPECT_EQ(storyboard->activeStateName(), "GAMEOVER");
    seconds(1.0f);
    // Declining only hides this offer; the object still exists, which is why its pointer can be
    // read here.
    EXPECT_FALSE(offer->activeSelf());
}

TEST_F(OfferBackKeyTest, BackDuringTheEnlargersVideoDoesNothing) {
    eng::GameObject* offer = made("enlargerBonusDlg");
    ASSERT_NE(offer, nullptr);
    offer->GetComponent<game::EnlargerBonusDlg>()->isReady = true;  // a video is showing
    pressBack();
    seconds(0.5f);
    EXPECT_TRUE(offer->activeSelf());
    // The key is swallowed: it neither closes the offer nor falls through to the exit dialogue.
    EXPECT_EQ(exitDialogue(), nullptr);
}

}  // namespace
}  // namespace control_test
