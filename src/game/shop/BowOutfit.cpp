/*
 * Creation finds the string's renderer, enabling records the pull point's rest position and then
 * applies the material, and UpdateOutfit can be called again whenever the equipment changes. With
 * no profile, equipped string or renderer, the present material stays.
 */
#include "game/shop/BowOutfit.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/ItemOriginalData.h"
#include "game/match/DataClass.h"
#include "game/profile/UserData.h"
#include "game/shop/ShopParts.h"

namespace game {

void BowOutfit::onCreate() {
    if (!bowstringRenderer)
        if (eng::Transform* string = shopparts::findByName(transform(), kString))
            bowstringRenderer = string->gameObject().GetComponent<eng::MeshRenderer>();
}

void BowOutfit::onEnable() {
    if (!DataClass::Instance()) return;
    // Whatever position the point has at this moment becomes its rest, so the string must not be
    // drawn when the component is enabled.
    if (stringHandPoint) handRest_ = stringHandPoint->localPosition();
    UpdateOutfit();
}

void BowOutfit::UpdateOutfit() {
    UserData* profile = shopparts::liveProfile();
    const ItemOriginalData* string = profile ? profile->GetEquippedItem(ItemType::bowString) : nullptr;
    if (!string || !bowstringRenderer) return;
    try {
        bowstringRenderer->setMaterialName(string->resItemMaterial);
    } catch (const std::exception& e) {
        // A material that cannot be set is logged and goes no further, so the caller carries on.
        eng::log::warning(gameObject().name() + ": bow string material: " + e.what());
    }
}

void BowOutfit::ResetBowstring() {
    if (stringHandPoint) stringHandPoint->setLocalPosition(handRest_);
}

void describe(eng::TypeBuilder<BowOutfit>& t) {
    t.name("BowOutfit");
    t.field("bowstringRenderer", &BowOutfit::bowstringRenderer);
    t.field("stringHandPoint", &BowOutfit::stringHandPoint);
    t.field("arrowHeadPoint", &BowOutfit::arrowHeadPoint);
    t.method("UpdateOutfit", &BowOutfit::UpdateOutfit);
    t.method("ResetBowstring", &BowOutfit::ResetBowstring);
}

}  // namespace game
