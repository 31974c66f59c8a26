/*
 * Redraws a row of field slots for one chosen field id, then moves the selection mark and, on
 * request, the scrolled row to fit it.
 */
#include "game/screens/FieldChooser.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/shop/ShopParts.h"

namespace game {

void FieldChooser::ShowFields(const std::string& bgId, bool scroll) {
    int chosen = -1;
    for (std::size_t i = 0; i < fieldSlot.size(); ++i) {
        FriendFieldSlot* slot = fieldSlot[i].get();
        if (!slot) continue;
        const bool selected = slot->bgId == bgId;
        slot->Init(selected);
        // If two slots share the id, both are drawn chosen but the first one gets the mark.
        if (selected && chosen < 0) chosen = static_cast<int>(i);
    }
    // When no slot has the id, the slots are already redrawn, while the mark and the row stay
    // where they were.
    if (chosen < 0) return;
    if (fieldSelFxObj) shopparts::placeAt(*fieldSelFxObj, fieldSlot[static_cast<std::size_t>(chosen)]->transform());
    if (!scroll || !fieldContents) return;
    // Stops the nearest scroll view above the row, as leftover glide would carry the row off the
    // position set below.
    for (eng::Transform* t = fieldContents->parent(); t; t = t->parent())
        if (auto* view = t->gameObject().GetComponent<eng::ScrollRect>()) {
            view->setVelocity({0, 0});
            break;
        }
    // Slot 3 gives x = -450: the row moves left by three slot widths.
    const glm::vec2 at{-kSlotStep * static_cast<float>(chosen), 0};
    if (auto* rect = fieldContents->gameObject().GetComponent<eng::RectTransform>())
        rect->anchoredPosition = at;
    else
        fieldContents->setLocalPosition({at, 0});
}

void describe(eng::TypeBuilder<FieldChooser>& t) {
    t.name("FieldChooser");
    t.field("fieldSlot", &FieldChooser::fieldSlot);
    t.field("fieldSelFxObj", &FieldChooser::fieldSelFxObj);
    t.field("fieldContents", &FieldChooser::fieldContents);
}

}  // namespace game
