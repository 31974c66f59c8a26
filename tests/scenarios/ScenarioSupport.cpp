/*
 * Runs match rules without a played scene: the fixture builds the game's data object and a
 * two-state storyboard, then calls the game's operations by name through reflection. A scenario
 * takes each shot in order: prepareShot places the target, aimAndRelease writes the shot's times,
 * the scenario lands the arrow and has it judged. storedProfile then reads back what the match
 * saved.
 */
#include "ScenarioSupport.h"

#include <stdexcept>

#include "engine/base/Rng.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/Invoke.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/LoaderComponents.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/VelaFileManager.h"
#include "support/RealContent.h"

namespace scenario {

namespace {

// The part of the scene machine these scenarios look at: where the elite continue sends the game.
constexpr const char* kStoryboard = R"({"name": "storyboard", "start": "play",
    "events": ["NEXT", "CONTINUE"],
    "states": [{"name": "play", "transitions": {"NEXT": "gameOver", "CONTINUE": "play"}},
               {"name": "gameOver", "transitions": {"CONTINUE": "play"}}]})";

}  // namespace

void Scenario::SetUp() {
    StoreTest::SetUp();
    eng::registerType<game::DataClass>();
    // A fixed seed makes the shared generator's draws, and so the scenario's numbers, repeat from
    // run to run.
    eng::Rng::seedShared(4242);

    eng::GameObject::Create("start").setTag(game::kStartSceneTag);
    data_ = &eng::GameObject::Create("managers").AddComponent<game::DataClass>();
    storyboard_ =
        eng::GameObject::Create("storyboard")
            .AddComponent<eng::StateMachineComponent>(eng::FsmGraph::parse(kStoryboard, "storyboard.json"))
            .machine();
    engine.tick(0.02f);

    // The content, the profile read when the data singleton is enabled, then the machine's
    // DataInit.
    data_->appData = testsupport::realContent();
    // A failure here returns before DataInit, and gtest then skips the test body.
    ASSERT_TRUE(callBool("LoadUserData")) << "the default profile could not be read";
    call("DataInit");
}

eng::Value Scenario::call(std::string_view operation, std::initializer_list<eng::Value> args) {
    eng::CallResult result = eng::invoke(*data_, operation, args);
    // Throwing makes a mistyped operation name fail the test instead of passing as a call that did
    // nothing.
    if (!result) throw std::runtime_error(std::string(operation) + ": " + result.error());
    return result.value();
}

int Scenario::callInt(std::string_view operation) {
    int out = 0;
    // Without the throw, the initial 0 would pass for a real answer of the judge.
    if (!call(operation).read(out)) throw std::runtime_error(std::string(operation) + " gave no int");
    return out;
}

bool Scenario::callBool(std::string_view operation) {
    bool out = false;
    if (!call(operation).read(out)) throw std::runtime_error(std::string(operation) + " gave no bool");
    return out;
}

void Scenario::prepareShot(float depth) {
    eng::GameObject* target = eng::GameObject::Find("target");
    // Found by name, so later shots move the same target instead of adding another.
    if (!target) target = &eng::GameObject::Create("target");
    target->transform().setPosition({0, 1.5f, depth});
    g().currentTarget = &target->transform();
    call("ResetShotEnvData");
}

void Scenario::aimAndRelease(float at, float seconds, const char* countOperation) {
    g().shotStartTime = at;
    g().aimStartTime = at;
    // The bow: the arrow leaves, nothing is hit yet.
    g().currenHitDistance = 2;
    g().currentHitScore = 0;
    // An aim begun at 5.0 and held 0.8 seconds ends at 5.8.
    g().shotEndTime = at + seconds;
    if (countOperation) call(countOperation);
}

std::shared_ptr<game::UserData> Scenario::storedProfile() {
    // Dropped first so that the load does not answer from the cache.
    game::VelaFileManager::ClearCache();
    return game::ProfileStore::LoadAtStartup();
}

}  // namespace scenario
