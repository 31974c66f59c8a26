// Every picture the real UI templates name, hidden parts too, can be had once the title scene
// is up (a data file or a stand-in painted in code): a misspelt sprite draws nothing, quietly.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StartupFixture.h"
#include "engine/base/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/UIImage.h"

namespace startup_test {
namespace {

class TemplatePictures : public Startup {
protected:
    TemplatePictures() {
        platform.sdk = 22;  // no permission to ask for
        start();
        tapStart();
        loadToTitle();
        frames(3);
    }
};

TEST_F(TemplatePictures, EveryPictureATemplateNamesCanBeHad) {
    eng::GameObject* anchor = eng::GameObject::FindWithTag("UIAnchor");
    ASSERT_NE(anchor, nullptr);
    for (const auto& entry : std::filesystem::directory_iterator(eng::paths::dataDir() / "templates" / "ui")) {
        const std::string file = "templates/ui/" + entry.path().filename().string();
        SCOPED_TRACE(file);
        eng::GameObject& copy = eng::Template::load(file)->Instantiate(&anchor->transform());
        for (eng::UIImage* image : copy.GetComponentsInChildren<eng::UIImage>(true)) {
            if (image->texture.empty()) continue;
            EXPECT_NE(image->currentTexture(), nullptr) << image->gameObject().name() << ": " << image->texture;
        }
        eng::Destroy(copy);
        frames(1);
    }
}

}  // namespace
}  // namespace startup_test
