#pragma once
// The offers' world: the dialogue world (screen, touches, the real dialogue and toast
// templates, "UIAnchor", the settings in memory), the data singleton with the real content and
// a profile in a folder of the test's own, the toaster, the scriptable ads service behind the
// ad manager, a hand-set wall clock, the shot-cycle machine "storyboard" (each event leads to
// the state of its name) and a named-object registry. Offers are made from their real
// templates and answered by taps on their buttons.

#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/services/FakeAdsService.h"
#include "engine/services/ServicePump.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/DataClass.h"
#include "game/offers/OfferTypes.h"
#include "game/profile/StoreFixture.h"
#include "game/profile/UserData.h"
#include "game/profile/VelaFileManager.h"
#include "game/services/AdManager.h"
#include "game/services/PlatformServices.h"
#include "game/ui/DialogueFixture.h"
#include "game/ui/MsgSimpleText.h"
#include "game/ui/ToasterMessage.h"
#include "support/RealContent.h"
#include "support/TempDir.h"

namespace offers_test {

class Offers : public ui_test::Dialogues {
protected:
    Offers() {
        eng::WallClock::install(&clock);
        game::registerOfferTypes();
        eng::registerTypes<game::DataClass, game::AdManager>();
        profiletest::useFreshFileStore(dir / "writable");
        data = &eng::GameObject::Create("DataClass", root->transform()).AddComponent<game::DataClass>();
        data->appData = testsupport::realContent();
        EXPECT_TRUE(data->LoadUserData());
        data->DataInit();
        profile().CoinNum(2000);

        pump.add(ads);
        game::AdsServiceSlot::install(&ads);
        eng::GameObject::Create("AdManager", root->transform()).AddComponent<game::AdManager>();

        storyboard = eng::GameObject::Create("storyboard")
                         .AddComponent<eng::StateMachineComponent>(eng::FsmGraph::parse(kStoryboard, "storyboard.json"))
                         .machine();
        game::InstanceOptions under;
        under.parent = anchor;
        toaster = game::TemplateProvider::Instance()->InstanceTemplate("Toaster", under)->GetComponent<game::ToasterMessage>();
        named = &registry({});
        frames(12);  // past the toaster's quiet start; the first video loaded
    }
    ~Offers() override {
        game::AdsServiceSlot::install(nullptr);
        game::VelaFileManager::ClearCache();
        eng::paths::setWritableDir({});
        eng::WallClock::install(nullptr);
    }

    game::UserData& profile() { return *data->userData(); }
    static std::string loc(const std::string& key) { return game::Localization::shared().get(key); }

    // A copy of the offer's template under "UIAnchor", named as a scene holds it (without the
    // copy's mark) and known to the registry by that name; opened when `open`.
    eng::GameObject& offer(const std::string& name, bool open = true) {
        game::InstanceOptions under;
        under.parent = anchor;
        eng::GameObject* made = game::TemplateProvider::Instance()->InstanceTemplate("ui/" + name, under);
        if (!made) throw std::runtime_error("no template " + name);
        made->setName(name);
        if (!open) made->SetActive(false);
        named->InsertObject(made);
        frames(1);
        return *made;
    }
    template <typename T>
    T& offerOf(const std::string& name, bool open = true) {
        return *offer(name, open).GetComponent<T>();
    }
    // Where a button of an offer sits on the screen, from the centre.
    glm::vec2 at(eng::GameObject& offer, const std::string& path) {
        eng::Transform* t = path.empty() ? &offer.transform() : offer.transform().Find(path);
        if (!t) throw std::runtime_error("no " + path);
        const auto rect = t->gameObject().GetComponent<eng::RectTransform>()->screenRect();
        return glm::vec2(rect.x + rect.z / 2, rect.y + rect.w / 2) - glm::vec2(640, 360);
    }
    void press(eng::GameObject& offer, const std::string& path) { tap(at(offer, path)); }
    // Real seconds of 0.05 s frames.
    void run(float seconds) { frames(static_cast<int>(seconds * 20 + 0.5f)); }

    std::string state() const { return storyboard->activeStateName(); }
    std::string previous() const { return storyboard->previousStateName(); }
    // The texts of the toasts queued or on screen, oldest first.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (eng::GameObject* a : {toaster->displayAnchor.get(), toaster->storeAnchor.get()})
            for (auto* m : a->GetComponentsInChildren<game::MsgSimpleText>())
                out.push_back(m->msgText ? m->msgText->text : "");
        return out;
    }
    game::Dialogue* openDialogue() {
        for (auto* d : anchor->GetComponentsInChildren<game::Dialogue>())
            if (!d->killing() && d->gameObject().activeInHierarchy()) return d;
        return nullptr;
    }

    static constexpr const char* kStoryboard = R"({"name": "storyboard", "start": "offer",
        "events": ["REFILL", "GAMEOVER", "BACK", "CONTINUE", "NEXT", "OFFERAD"],
        "globalTransitions": {"OFFERAD": "popAD_enlarger", "REFILL": "REFILL", "GAMEOVER": "GAMEOVER", "BACK": "BACK",
                              "CONTINUE": "CONTINUE", "NEXT": "NEXT"},
        "states": [{"name": "offer"}, {"name": "popAD_enlarger"}, {"name": "REFILL"}, {"name": "GAMEOVER"},
                   {"name": "BACK"}, {"name": "CONTINUE"}, {"name": "NEXT"}]})";

    testing_store::TempDir dir;
    eng::ManualWallClock clock{eng::DateTime(2026, 3, 2, 12, 0, 0, eng::DateTimeKind::Utc)};
    eng::FakeAdsService ads;
    eng::ServicePump pump{engine};
    game::DataClass* data = nullptr;
    eng::StateMachine* storyboard = nullptr;
    game::ToasterMessage* toaster = nullptr;
    game::SceneObjectProvider* named = nullptr;
};

}  // namespace offers_test
