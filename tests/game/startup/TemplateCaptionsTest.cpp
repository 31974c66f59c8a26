// Every fixed caption of the real UI templates, copied into the live title scene, fits its
// label in each language of the sheet: a longer language shrinks a caption rather than cut it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StartupFixture.h"
#include "engine/base/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/content/Localization.h"
#include "game/ui/LocalizedText.h"

namespace startup_test {
namespace {

class TemplateCaptions : public Startup {
protected:
    TemplateCaptions() {
        platform.sdk = 22;  // no permission to ask for
        start();
        tapStart();
        loadToTitle();
        frames(3);
    }
    ~TemplateCaptions() override { game::Localization::shared().setLanguage(game::Localization::kEnglish); }
};

TEST_F(TemplateCaptions, EveryFixedCaptionFitsItsLabelInEveryLanguage) {
    eng::GameObject* anchor = eng::GameObject::FindWithTag("UIAnchor");
    ASSERT_NE(anchor, nullptr);
    auto& table = game::Localization::shared();
    for (const auto& entry : std::filesystem::directory_iterator(eng::paths::dataDir() / "templates" / "ui")) {
        const std::string file = "templates/ui/" + entry.path().filename().string();
        SCOPED_TRACE(file);
        eng::GameObject& copy = eng::Template::load(file)->Instantiate(&anchor->transform());
        frames(1);
        for (const std::string& language : table.languages()) {
            table.setLanguage(language);
            for (game::LocalizedText* caption : copy.GetComponentsInChildren<game::LocalizedText>(true)) {
                eng::Text* label = caption->gameObject().GetComponent<eng::Text>();
                ASSERT_NE(label, nullptr) << caption->gameObject().name();
                EXPECT_TRUE(label->layout().fits)
                    << language << ": " << caption->gameObject().name() << " \"" << label->text << "\"";
            }
        }
        table.setLanguage(game::Localization::kEnglish);
        eng::Destroy(copy);
        frames(1);
    }
}

}  // namespace
}  // namespace startup_test
