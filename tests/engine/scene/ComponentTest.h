#pragma once
// A scene test with the test components registered, an empty journal and the fixture files.

#include <filesystem>

#include "SceneTestSupport.h"
#include "TestComponents.h"
#include "engine/store/Resources.h"

namespace scene_test {

class ComponentTest : public SceneTest {
protected:
    ComponentTest() {
        registerTestComponents();
        journal().clear();
    }
    eng::Resources fixtures{std::filesystem::path(__FILE__).parent_path() / "fixtures"};
};

}  // namespace scene_test
