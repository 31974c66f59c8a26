#pragma once
// The cloud save's world: the dialogue world (real templates, the real localization sheet, taps),
// a file store of the test's own in a temporary writable folder holding the real default copy,
// the real content, the data singleton with the profile read through the file store, the save
// manager, a toaster, the controller's machine on "GameControl" and a scriptable games service,
// signed in, polled once a frame.

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "../ui/DialogueFixture.h"
#include "engine/base/Paths.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/scene/Find.h"
#include "engine/services/FakeGamesService.h"
#include "engine/services/ServicePump.h"
#include "engine/ui/Text.h"
#include "game/match/DataClass.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/StoreFixture.h"
#include "game/profile/UserData.h"
#include "game/profile/VelaFileManager.h"
#include "game/saves/SaveGameManager.h"
#include "game/saves/SaveTypes.h"
#include "game/services/PlatformServices.h"
#include "game/ui/CoverForDelay.h"
#include "game/ui/MsgSimpleText.h"
#include "game/ui/ToasterMessage.h"
#include "support/RealContent.h"
#include "support/TempDir.h"

namespace savetest {

class Saves : public ui_test::Dialogues {
protected:
    Saves() {
        game::registerSaveTypes();
        profiletest::useFreshFileStore(folder / "writable");
        service.signedIn = true;
        pump.add(service);
        game::GamesServiceSlot::install(&service);

        data = &eng::GameObject::Create("DataClass", root->transform()).AddComponent<game::DataClass>();
        data->appData = testsupport::realContent();
        EXPECT_TRUE(data->LoadUserData());
        data->DataInit();
        manager = &eng::GameObject::Create("SaveGameManager", root->transform())
                       .AddComponent<game::SaveGameManager>();
        auto graph = eng::FsmGraph::parse(
            R"({"events": ["GB_LOAD"], "states": [{"name": "title", "transitions": {"GB_LOAD": "reload"}},
                {"name": "reload"}]})",
            "controller.json");
        controller = &eng::GameObject::Create("GameControl").AddComponent<eng::StateMachineComponent>(graph);
        game::InstanceOptions options;
        options.parent = anchor;
        eng::GameObject* made = game::TemplateProvider::Instance()->InstanceTemplate("Toaster", options);
        toaster = made ? made->GetComponent<game::ToasterMessage>() : nullptr;
        run(0.6f);  // past the toaster's quiet start
    }
    ~Saves() override {
        if (HasFailure())
            for (const auto& line : log.lines)
                std::cerr << "log: " << line << "\n";
        game::GamesServiceSlot::install(nullptr);
        game::VelaFileManager::ClearCache();
        eng::paths::setWritableDir({});
    }

    game::UserData& profile() { return *data->userData(); }
    // The profile as the next start reads it from the stored file.
    std::shared_ptr<game::UserData> storedProfile() {
        return game::VelaFileManager::readVelaFileBody(folder / "writable" / "userData.bytes")
            .as<game::UserData>();
    }
    // Every toast so far, the one on screen first, then the waiting ones.
    std::vector<std::string> toasts() const {
        std::vector<std::string> texts;
        for (eng::GameObject* a : {toaster->displayAnchor.get(), toaster->storeAnchor.get()})
            for (std::size_t i = 0; i < a->transform().childCount(); ++i)
                if (auto* msg = a->transform().GetChild(i).gameObject().GetComponent<game::MsgSimpleText>())
                    texts.push_back(msg->msgText->text);
        return texts;
    }
    static std::string text(const char* key) { return game::Localization::shared().get(key); }
    std::size_t covers() const { return eng::FindObjectsOfType<game::CoverForDelay>().size(); }
    // A profile unlike the default one, as another device saved it.
    static std::shared_ptr<game::UserData> otherDevicesProfile(int coins) {
        auto p = std::make_shared<game::UserData>();
        p->CoinNum(coins);
        p->totalPlayTime = 3600;
        p->purchasedItem = {"bw02"};
        p->firstPlayTime = 40000;
        return p;
    }

    testing_store::TempDir folder;
    eng::FakeGamesService service;
    eng::ServicePump pump{engine};
    game::DataClass* data = nullptr;
    game::SaveGameManager* manager = nullptr;
    eng::StateMachineComponent* controller = nullptr;
    game::ToasterMessage* toaster = nullptr;
};

}  // namespace savetest
