/*
 * Keeps a grid of template-made buttons at a requested length. Resize drops dead references, trims
 * or adds buttons, and then has place() set every position again. A button's index in the vector
 * decides its cell, so any change to the vector needs a new placement.
 */
#include "game/screens/ButtonList.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/resources/TemplateProvider.h"

namespace game {

void ButtonList::Resize(int count) {
    // Buttons destroyed elsewhere must go first: they would count towards the length, and place()
    // dereferences each entry unchecked.
    std::erase_if(buttons, [](const eng::Ref<eng::GameObject>& b) { return !b; });
    // A negative count empties the list; cast without the clamp it would become a huge size.
    const auto wanted = static_cast<std::size_t>(std::max(count, 0));
    if (buttons.size() > wanted) {
        // With 5 buttons and 3 wanted, the first 2 are destroyed and the old third becomes index
        // 0.
        const auto surplus = static_cast<std::ptrdiff_t>(buttons.size() - wanted);
        for (auto it = buttons.begin(); it != buttons.begin() + surplus; ++it) eng::Destroy(it->get());
        buttons.erase(buttons.begin(), buttons.begin() + surplus);
    }
    if (buttons.size() < wanted) {
        TemplatePtr templ;
        try {
            templ = eng::Template::load(buttonTemplate);
        } catch (const std::exception& e) {
            eng::log::error(gameObject().name() + ": button template " + buttonTemplate + " not made: " + e.what());
        }
        InstanceOptions options;
        options.parent = parentsObj ? &parentsObj->gameObject() : &gameObject();
        while (templ && buttons.size() < wanted) {
            eng::GameObject* made = TemplateProvider::InstanceTemplate(templ, options);
            // Without this exit a failed instance would keep the loop running forever.
            if (!made) break;
            buttons.emplace_back(made);
        }
    }
    place();
}

void ButtonList::place() {
    const int perRow = std::max(columns, 1);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* rect = buttons[i]->GetComponent<eng::RectTransform>();
        if (!rect) continue;
        // With 3 columns, index 7 lands in column 1, row 2. The minimum of 1 for perRow avoids a
        // division by zero.
        const int column = static_cast<int>(i) % perRow;
        const int row = static_cast<int>(i) / perRow;
        rect->anchoredPosition = firstPosition + glm::vec2(spacing.x * column, spacing.y * row);
    }
}

void describe(eng::TypeBuilder<ButtonList>& t) {
    using L = ButtonList;
    t.name("ButtonList");
    t.field("buttonTemplate", &L::buttonTemplate);
    t.field("parentsObj", &L::parentsObj);
    t.field("firstPosition", &L::firstPosition);
    t.field("spacing", &L::spacing);
    t.field("columns", &L::columns);
    t.field("buttons", &L::buttons).notStored();
}

}  // namespace game
