#pragma once
// Shared by the art tests: an engine with the null renderer and the real content, and a
// resource root of the real data folder with its own cache, with the stand-ins installed.

#include <gtest/gtest.h>

#include "engine/base/Paths.h"
#include "engine/render/NullRender.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/store/LogCapture.h"
#include "engine/store/Resources.h"
#include "game/art/StandInArt.h"
#include "game/content/ContentFolder.h"

namespace art_test {

inline const game::ContentFolder& content() {
    static const game::ContentFolder folder = game::ContentFolder::load(game::ContentFolder::defaultDir());
    return folder;
}

class ArtTest : public ::testing::Test {
protected:
    ArtTest() { game::installStandInArt(res, content()); }

    testing_store::LogCapture log;
    eng::Engine engine;
    eng::NullRender backend{{640, 360, 160}};
    eng::RenderSystem renderer{engine, backend};
    eng::Resources res{eng::paths::dataDir()};
};

}  // namespace art_test
