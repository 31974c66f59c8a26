/*
 * Brings the start scene up for each test, finds the controller it made and gives it a flow
 * machine loaded from a graph beside this file. The machine sits on an object that scene loads do
 * not destroy, so tests can change scenes and still send it events. The helpers then read the
 * state, build panels and press keys.
 */
#include "ControlFixture.h"

#include <filesystem>
#include <stdexcept>

#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/scene/Find.h"
#include "game/ui/Dialogue.h"

namespace control_test {

ControlTest::ControlTest() {
    engine.scenes().LoadScene(0);
    frames(3);
    control = game::GameControl::Instance();
    // Googletest's fatal assertions cannot be used in a constructor, so a broken set-up throws.
    if (!control) throw std::logic_error("the start scene made no controller");
    auto& flowObject = eng::GameObject::Create("Flow");
    eng::DontDestroyOnLoad(flowObject);
    const auto graph = std::filesystem::path(__FILE__).parent_path() / "fixtures" / "controller.json";
    control->fsm = &flowObject.AddComponent<eng::StateMachineComponent>(eng::FsmGraph::loadFile(graph));
    frames(1);
}

ControlTest::~ControlTest() {
    engine.world().clearAll();
    // The pause count outlives the controller, as it does in the game.
    game::GameControl::pauseDepth = 0;
    game::GameControl::backupTimeScale = 1;
}

std::string ControlTest::flow() const {
    return control->machine()->activeStateName();
}

game::Dialogue* ControlTest::exitDialogue() const {
    // A dialogue already closing is skipped, so null means nothing is left to answer, even while
    // its object still exists.
    for (game::Dialogue* d : eng::FindObjectsOfType<game::Dialogue>())
        if (d->gameObject().CompareTag("UIOverlap") && !d->quitting() && !d->killing()) return d;
    return nullptr;
}

eng::GameObject& ControlTest::panel(const std::string& tag) {
    eng::GameObject* anchor = eng::GameObject::FindWithTag(game::kUIAnchorTag);
    if (!anchor) throw std::logic_error("no UIAnchor in the scene");
    eng::GameObject& p = eng::GameObject::Create(tag + " panel", anchor->transform());
    p.setTag(tag);
    return p;
}

void ControlTest::pressBack() {
    input.pressBack();
    frame();
}

}  // namespace control_test
