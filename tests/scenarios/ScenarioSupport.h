#pragma once
// Whole matches played headless: a start scene with the data singleton, the real content, a
// profile read through the real file store from a folder of the test's own (starting from the
// shipped default copy), and the operations of a round, a shot and a round end called in the
// order the state machines call them, the data singleton's by operation name. Hit distances and
// scores are fed as the arrow reports them. The file store's folders are the profile tests' own
// (StoreTest); the engine log goes to its capture.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/fsm/StateMachine.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Engine.h"
#include "game/match/AchievementLog.h"
#include "game/match/DataClass.h"
#include "game/profile/StoreFixture.h"
#include "game/profile/UserData.h"

namespace scenario {

class Scenario : public profiletest::StoreTest {
protected:
    // Start-up: the start scene, the content, the profile read and prepared.
    void SetUp() override;

    // A data-singleton operation by name, as a bridge action calls it; throws with the call's
    // error when it fails.
    eng::Value call(std::string_view operation, std::initializer_list<eng::Value> args = {});
    int callInt(std::string_view operation);
    bool callBool(std::string_view operation);

    // ---- A shot, step by step
    // The shot's preparation; the target stands at `depth` (the target provider's work).
    void prepareShot(float depth);
    // The aim gesture began at game time `at`, and the finger was lifted `seconds` later; the
    // machine counts the release with `countOperation` (none in friend mode).
    void aimAndRelease(float at, float seconds, const char* countOperation = "ShotArrow");
    // The arrow's first contact: a ring hit at d radii, or a hit worth `score`.
    void landAt(float d) { g().currenHitDistance = d; }
    void landOn(int score) { g().currentHitScore = score; }

    // The profile as the next start reads it from the stored file.
    std::shared_ptr<game::UserData> storedProfile();

    game::DataClass& data() { return *data_; }
    game::GameData& g() { return data_->gameData; }
    game::UserData& profile() { return *data_->userData(); }
    // The scene machine of the match, for what the rules send it.
    eng::StateMachine& storyboard() { return *storyboard_; }

    eng::Engine engine;
    match_test::AchievementLog achievements;

private:
    game::DataClass* data_ = nullptr;
    eng::StateMachine* storyboard_ = nullptr;
};

}  // namespace scenario
