#pragma once
// The rank screens' world: the dialogue world (canvas, touches, the real sheet, "dlg" under
// "UIAnchor"), the data singleton with a fresh profile whose Pacific day is today, the score
// uploader, and a scriptable games service polled once a frame. Screens are the real templates.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/services/FakeGamesService.h"
#include "engine/services/ServicePump.h"
#include "engine/ui/Text.h"
#include "game/match/DataClass.h"
#include "game/profile/PacificTimeCheck.h"
#include "game/profile/StoreFixture.h"
#include "game/profile/UserData.h"
#include "game/rank/RankTypes.h"
#include "game/resources/TemplateProvider.h"
#include "game/services/GPSubmitScoreHandler.h"
#include "game/services/Leaderboards.h"
#include "game/services/PlatformServices.h"
#include "game/services/ScoreUpload.h"
#include "game/ui/DialogueFixture.h"
#include "support/TempDir.h"

namespace rank_test {

class Ranks : public ui_test::Dialogues {
protected:
    Ranks() {
        game::registerRankTypes();
        eng::registerTypes<game::DataClass, game::ScoreUpload>();
        profiletest::useFreshFileStore(dir / "writable");
        pump.add(service);
        game::GamesServiceSlot::install(&service);
        data = &eng::GameObject::Create("DataClass", root->transform()).AddComponent<game::DataClass>();
        data->SetUserData(std::make_shared<game::UserData>());
        profile().lastAttendanceDatePDT = game::PacificNow().Date().ToOADate();
        upload = &eng::GameObject::Create("ScoreUpload", root->transform()).AddComponent<game::ScoreUpload>();
        frames(1);
    }
    ~Ranks() override {
        game::GamesServiceSlot::install(nullptr);
        // Shared for the whole run: a submission cut short must not block the next test.
        game::GPSubmitScoreHandler::submitQueue = 0;
    }

    game::UserData& profile() { return *data->userData(); }
    static std::string board(int n) { return game::LeaderboardId(n); }
    // Frames of 0.05 s until `seconds` have passed.
    void run(float seconds) { frames(static_cast<int>(seconds / 0.05f + 0.5f)); }

    // A copy of templates/ui/<name>.json on the canvas.
    eng::GameObject& screen(const std::string& name) {
        game::InstanceOptions options;
        options.parent = &canvas->gameObject();
        eng::GameObject* made = game::TemplateProvider::Instance()->InstanceTemplate("ui/" + name, options);
        EXPECT_NE(made, nullptr) << name;
        return *made;
    }
    static eng::GameObject& child(eng::GameObject& from, const std::string& path) {
        eng::Transform* at = from.transform().Find(path);
        EXPECT_NE(at, nullptr) << path;
        return at->gameObject();
    }
    static std::string textOf(eng::GameObject& from, const std::string& path) {
        return child(from, path).GetComponent<eng::Text>()->text;
    }

    testing_store::TempDir dir;
    eng::FakeGamesService service;
    eng::ServicePump pump{engine};
    game::DataClass* data = nullptr;
    game::ScoreUpload* upload = nullptr;
};

}  // namespace rank_test
