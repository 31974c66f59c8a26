/*
 * Draws one field slot and passes its taps on. Init finds the picture by bgId, tints it and sets
 * the lock mark; a tap on an open slot sends the slot itself to the activator, which can then read
 * the bgId from it.
 */
#include "game/screens/FriendFieldSlot.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/UIImage.h"
#include "game/content/BGOriginalData.h"
#include "game/match/GameData.h"
#include "game/screens/SelectionParts.h"
#include "game/shop/ShopParts.h"

namespace game {

namespace {
constexpr glm::vec4 kChosen{1, 1, 1, 1};
// Half of each colour at full alpha, so the picture darkens without turning see-through.
constexpr glm::vec4 kOther{0.5f, 0.5f, 0.5f, 1};
}  // namespace

bool FriendFieldSlot::IsLocked() const {
    GameData* game = screens::liveGame();
    // With no live game the slot counts as locked, so it can't be picked while availability is
    // unknown.
    return !game || !game->IsBgAvailable(bgId);
}

void FriendFieldSlot::Init(bool isSelect) {
    if (auto* image = gameObject().GetComponent<eng::UIImage>()) {
        const BGOriginalData* field = BGOriginalData::Find(bgId);
        screens::showPicture(eng::Ref<eng::UIImage>(image), field ? field->bgSprite : std::string());
        image->color = isSelect ? kChosen : kOther;
    }
    ShowObject(lockObj, IsLocked());
}

void FriendFieldSlot::ButtonAct_Select() {
    if (IsLocked() || !activator) return;
    activator->SendMessage(kSelectMessage, eng::Value(this));
}

void describe(eng::TypeBuilder<FriendFieldSlot>& t) {
    using S = FriendFieldSlot;
    t.name("FriendFieldSlot").base<VelaButtonToAction>();
    t.field("activator", &S::activator);
    t.field("bgId", &S::bgId);
    t.field("lockObj", &S::lockObj);
    t.method("Init", &S::Init);
    t.method("ButtonAct_Select", &S::ButtonAct_Select);
}

}  // namespace game
