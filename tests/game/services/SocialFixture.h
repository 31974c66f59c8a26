#pragma once
// An engine with a start scene holding the data singleton (a fresh profile whose Pacific day is
// today), a scriptable games service installed and polled by the service pump once a frame,
// settings in memory and a file store of the test's own. Frames are 20 ms of real time.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/FakeGamesService.h"
#include "engine/services/ServicePump.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/match/DataClass.h"
#include "game/profile/PacificTimeCheck.h"
#include "game/profile/SettingData.h"
#include "game/profile/StoreFixture.h"
#include "game/services/GPSubmitScoreHandler.h"
#include "game/services/Leaderboards.h"
#include "game/services/PlatformServices.h"

namespace socialtest {

class SocialTest : public profiletest::StoreTest {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        profiletest::StoreTest::SetUp();
        game::SettingData::UseStore(std::make_unique<eng::MemoryKeyValueStore>());
        engine = std::make_unique<eng::Engine>();
        pump = std::make_unique<eng::ServicePump>(*engine);
        pump->add(service);
        game::GamesServiceSlot::install(&service);
        managers = &eng::GameObject::Create("managers");
        managers->setTag("StartScene");
        data = &managers->AddComponent<game::DataClass>();
        data->SetUserData(std::make_shared<game::UserData>());
        profile().lastAttendanceDatePDT = game::PacificNow().Date().ToOADate();
        engine->tick(kFrame);
    }
    void TearDown() override {
        managers = nullptr;
        pump.reset();
        engine.reset();
        game::GamesServiceSlot::install(nullptr);
        // The slot is shared for the whole run: a test that left it held must not block the next.
        game::GPSubmitScoreHandler::submitQueue = 0;
        game::SettingData::UseStore(nullptr);
        profiletest::StoreTest::TearDown();
    }

    game::UserData& profile() { return *data->userData(); }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine->tick(kFrame);
    }
    // Frames until `seconds` of real time have passed.
    void run(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    double now() const { return engine->time().realtimeSinceStartup(); }

    static std::string board(int n) { return game::LeaderboardId(n); }
    // A page of `size` players ranked 1 to size, best first, the fake's player at `playerRank`.
    static std::vector<eng::BoardScore> page(int size, int playerRank) {
        std::vector<eng::BoardScore> scores;
        for (int rank = 1; rank <= size; ++rank) {
            bool mine = rank == playerRank;
            scores.push_back({mine ? "fake-player" : "p" + std::to_string(rank),
                              mine ? "me" : "player " + std::to_string(rank), 10000 - rank * 100LL, rank});
        }
        return scores;
    }
    bool loggedContaining(const std::string& part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    eng::FakeGamesService service;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::ServicePump> pump;
    eng::GameObject* managers = nullptr;
    game::DataClass* data = nullptr;
};

}  // namespace socialtest
