/*
 * Builds a running shooting field and offers the steps tests take in it. The constructor works in
 * a fixed order: touches, types, random seed and pools, then the managers with content and
 * profile, then the scene, then the storyboard machine, and last one frame, so that tests start on
 * a field that has already run. The scene is built by a callback that first runs the caller's
 * `ahead`. Afterwards `run` moves time on, while `make` and `shoot` add objects that the next
 * frames act on.
 */
#include "FieldFixture.h"

#include <filesystem>

#include "engine/base/Rng.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/content/LoaderComponents.h"
#include "game/profile/UserData.h"
#include "game/resources/PoolUtility.h"
#include "game/resources/ResourceTypes.h"
#include "game/shooting/ShootingTypes.h"
#include "game/startup/JumpTo0Scene.h"
#include "game/startup/TemplateAtCreation.h"
#include "support/RealContent.h"

namespace shooting_test {

namespace {

std::filesystem::path fixtures() {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures";
}

}  // namespace

// An empty function converts to false, so the scene builder skips it and makes the plain field.
FieldTest::FieldTest() : FieldTest(std::function<void()>()) {}

FieldTest::FieldTest(const std::function<void()>& ahead) {
    game::TouchEvents::install(&touches);
    game::registerShootingTypes();
    game::registerResourceTypes();
    eng::registerTypes<game::JumpTo0Scene, game::TemplateAtCreation>();
    eng::registerTypes<game::DataClass>();
    // A fixed seed makes the shared generator start alike in each test.
    eng::Rng::seedShared(20261223);
    game::PoolUtility::Reset();
    // The managers come first and outlive the field's load, as they do in the game.
    eng::GameObject& start = eng::GameObject::Create("start");
    start.setTag(game::kStartSceneTag);
    eng::GameObject& managers = eng::GameObject::Create("managers");
    data = &managers.AddComponent<game::DataClass>();
    eng::DontDestroyOnLoad(start);
    eng::DontDestroyOnLoad(managers);
    g = &data->gameData;
    data->appData = testsupport::realContent();
    auto profile = std::make_shared<game::UserData>();
    profile->purchasedItem = {"bw01", "aw01", "bs01", "qv01", "gl01", "ch01"};
    profile->currentEquippedItem = profile->purchasedItem;
    profile->recordData.GrowSeasonLists(data->appData.huntingMissionCountRatioPerLevel);
    data->SetUserData(profile);
    // `ahead` is captured by value because the stored builder outlives the constructor's argument.
    engine.scenes().registerScene(
        0, "Field", [ahead, field = eng::sceneFileBuilder("scenes/shooting_field.json")](eng::Scene& scene) {
            if (ahead) ahead();
            field(scene);
        });
    engine.scenes().LoadScene("Field");
    g->gameMode = game::VelaGameMode::elite;
    g->finalOption = {{game::ItemOptionType::Range, 200}};
    eng::GameObject::Create("storyboard")
        .AddComponent<eng::StateMachineComponent>(eng::FsmGraph::loadFile(fixtures() / "storyboard.json"));
    run(0.02f);
}

FieldTest::~FieldTest() {
    game::TouchEvents::install(nullptr);
    game::PoolUtility::Reset();
}

void FieldTest::run(float seconds) {
    // The slack keeps rounding from adding a frame: 0.04 s ends after two steps of 0.02 s, though
    // their sum may fall slightly short. A time that is no multiple is rounded up, so 0.05 s takes
    // three frames, and 0 takes none.
    const double end = engine.time().time() + seconds - 1e-4;
    while (engine.time().time() < end)
        engine.tick(0.02f);
}

eng::GameObject& FieldTest::make(const std::string& name, glm::vec3 at) {
    eng::GameObject& o = eng::Template::load("templates/shooting/" + name + ".json")->Instantiate();
    // The object is moved while inactive, so it is activated again at its final place.
    o.SetActive(false);
    o.transform().setPosition(at);
    o.SetActive(true);
    return o;
}

game::ArrowMove& FieldTest::shoot(glm::vec3 from, glm::vec3 at) {
    eng::GameObject& arrow = make("arrow", from);
    arrow.transform().LookAt(at);
    return *arrow.GetComponent<game::ArrowMove>();
}

void FieldTest::option(game::ItemOptionType type, int amount) {
    for (auto& o : g->finalOption)
        if (o.optionType == type) {
            o.amount = amount;
            return;
        }
    g->finalOption.emplace_back(type, amount);
}

std::string FieldTest::state() const {
    return eng::StateMachineComponent::find("storyboard")->activeStateName();
}

void FieldTest::chooseSingle(int season, int round) {
    g->gameMode = game::VelaGameMode::single;
    g->SelectSingleSeason(season);
    g->SelectSingleRound(round);
}

}  // namespace shooting_test
