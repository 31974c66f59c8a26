#pragma once
// A shooting field running headless: the engine with real physics, the field scene from the data
// folder, the data singleton with the real content and a fresh profile, and a stand-in for the
// shot-cycle machine that moves to "next" on the first "NEXT" and to "twice" on a second report,
// so a test sees what an arrow told it and how often; "BACK" (an offer done) goes from waiting to
// "backed" and back again.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/match/DataClass.h"
#include "game/shooting/ArrowMove.h"
#include "game/shooting/TouchEvents.h"

namespace shooting_test {

class FieldTest : public ::testing::Test {
protected:
    FieldTest();
    // `ahead` makes objects in the field scene before the field's own (the match UI, say).
    explicit FieldTest(const std::function<void()>& ahead);
    ~FieldTest() override;

    // Runs whole frames of 1/50 s until `seconds` of game time have passed.
    void run(float seconds);
    // A template of data/templates/shooting made at a world position.
    eng::GameObject& make(const std::string& name, glm::vec3 at);
    // An arrow at `from`, pointing at `at`; it launches at the next frame.
    game::ArrowMove& shoot(glm::vec3 from, glm::vec3 at);
    // Sets one of the combined gear options.
    void option(game::ItemOptionType type, int amount);
    std::string state() const;
    void chooseSingle(int season, int round);

    // The touches of the aim, installed before the field wakes so the bow hears them.
    game::TouchEvents touches;
    eng::Engine engine;
    eng::PhysicsWorld physics{engine};
    game::DataClass* data = nullptr;
    game::GameData* g = nullptr;
};

}  // namespace shooting_test
