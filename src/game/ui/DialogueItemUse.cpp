/*
 * Builds on the priced dialogue by filling a fixed set of authored rows with the item's options.
 * Init first lets DialogueCost set everything the two share, then passes each row that is set to
 * ShowOption with its option, or with null when the item has none for it.
 */
#include "game/ui/DialogueItemUse.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

void DialogueItemUse::Init(const std::string& title, const std::string& iconSprite,
                           const ItemOriginalData& itemData, const std::string& message,
                           const std::string& yesCaption, const std::string& noCaption, const VelaCost& costValue,
                           DialogueHandler handler, const std::string& yesSoundName,
                           const std::string& noSoundName) {
    DialogueCost::Init(title, iconSprite, message, yesCaption, noCaption, costValue, std::move(handler),
                       yesSoundName, noSoundName);
    // Rows and options pair by index: with 3 rows and 2 options, row 2 gets null and is hidden.
    // Options beyond the last row are not shown.
    for (std::size_t i = 0; i < itemOptSlot.size(); ++i)
        if (eng::GameObject* row = itemOptSlot[i].get())
            ShowOption(*row, i < itemData.itemOption.size() ? &itemData.itemOption[i] : nullptr);
}

void DialogueItemUse::ShowOption(eng::GameObject& row, const ItemOptionData* option) {
    if (!option || option->optionType == ItemOptionType::None) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    // An option without an icon name, or a row without an image, keeps the authored picture.
    if (auto* icon = row.GetComponentInChildren<eng::UIImage>(true); icon && !option->GetOptIcon().empty()) {
        icon->texture = dialogue::textureOf(option->GetOptIcon());
        // Sized after the texture is set, so the size follows the new picture.
        icon->SetNativeSize();
    }
    if (auto* label = row.GetComponentInChildren<eng::Text>(true))
        if (std::string text = option->GetOptString(); !text.empty()) label->text = text;
}

void describe(eng::TypeBuilder<DialogueItemUse>& t) {
    t.name("DialogueItemUse").base<DialogueCost>();
    t.field("itemOptSlot", &DialogueItemUse::itemOptSlot);
}

}  // namespace game
