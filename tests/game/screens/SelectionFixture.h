#pragma once
// The selection screens' world: the dialogue world (screen, touches, "UIAnchor", the real
// localization sheet), the data singleton with the real content and a profile read through
// the real file store from the test's own folder, and a controller machine carried by a
// stand-in for the match controller, whose state shows which event the screens sent.

#include <string>

#include "ControlStandIn.h"

#include "engine/base/Paths.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/match/DataClass.h"
#include "game/profile/StoreFixture.h"
#include "game/profile/UserData.h"
#include "game/profile/VelaFileManager.h"
#include "game/resources/TemplateProvider.h"
#include "game/screens/SelectionTypes.h"
#include "game/ui/DialogueFixture.h"
#include "support/RealContent.h"
#include "support/TempDir.h"

namespace selection_test {

using screens_test::StandInControl;

class Selection : public ui_test::Dialogues {
protected:
    Selection() {
        game::registerSelectionTypes();
        eng::registerType<game::DataClass>();
        eng::registerType<StandInControl>();
        profiletest::useFreshFileStore(dir / "writable");
        data = &eng::GameObject::Create("DataClass").AddComponent<game::DataClass>();
        data->appData = testsupport::realContent();
        EXPECT_TRUE(data->LoadUserData());
        data->DataInit();

        auto& control = eng::GameObject::Create("GameControl");
        auto& carrier = control.AddComponent<eng::StateMachineComponent>(eng::FsmGraph::parse(kController, "c.json"));
        control.AddComponent<StandInControl>().fsm = &carrier;
        controller = carrier.machine();
        frames(1);
    }
    ~Selection() override {
        game::VelaFileManager::ClearCache();
        eng::paths::setWritableDir({});
    }

    // A screen from its template under the canvas, shown at once.
    eng::GameObject& open(const std::string& name) {
        game::InstanceOptions options;
        options.parent = &canvas->gameObject();
        eng::GameObject* made =
            game::TemplateProvider::InstanceTemplate(eng::Template::load("templates/ui/" + name + ".json"), options);
        EXPECT_NE(made, nullptr) << name;
        // Dialogues open over the screens.
        if (made) made->transform().SetAsFirstSibling();
        frames(1);
        return *made;
    }
    // Hides and shows the screen again, as the controller does between visits.
    void reopen(eng::GameObject& screen) {
        screen.SetActive(false);
        frames(1);
        screen.SetActive(true);
        frames(1);
    }
    game::UserData& profile() { return *data->userData(); }
    game::GameData& game() { return data->gameData; }
    std::string state() const { return controller->activeStateName(); }
    static std::string loc(const std::string& key) { return game::Localization::shared().get(key); }

    // Where the controller is after each event the screens may send.
    static constexpr const char* kController = R"({"name": "controller", "start": "title",
        "events": ["MODE", "ROUNDS", "SELECT"],
        "states": [{"name": "title", "transitions": {"MODE": "seasons"}},
                   {"name": "seasons", "transitions": {"ROUNDS": "rounds"}},
                   {"name": "rounds", "transitions": {"SELECT": "match"}},
                   {"name": "match"}]})";

    testing_store::TempDir dir;
    game::DataClass* data = nullptr;
    eng::StateMachine* controller = nullptr;
};

}  // namespace selection_test
