#pragma once
// The buy-or-use question for an item: a priced dialogue that also lists the item's options,
// one per row; rows past the item's options are hidden.

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "game/content/ItemOriginalData.h"
#include "game/ui/DialogueCost.h"

namespace game {

class DialogueItemUse : public DialogueCost {
public:
    // Each row: an object with a label (the option's text) and an image (its icon) below it.
    std::vector<eng::Ref<eng::GameObject>> itemOptSlot;

    void Init(const std::string& title, const std::string& iconSprite, const ItemOriginalData& itemData,
              const std::string& message, const std::string& yesCaption, const std::string& noCaption,
              const VelaCost& costValue, DialogueHandler handler, const std::string& yesSoundName = "",
              const std::string& noSoundName = "");

    // One row: hidden for no option or an option of kind None.
    static void ShowOption(eng::GameObject& row, const ItemOptionData* option);
};

void describe(eng::TypeBuilder<DialogueItemUse>& t);

}  // namespace game
