#pragma once
// The dialogue tests' world: the widget world with the real localization sheet, a template
// provider serving the dialogue, toast and cover templates of the data folder, and the screen
// anchor tagged "UIAnchor" that dialogues are made under.

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "game/content/Localization.h"
#include "game/resources/TemplateProvider.h"
#include "game/ui/Dialogue.h"
#include "game/ui/DialogueTypes.h"

namespace ui_test {

class Dialogues : public Widgets {
protected:
    Dialogues() {
        game::registerDialogueTypes();
        game::Localization::loadShared();
        game::Localization::shared().setLanguage(game::Localization::kEnglish);
        auto& holder = eng::GameObject::Create("Templates");
        holder.SetActive(false);
        auto& templates = holder.AddComponent<game::TemplateProvider>();
        templates.templateObject = {"templates/ui/dlg.json", "templates/ui/toaster.json",
                                    "templates/ui/msgSimple.json", "templates/ui/msgTownLvUp.json",
                                    "templates/ui/cover.json"};
        holder.SetActive(true);
        anchor = &eng::GameObject::Create("UIAnchor", canvas->transform());
        auto& r = anchor->AddComponent<eng::RectTransform>();
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
        anchor->setTag(game::Dialogue::kAnchorTag);
    }

    // Where the template's buttons sit, from the screen centre.
    static constexpr glm::vec2 kYes{-120, -115};
    static constexpr glm::vec2 kNo{120, -115};

    eng::GameObject* anchor = nullptr;
};

}  // namespace ui_test
