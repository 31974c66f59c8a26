#pragma once
// The shop tests' world: the dialogue world (screen, touches, templates, "UIAnchor"), the
// data singleton with the real content and a profile read through the real file store from a
// folder of the test's own, the stand-in art for every item, the toaster, the scene machine
// "storyboard", and the named-object registry holding the room's set, the shop's screens and
// note panels for the coin screens.

#include <memory>
#include <string>

#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/base/Paths.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Template.h"
#include "engine/store/Resources.h"
#include "game/art/StandInArt.h"
#include "game/content/ItemOriginalData.h"
#include "game/match/DataClass.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/StoreFixture.h"
#include "game/profile/UserData.h"
#include "game/profile/VelaFileManager.h"
#include "game/shop/ShopTypes.h"
#include "game/ui/DialogueFixture.h"
#include "game/ui/ToasterMessage.h"
#include "support/RealContent.h"
#include "support/TempDir.h"

namespace shop_test {

class Shop : public ui_test::Dialogues {
protected:
    Shop() {
        game::registerShopTypes();
        eng::registerType<game::DataClass>();
        profiletest::useFreshFileStore(dir / "writable");
        const game::AppData& content = testsupport::realContent();
        game::installStandInArt(eng::Resources::shared(), game::RegisteredContent());

        data = &eng::GameObject::Create("DataClass", root->transform()).AddComponent<game::DataClass>();
        data->appData = content;
        EXPECT_TRUE(data->LoadUserData());
        data->DataInit();
        profile().CoinNum(2000);

        storyboard = eng::GameObject::Create("storyboard")
                         .AddComponent<eng::StateMachineComponent>(eng::FsmGraph::parse(kStoryboard, "storyboard.json"))
                         .machine();
        toaster = templates().InstanceTemplate("Toaster", under(anchor))->GetComponent<game::ToasterMessage>();
        set = screen("shop/equipRoomSet", nullptr);
        room = screen("ui/equipRoom", &canvas->gameObject());
        shopScreen = screen("ui/equipShop", &canvas->gameObject());
        inMatch = screen("ui/itemShopInGame", anchor);
        auto& named = registry({room, shopScreen, inMatch, &panel("coinShop", false).gameObject(),
                                &panel("credit", false).gameObject()});
        for (auto& child : set->transform().childObjects())
            named.InsertObject(child.get());
        frames(1);
    }
    ~Shop() override {
        // A shop closing saves: let it do so while the test's folder is still there.
        for (eng::GameObject* screen : {shopScreen, room, inMatch})
            if (screen) screen->SetActive(false);
        game::VelaFileManager::ClearCache();
        eng::paths::setWritableDir({});
    }

    game::UserData& profile() { return *data->userData(); }
    // The profile as the next start reads it from the stored file.
    std::shared_ptr<game::UserData> storedProfile() {
        game::VelaFileManager::ClearCache();
        return game::ProfileStore::LoadAtStartup();
    }
    static std::string loc(const std::string& key) { return game::Localization::shared().get(key); }
    static std::string nameOf(const std::string& id) { return loc(game::ItemOriginalData::Find(id)->itemName); }
    // The root name of a model template ("showcase/bw01").
    static std::string modelName(const std::string& templ) {
        return game::TemplateProvider::Instance()->GetTemplateObject(templ)->name();
    }
    game::SceneObjectProvider& objects() { return *game::SceneObjectProvider::Instance(); }
    eng::GameObject* named(const std::string& name) { return objects().GetObjectList(name).front(); }
    // The dialogue on screen, if any.
    game::Dialogue* openDialogue() {
        for (auto* d : anchor->GetComponentsInChildren<game::Dialogue>())
            if (!d->killing()) return d;
        return nullptr;
    }

    static constexpr const char* kStoryboard = R"({"name": "storyboard", "start": "itemShop",
        "events": ["BACK"],
        "states": [{"name": "itemShop", "transitions": {"BACK": "aim"}}, {"name": "aim"}]})";

    testing_store::TempDir dir;
    eng::PhysicsWorld physics{engine};
    game::DataClass* data = nullptr;
    eng::StateMachine* storyboard = nullptr;
    game::ToasterMessage* toaster = nullptr;
    eng::GameObject* set = nullptr;
    eng::GameObject* room = nullptr;
    eng::GameObject* shopScreen = nullptr;
    eng::GameObject* inMatch = nullptr;

private:
    static game::InstanceOptions under(eng::GameObject* parent) {
        game::InstanceOptions options;
        options.parent = parent;
        return options;
    }
    game::TemplateProvider& templates() { return *game::TemplateProvider::Instance(); }
    eng::GameObject* screen(const std::string& name, eng::GameObject* parent) {
        eng::GameObject* made = templates().InstanceTemplate(name, under(parent));
        EXPECT_NE(made, nullptr) << name;
        // Named as a scene holds it, without the copy's mark.
        if (made) made->setName(name.substr(name.find('/') + 1));
        return made;
    }
};

}  // namespace shop_test
