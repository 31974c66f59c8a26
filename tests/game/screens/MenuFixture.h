#pragma once
// The menu tests' world: the dialogue world (screen, touches, templates, "UIAnchor"), the data
// singleton with the real content and a profile of the test's own, the real templates of the
// match bars, the pause panels and the help pages under the anchor and in the named-object
// registry, the scene machine "storyboard" and a stand-in match controller "GameControl" that
// counts its pauses and carries the controller machine.

#include <memory>
#include <string>

#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/match/DataClass.h"
#include "game/profile/StoreFixture.h"
#include "game/resources/TemplateProvider.h"
#include "ControlStandIn.h"
#include "game/screens/MenuTypes.h"
#include "game/ui/DialogueFixture.h"
#include "support/RealContent.h"
#include "support/TempDir.h"

namespace menu_test {

using screens_test::StandInControl;

inline constexpr const char* kPanels[] = {"pauseSingle", "pauseDuel", "pauseHunting",    "pauseBonus",
                                          "pauseFriend", "helpPage",  "pauseEliteTarget"};

class Menus : public ui_test::Dialogues {
protected:
    Menus() {
        game::registerMenuTypes();
        eng::registerType<game::DataClass>();
        eng::registerType<StandInControl>();
        profiletest::useFreshFileStore(dir / "writable");
        data = &eng::GameObject::Create("DataClass", root->transform()).AddComponent<game::DataClass>();
        data->appData = testsupport::realContent();
        EXPECT_TRUE(data->LoadUserData());
        data->DataInit();

        storyboard = eng::GameObject::Create("storyboard")
                         .AddComponent<eng::StateMachineComponent>(
                             eng::FsmGraph::parse(kStoryboard, "storyboard.json"))
                         .machine();
        std::vector<eng::GameObject*> named;
        for (const char* name : kPanels) {
            eng::GameObject* panel = make(name);
            panel->SetActive(false);
            named.push_back(panel);
        }
        registry(named);

        auto& controlObject = eng::GameObject::Create("GameControl");
        control = &controlObject.AddComponent<StandInControl>();
        control->fsm = &controlObject.AddComponent<eng::StateMachineComponent>(
            eng::FsmGraph::parse(kController, "controller.json"));
        frames(1);
    }
    ~Menus() override {
        game::VelaFileManager::ClearCache();
        eng::paths::setWritableDir({});
    }

    // A copy of the real template "ui/<name>" under the anchor, named as a scene holds it.
    eng::GameObject* make(const std::string& name) {
        game::InstanceOptions options;
        options.parent = anchor;
        eng::GameObject* made = game::TemplateProvider::Instance()->InstanceTemplate("ui/" + name, options);
        EXPECT_NE(made, nullptr) << name;
        if (made) made->setName(name);
        return made;
    }
    eng::GameObject* panel(const std::string& name) {
        return game::SceneObjectProvider::Instance()->GetObjectList(name).front();
    }
    // A match bar: made after the panels here, but first under the anchor as a scene holds it,
    // so the panels lie over it.
    eng::GameObject* bar(const std::string& name) {
        eng::GameObject* made = make(name);
        if (made) made->transform().SetAsFirstSibling();
        return made;
    }
    // The names of the registered panels that are open.
    std::vector<std::string> openPanels() {
        std::vector<std::string> open;
        for (const char* name : kPanels)
            if (panel(name)->activeSelf()) open.push_back(name);
        return open;
    }
    // The first object of that name under `in`.
    static eng::GameObject* child(eng::GameObject* in, const std::string& name) {
        for (eng::Transform* t : in->GetComponentsInChildren<eng::Transform>(true))
            if (t->gameObject().name() == name) return &t->gameObject();
        return nullptr;
    }
    static std::string textOf(eng::GameObject* in, const std::string& name) {
        eng::GameObject* o = child(in, name);
        eng::Text* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : "<no text " + name + ">";
    }
    static std::string loc(const std::string& key) { return game::Localization::shared().get(key); }
    game::GameData& match() { return data->gameData; }

    static constexpr const char* kStoryboard = R"({"name": "storyboard", "start": "waitForAim",
        "events": ["AIMSTART", "AIMSTART-BONUS", "CANCEL"],
        "states": [{"name": "waitForAim", "transitions": {"AIMSTART": "aim", "AIMSTART-BONUS": "aim-bonus"}},
                   {"name": "aim", "transitions": {"CANCEL": "waitForAim"}},
                   {"name": "aim-bonus", "transitions": {"CANCEL": "waitForAim"}}]})";
    static constexpr const char* kController = R"({"name": "controller", "start": "singleGame",
        "events": ["EXITGAME"],
        "states": [{"name": "singleGame", "transitions": {"EXITGAME": "title"}}, {"name": "title"}]})";

    testing_store::TempDir dir;
    game::DataClass* data = nullptr;
    eng::StateMachine* storyboard = nullptr;
    StandInControl* control = nullptr;
};

}  // namespace menu_test
