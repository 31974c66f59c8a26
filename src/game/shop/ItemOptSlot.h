#pragma once
// One option line of an item: its badge and its text. An in-match line of the wind reduction
// also shows the wind that is left after it. Redrawn when the language changes.

#include <optional>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/content/ItemOptionData.h"

namespace eng {
class Text;
class UIImage;
}  // namespace eng

namespace game {

class ItemOptSlot : public eng::Component {
public:
    eng::Ref<eng::UIImage> optIcon;
    eng::Ref<eng::Text> optText;
    bool isInGameSlot = false;
    // The option shown; none while the line is hidden.
    std::optional<ItemOptionData> itemData;

    // Hides the line for no option or one of kind None; otherwise shows and draws it.
    void Init(const ItemOptionData* option);
    void Redraw();

protected:
    void onEnable() override;
    void onDisable() override;
};

void describe(eng::TypeBuilder<ItemOptSlot>& t);

}  // namespace game
