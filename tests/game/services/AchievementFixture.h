#pragma once
// A file store of the test's own, a scriptable games service and a started achievement manager
// over a given authored list (the shipped one unless told).

#include <memory>
#include <string>
#include <vector>

#include "engine/services/FakeGamesService.h"
#include "game/profile/StoreFixture.h"
#include "game/services/VelaAchievementManager.h"

namespace achievementtest {

class AchievementTest : public profiletest::StoreTest {
protected:
    void TearDown() override {
        manager.reset();
        profiletest::StoreTest::TearDown();
    }
    // A new manager, as at the next start of the game: the cache is emptied first.
    game::VelaAchievementManager& restart(std::vector<game::VelaAchievementEntity> authored = {}) {
        manager.reset();
        game::VelaFileManager::ClearCache();
        manager = std::make_unique<game::VelaAchievementManager>(
            service, authored.empty() ? game::AuthoredAchievements() : std::move(authored));
        EXPECT_TRUE(manager->Start());
        return *manager;
    }
    void frames(int n = 2) {
        for (int i = 0; i < n; ++i)
            service.poll(0.016);
    }
    game::VelaAchievementEntity& entity(const std::string& name) {
        auto* e = manager->GetAchieveEntityByName(name);
        EXPECT_NE(e, nullptr) << name;
        return *e;
    }
    static game::VelaAchievementEntity authored(const std::string& name, int goal, bool stepType = false,
                                                bool immediate = true, bool hidden = false) {
        game::VelaAchievementEntity e;
        e.achieveName = name;
        e.identifierGPG = "ach." + name;
        e.goalStep = goal;
        e.isStepType = stepType;
        e.fireImmediatly = immediate;
        e.isHidden = hidden;
        return e;
    }

    eng::FakeGamesService service;
    std::unique_ptr<game::VelaAchievementManager> manager;
};

}  // namespace achievementtest
