/*
 * Gives the resource tests two fixtures, each owning an engine and a resource store, and a
 * component that records its hook calls. Both fixtures clear the process-wide caches and then
 * point VelaResources at their own store; at the end they detach the store first and clear again,
 * because it dies with the fixture. Tests move time with frames(), and those on ResourcesTest
 * collect the recorded calls with takeCalls().
 */
#pragma once
// An engine per test with the resource types registered, the fixture templates as the
// resource root, and a component with its own open and close, which notes each call. The
// real-data fixture reads the data folder with the stand-in art installed, as the game does.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "engine/base/Paths.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/NullRender.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/store/Resources.h"
#include "game/resources/PoolUtility.h"
#include "game/resources/ResourceTypes.h"
#include "game/resources/VelaObjectHooks.h"
#include "game/art/StandInArt.h"
#include "game/content/ContentFolder.h"
#include "game/resources/VelaResourceAsync.h"
#include "game/resources/VelaResourceProvider.h"
#include "game/resources/VelaResources.h"

namespace resources_test {

using Lines = std::vector<std::string>;

// One list for the whole test program, since it is a static inside an inline function. It outlives
// each test, so ResourcesTest empties it at the start.
inline Lines& calls() {
    static Lines lines;
    return lines;
}

class OpenClose : public eng::Component, public game::VelaObjectHooks {
public:
    // Prefix of each noted call: with the label "door", Quit is noted as "door.Quit".
    std::string label;
    void Startup() override { calls().push_back(label + ".Startup"); }
    void Startup(const eng::Value& arg) override { calls().push_back(label + ".Startup " + arg.toString()); }
    void Quit() override { calls().push_back(label + ".Quit"); }
    void Kill() override { calls().push_back(label + ".Kill"); }
};

inline void describe(eng::TypeBuilder<OpenClose>& t) {
    t.name("OpenClose");
    t.field("label", &OpenClose::label);
}

// Clears what the resource layer shares for the whole run, before and after a test.
inline void resetShared() {
    game::PoolUtility::Reset();
    game::VelaResources::UnloadAllCache();
    game::VelaResourceProvider::Reset();
    game::VelaResourceAsync::Reset();
}

// Found from this header's own path at compile time, so the source tree must still be there when
// the tests run.
inline std::filesystem::path fixtures() {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures";
}

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        game::registerResourceTypes();
        eng::registerTypes<OpenClose>();
        calls().clear();
        resetShared();
        game::VelaResources::UseResources(&files);
    }
    ~ResourcesTest() override {
        // The body runs before the members are destroyed, so the store is detached while it still
        // exists and the pools are reset while the engine is alive.
        game::VelaResources::UseResources(nullptr);
        resetShared();
    }
    // With the default step, ten frames are one second.
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i)
            engine.tick(dt);
    }
    // Returns the calls noted since the last take and leaves the list empty, so each check sees
    // only its own step.
    Lines takeCalls() { return std::exchange(calls(), {}); }

    eng::Resources files{fixtures()};
    scene_test::LogCapture log;
    // Declared last, so it is destroyed first, while the log and the store still exist.
    eng::Engine engine;
};

inline const game::ContentFolder& realContent() {
    // Read once and shared by all tests of the run, hence const.
    static const game::ContentFolder folder = game::ContentFolder::load(game::ContentFolder::defaultDir());
    return folder;
}

class RealDataTest : public ::testing::Test {
protected:
    RealDataTest() {
        game::registerResourceTypes();
        resetShared();
        game::installStandInArt(files, realContent());
        game::VelaResources::UseResources(&files);
    }
    ~RealDataTest() override {
        game::VelaResources::UseResources(nullptr);
        resetShared();
    }
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i)
            engine.tick(dt);
    }

    scene_test::LogCapture log;
    eng::Engine engine;
    // The physics world and the renderer take the engine by reference, so they must be declared
    // after it; they are then destroyed before it.
    eng::PhysicsWorld physics{engine};
    eng::NullRender backend{{640, 360, 160}};
    eng::RenderSystem renderer{engine, backend};
    eng::Resources files{eng::paths::dataDir()};
};

}  // namespace resources_test
